/*
 * Puts forms through loading, activation, unloading, Esc, F1 and title bar changes, and checks
 * what each step does to them. CountingForm overrides the form's event handlers to count the calls
 * and to hand back the cancel values a test has set, so a test acts on a window and then compares
 * counters, visibility and load state. Activation depends on the window system, so the tests that
 * need it wait until the window is active. A function ending in _data supplies the rows for the
 * test of the same name, which runs once per row.
 */
#include "platform/ui/form.h"
#include "platform/ui/help_window.h"
#include "platform/ui/title_bar_without_buttons.h"

#include <QPushButton>
#include <QWindow>
#include <QTimer>
#include <QtTest>

using namespace ui;

namespace {

// A form that counts its events and can be told to cancel.
class CountingForm : public Form {
public:
    using Form::Form;
    // Unloading does not reset these counters, so a form that is loaded, unloaded and loaded again
    // reads 2 loads.
    int loads = 0, firstActivations = 0, activations = 0, unloads = 0;
    QList<int> queryModes;
    // A nonzero value refuses the unload. Each one is copied into the reference argument of its
    // handler, which is how the form learns of the refusal.
    int cancelQuery = 0;
    int cancelUnload = 0;
    bool firstActivationSucceeds = true;

protected:
    void Form_Load() override { ++loads; }
    // Returning false leaves the first activation open, so the form calls this again at a later
    // activation. Failed attempts are counted too.
    bool FirstActivation() override
    {
        ++firstActivations;
        return firstActivationSucceeds;
    }
    void Form_Activate() override { ++activations; }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        queryModes << mode;
        cancel = cancelQuery;
    }
    void Form_Unload(int& cancel) override
    {
        ++unloads;
        cancel = cancelUnload;
    }
};

// A QVERIFY that fails here returns from this helper alone: the failure is recorded, but the
// calling test goes on to its next line.
void Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void nameAndLoadOnFirstShow();
    void firstActivationOnceActivationFromOtherForms();
    void firstActivationRepeatsUntilItSucceeds();
    void unloadAsksAndCanBeCancelled_data();
    void unloadAsksAndCanBeCancelled();
    void unloadedFormLoadsAfresh();
    void escPressesCancelButtonOrNothing();
    void escEndsModalDialogThroughCancelButton();
    void noControlBoxIgnoresSystemClose();
    void titleBarButtonsFollowTheFlags_data();
    void titleBarButtonsFollowTheFlags();
    void f1ShowsTheFormsTopic();
};

void FormTest::nameAndLoadOnFirstShow()
{
    CountingForm form(QStringLiteral("frmBorrow"));
    QCOMPARE(form.objectName(), QStringLiteral("frmBorrow"));
    QVERIFY(!form.IsLoaded());
    form.Load();  // loading without showing, as reading a control of the form does
    form.show();
    form.hide();
    form.show();
    // Load, show, and show after hide add up to one load, because hiding a form does not unload
    // it.
    QCOMPARE(form.loads, 1);
    QVERIFY(form.IsLoaded());
}

void FormTest::firstActivationOnceActivationFromOtherForms()
{
    CountingForm main(QStringLiteral("frmMain"));
    CountingForm desk(QStringLiteral("frmDesk"));
    QWidget messageBox;  // any window that is not a form

    Activate(main);
    QCOMPARE(main.firstActivations, 1);
    QCOMPARE(main.activations, 1);

    Activate(messageBox);
    Activate(main);
    QCOMPARE(main.activations, 1);  // back from a window that is not a form

    Activate(desk);
    Activate(main);
    QCOMPARE(main.activations, 2);  // back from another form
    QCOMPARE(main.firstActivations, 1);
    QCOMPARE(desk.firstActivations, 1);
}

void FormTest::firstActivationRepeatsUntilItSucceeds()
{
    CountingForm form(QStringLiteral("frmLog"));
    CountingForm other(QStringLiteral("frmOther"));
    form.firstActivationSucceeds = false;
    Activate(form);
    // The window in between has to be a form: coming back from any other window does not count as
    // an activation.
    Activate(other);
    form.firstActivationSucceeds = true;
    Activate(form);
    Activate(other);
    Activate(form);
    // The form is activated three times. The first attempt fails, the second succeeds and the
    // third no longer asks, which gives 2. Form_Activate runs all three times, even after the
    // failed attempt.
    QCOMPARE(form.firstActivations, 2);
    QCOMPARE(form.activations, 3);
}

void FormTest::unloadAsksAndCanBeCancelled_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::addColumn<int>("cancelQuery");
    QTest::addColumn<int>("cancelUnload");
    QTest::addColumn<bool>("unloaded");
    QTest::newRow("code") << false << 0 << 0 << true;
    QTest::newRow("code, query cancels") << false << 1 << 0 << false;
    QTest::newRow("code, unload cancels") << false << 0 << 1 << false;
    QTest::newRow("close box") << true << 0 << 0 << true;
    QTest::newRow("close box, query cancels") << true << 1 << 0 << false;
    QTest::newRow("close box, unload cancels") << true << 0 << 1 << false;
}

void FormTest::unloadAsksAndCanBeCancelled()
{
    QFETCH(bool, byCloseBox);
    QFETCH(int, cancelQuery);
    QFETCH(int, cancelUnload);
    QFETCH(bool, unloaded);
    CountingForm form(QStringLiteral("frmSetup"));
    form.cancelQuery = cancelQuery;
    form.cancelUnload = cancelUnload;
    form.show();
    const bool result = byCloseBox ? form.close() : form.Unload();
    QCOMPARE(result, unloaded);
    QCOMPARE(form.IsLoaded(), !unloaded);
    QCOMPARE(form.isVisible(), !unloaded);
    // The query handler runs exactly once per attempt, and its mode tells whether the close box or
    // the program asked.
    QCOMPARE(form.queryModes, QList<int>{byCloseBox ? vbFormControlMenu : vbFormCode});
    // A refused query ends the attempt before Form_Unload, so those rows expect 0. Where
    // Form_Unload itself refuses, it has run once although the form stays loaded.
    QCOMPARE(form.unloads, cancelQuery != 0 ? 0 : 1);
}

