// Test helper: a record browser's commands run after, or while, another station deletes the record on show.
#pragma once

#include "loans_list/Modal_driver.h"

#include "main/browsing/frmLocate.h"
#include "main/browsing/frmSort.h"

#include "platform/dao/workspace.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>

namespace sheld::testing {

enum class Browser_command { Sort, Locate_finding_nothing, Report, Next, Previous, First, Last };

// The column "command" with a row for each command.
inline void Add_browser_command_rows()
{
    QTest::addColumn<int>("command");
    QTest::newRow("sort") << int(Browser_command::Sort);
    QTest::newRow("locate finding nothing") << int(Browser_command::Locate_finding_nothing);
    QTest::newRow("report") << int(Browser_command::Report);
}

// Runs a statement on the database file through a workspace of its own, as another station does.
inline void Run_at_another_station(const QString& database_file, const QString& statement)
{
    dao::Workspace station;
    dao::Database database = station.OpenDatabase(database_file);
    database.Execute(statement);
    database.Close();
}

// Every command that reads the record on show, each given after another station has deleted that record (the
// middle one of three records) or every record: the columns "command", "every_record" and "shown_after", the
// record on show afterwards when any is left (0 the first of the three, 2 the last).
inline void Add_command_after_deletion_rows()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("every_record");
    QTest::addColumn<int>("shown_after");
    const struct {
        const char* name;
        Browser_command command;
        int shown_after;
    } commands[] = {{"Next", Browser_command::Next, 2},
                    {"Previous", Browser_command::Previous, 0},
                    {"Go to first", Browser_command::First, 0},
                    {"Go to last", Browser_command::Last, 2},
                    {"Sort", Browser_command::Sort, 0},
                    {"Locate finding nothing", Browser_command::Locate_finding_nothing, 0},
                    {"Report", Browser_command::Report, 0}};
    for (const auto& row : commands)
        for (const bool every_record : {false, true})
            QTest::addRow("%s, %s", row.name, every_record ? "every record deleted" : "the record on show deleted")
                << int(row.command) << every_record << row.shown_after;
}

// The item of the browser's menus with that name (the deregistered books viewer names its locate item
// "mnulocate").
inline QAction* Browser_item(QWidget& browser, const char* name)
{
    for (QAction* candidate : browser.findChildren<QAction*>())
        if (candidate->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return candidate;
    return nullptr;
}

// Triggers the command's item of the browser's Task menu; while its window waits for the user, `delete_shown`
// deletes the record on show, then the window is left as a user would: OK on the sort dialog, a key past every
// record in the locate dialog, Close on the report. True when the window was shown once.
inline bool Run_while_record_is_deleted(QWidget& browser, int command, const std::function<void()>& delete_shown)
{
    const auto which = static_cast<Browser_command>(command);
    const auto [item, window] =
        which == Browser_command::Sort                     ? std::pair{"mnuSort", "frmSort"}
        : which == Browser_command::Locate_finding_nothing ? std::pair{"mnuLocate", "frmLocate"}
                                                           : std::pair{"mnuReport", "frmReport"};
    QAction* action = Browser_item(browser, item);
    if (action == nullptr)
        return false;
    Modal_driver driver(QString::fromLatin1(window), [&](QWidget& shown) {
        delete_shown();
        if (which == Browser_command::Sort) {
            static_cast<frmSort&>(shown).cmdOK->click();
        } else if (which == Browser_command::Locate_finding_nothing) {
            static_cast<frmLocate&>(shown).txtLocate->setText(QStringLiteral("99999999"));
            static_cast<frmLocate&>(shown).cmdOK->click();
        } else {
            static_cast<ui::Form&>(shown).Unload();
        }
    });
    action->trigger();
    return driver.shown == 1;
}

// Gives the command as a user does: a click on Next or Previous, the Go to item, or the Task menu's item with its
// window left as above. The number of windows shown (the report window is not shown on a record that is gone).
inline int Give_browser_command(QWidget& browser, int command)
{
    switch (static_cast<Browser_command>(command)) {
    case Browser_command::Next: browser.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click(); return 0;
    case Browser_command::Previous: browser.findChild<QPushButton*>(QStringLiteral("cmdPrevious"))->click(); return 0;
    case Browser_command::First: Browser_item(browser, "mnuGoto_first")->trigger(); return 0;
    case Browser_command::Last: Browser_item(browser, "mnuGoto_last")->trigger(); return 0;
    default: return Run_while_record_is_deleted(browser, command, [] {}) ? 1 : 0;
    }
}

// The trap's error boxes among the boxes shown (Retry and Cancel, titled "Error").
inline qsizetype Error_boxes(const ui::testing::ScriptedBoxes& boxes)
{
    return std::count_if(boxes.Shown().begin(), boxes.Shown().end(), [](const ui::testing::ShownBox& box) {
        return box.title == QStringLiteral("Error") && box.buttons == ui::vbRetryCancel;
    });
}

// A browser open on three records, the middle one of which is shown by Next from the first.
struct Browser_of_three {
    QWidget& browser;
    const QLineEdit* key_box;   // shows the record's key
    QStringList keys;           // as the key box shows them, in the order browsed
    QString table;              // as the statements name it
    QString middle_record;      // the condition that selects the middle record
    QString no_records;         // the browser's notice of an empty table
};

// Plays a row of Add_command_after_deletion_rows as a user meets it: Next to the middle record, another station's
// deletion of it (or of every record), then the command. Afterwards: no error box of the trap; the sort and locate
// dialogs shown, and the report window not shown but the notice of a record that could not be located; with no
// record left, the browser's notice last and its browse buttons disabled, else the record expected shown.
inline void Play_command_after_deletion(const Browser_of_three& open, const QString& database_file,
                                        const ui::testing::ScriptedBoxes& boxes)
{
    QFETCH(int, command);
    QFETCH(bool, every_record);
    QFETCH(int, shown_after);
    open.browser.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    QCOMPARE(open.key_box->text(), open.keys.at(1));
    const QString deletion = QStringLiteral("DELETE FROM [%1]").arg(open.table);
    Run_at_another_station(database_file, every_record ? deletion : deletion + QStringLiteral(" WHERE ") + open.middle_record);

    const int windows_shown = Give_browser_command(open.browser, command);

    const auto which = static_cast<Browser_command>(command);
    QCOMPARE(Error_boxes(boxes), 0);
    QCOMPARE(windows_shown, which == Browser_command::Sort || which == Browser_command::Locate_finding_nothing ? 1 : 0);
    const bool notice_shown = std::any_of(boxes.Shown().begin(), boxes.Shown().end(), [](const ui::testing::ShownBox& box) {
        return box.prompt == QStringLiteral("The library record for the currently displayed record could not be located.");
    });
    QCOMPARE(notice_shown, which == Browser_command::Report);
    if (!every_record) {
        QCOMPARE(open.key_box->text(), open.keys.at(shown_after));
        return;
    }
    QVERIFY(!boxes.Shown().isEmpty());
    QCOMPARE(boxes.Last().prompt, open.no_records);
    QVERIFY(!open.browser.findChild<QPushButton*>(QStringLiteral("cmdNext"))->isEnabled());
    QVERIFY(!open.browser.findChild<QPushButton*>(QStringLiteral("cmdPrevious"))->isEnabled());
}

}  // namespace sheld::testing
