// Test helper: a record browser's Sort, Locate or Report run while another station deletes the record on show.
#pragma once

#include "loans_list/Modal_driver.h"

#include "main/browsing/frmLocate.h"
#include "main/browsing/frmSort.h"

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

enum class Browser_command { Sort, Locate_finding_nothing, Report };

// The column "command" with a row for each command.
inline void Add_browser_command_rows()
{
    QTest::addColumn<int>("command");
    QTest::newRow("sort") << int(Browser_command::Sort);
    QTest::newRow("locate finding nothing") << int(Browser_command::Locate_finding_nothing);
    QTest::newRow("report") << int(Browser_command::Report);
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
    // The deregistered books viewer names its locate item "mnulocate".
    QAction* action = nullptr;
    for (QAction* candidate : browser.findChildren<QAction*>())
        if (candidate->objectName().compare(QLatin1String(item), Qt::CaseInsensitive) == 0)
            action = candidate;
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

// The trap's error boxes among the boxes shown.
inline qsizetype Error_boxes(const ui::testing::ScriptedBoxes& boxes)
{
    return std::count_if(boxes.Shown().begin(), boxes.Shown().end(),
                         [](const ui::testing::ShownBox& box) { return box.title == QStringLiteral("Error"); });
}

}  // namespace sheld::testing