void FormTest::unloadedFormLoadsAfresh()
{
    CountingForm form(QStringLiteral("frmSearch"));
    Activate(form);
    QVERIFY(form.Unload());
    // The same object is used again after its unload. Showing it loads it anew and makes its first
    // activation due again, so both counters reach 2.
    Activate(form);
    QCOMPARE(form.loads, 2);
    QCOMPARE(form.firstActivations, 2);
}

void FormTest::escPressesCancelButtonOrNothing()
{
    CountingForm form(QStringLiteral("frmDetails"));
    Activate(form);
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());  // no cancel button: Esc does nothing

    auto* close = new QPushButton(QStringLiteral("Close"), &form);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    close->show();
    int clicks = 0;
    connect(close, &QPushButton::clicked, &form, [&] { ++clicks; });
    form.SetCancelButton(close);
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(clicks, 1);
    // Esc must not press a disabled button, so the count stays at 1.
    close->setEnabled(false);
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(clicks, 1);
}

void FormTest::escEndsModalDialogThroughCancelButton()
{
    CountingForm dialog(QStringLiteral("frmSort"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    dialog.SetCancelButton(cancel);
    // Unloading hides the dialog, and that is what lets exec() return.
    connect(cancel, &QPushButton::clicked, &dialog, [&] { dialog.Unload(); });
    bool closedByEsc = false;
    // exec() blocks, so the key press is queued beforehand and runs inside the dialog's own event
    // loop.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        closedByEsc = !dialog.isVisible();
        if (!closedByEsc)
            dialog.done(QDialog::Rejected);  // so that a failing test does not wait here
    });
    dialog.exec();
    QVERIFY(closedByEsc);
    QVERIFY(!dialog.IsLoaded());
    QCOMPARE(dialog.unloads, 1);
}

void FormTest::noControlBoxIgnoresSystemClose()
{
    CountingForm prompt(QStringLiteral("frmEnter_password"));
    prompt.SetControlBox(false);
    QVERIFY(!(prompt.windowFlags() & Qt::WindowCloseButtonHint));
    prompt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));
    // windowHandle() is null until the native window exists, so the form has to be shown first.
    prompt.windowHandle()->close();  // as the window system asks
    QCOMPARE(prompt.isVisible(), true);
    QVERIFY(prompt.Unload());  // the program itself still can
}

// Qt sends a window manager no limit for a window without any title bar button, which then shows them all: a form
// without a control box, minimise or maximise button asks for a title bar with none.
void FormTest::titleBarButtonsFollowTheFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("controlBox");
    QTest::addColumn<bool>("noButtons");
    QTest::newRow("dialog without control box") << int(Qt::Dialog) << false << true;
    QTest::newRow("dialog with control box") << int(Qt::Dialog) << true << false;
    // Without a control box the minimise button still remains, so the title bar is not empty and
    // no hints are expected. A frameless window has no title bar to limit.
    QTest::newRow("minimise button kept") << int(Qt::Window | Qt::WindowMinimizeButtonHint) << false << false;
    QTest::newRow("frameless") << int(Qt::Dialog | Qt::FramelessWindowHint) << false << false;
}

void FormTest::titleBarButtonsFollowTheFlags()
{
    QFETCH(int, flags);
    QFETCH(bool, controlBox);
    QFETCH(bool, noButtons);
    CountingForm form(QStringLiteral("frmMessage"));
    // setWindowFlags replaces the whole set of flags, so it comes before SetControlBox, which
    // changes the close button flag within them.
    form.setWindowFlags(Qt::WindowFlags(flags));
    form.SetControlBox(controlBox);
    QCOMPARE(Title_bar_without_buttons(form.windowFlags()), noButtons);
    const std::optional<Motif_hints> hints = Title_bar_hints(form);
    QCOMPARE(hints.has_value(), noButtons);
    if (noButtons) {
        QCOMPARE(hints->functions, MWM_FUNC_MOVE);
        // Masked, because other decoration bits may be set beside the title.
        QCOMPARE(hints->decorations & MWM_DECOR_TITLE, MWM_DECOR_TITLE);
    }
}

void FormTest::f1ShowsTheFormsTopic()
{
    CountingForm form(QStringLiteral("frmReturn"));
    // The help window is shared and keeps its last topic, so the expected number changes at each
    // step: 33100, then 24150, then 33100 again.
    form.SetHelpContext(33100);
    Activate(form);
    QTest::keyClick(&form, Qt::Key_F1);
    QVERIFY(HelpWindow::Instance() != nullptr);
    QCOMPARE(HelpWindow::Instance()->Context(), 33100L);

    // A form whose help button picks the topic: F1 presses the button while it can be pressed.
    auto* help = new QPushButton(QStringLiteral("Help"), &form);
    help->show();
    connect(help, &QPushButton::clicked, &form, [] { ShowHelpTopic(24150); });
    form.SetHelpButton(help);
    QTest::keyClick(&form, Qt::Key_F1);
    QCOMPARE(HelpWindow::Instance()->Context(), 24150L);
    help->hide();
    // A hidden button cannot be pressed, so F1 falls back to the form's own topic.
    QTest::keyClick(&form, Qt::Key_F1);
    QCOMPARE(HelpWindow::Instance()->Context(), 33100L);
}

QTEST_MAIN(FormTest)
#include "tst_form.moc"
