// Every window of the tools, at its default size with the fonts the programs use, filled the way a user sees it
// open: each label, button, check box, frame caption, grid header, fixed cell and caption reads whole.
#include "Window_text_fit.h"

#include "frmBackup.h"
#include "frmCalender.h"
#include "frmDB_Initialisation.h"
#include "frmDbmend.h"
#include "frmEnter_password.h"
#include "frmJump.h"
#include "frmRestore.h"
#include "frmSecurity_settings.h"

#include "platform/ui/metric_compatible_fonts.h"

#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A window as it opens, loaded and laid out, but kept off the screen so that its first activation (which logs in)
// never comes.
template <class Window>
std::unique_ptr<QWidget> Laid_out(std::unique_ptr<Window> window)
{
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    return window;
}

using Opening = std::function<std::unique_ptr<QWidget>()>;

const QMap<QString, Opening>& Windows()
{
    static const QMap<QString, Opening> windows = {
        {QStringLiteral("Calender"),
         [] {
             auto window = std::make_unique<frmCalender>();
             window->setAttribute(Qt::WA_ShowWithoutActivating);
             window->show();
             return std::unique_ptr<QWidget>(std::move(window));
         }},
        {QStringLiteral("Calender's Jump To"), [] { return Laid_out(std::make_unique<frmJump>()); }},
        {QStringLiteral("Backup, a run that failed"),
         [] {
             auto window = std::make_unique<backup::frmBackup>();
             window->pnlProgress->setText(
                 QStringLiteral("Backup unsuccessful. Please start over or exit by choosing Close."));
             return Laid_out(std::move(window));
         }},
        {QStringLiteral("Restore"), [] { return Laid_out(std::make_unique<restore::frmRestore>()); }},
        {QStringLiteral("Dbmend"), [] { return Laid_out(std::make_unique<dbmend::frmDbmend>()); }},
        {QStringLiteral("Security"), [] { return Laid_out(std::make_unique<sheld::frmSecurity_settings>()); }},
        {QStringLiteral("Primewell"), [] { return Laid_out(std::make_unique<sheld::frmDB_Initialisation>()); }},
        {QStringLiteral("Password prompt"), [] { return Laid_out(std::make_unique<sheld::frmEnter_password>()); }},
    };
    return windows;
}

}  // namespace

class ToolWindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::Use_metric_compatible_fonts(); }

    void everyTextReadsWhole_data() { test_support::Add_window_rows(Windows().keys()); }
    void everyTextReadsWhole()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> opened = Windows().value(window)();
        const QList<test_support::Cut_text> cut = test_support::Cut_texts(opened.get());
        QVERIFY2(cut.isEmpty(), qPrintable(test_support::Described(cut)));
    }
};

QTEST_MAIN(ToolWindowTextsTest)
#include "tst_tool_window_texts.moc"
