// The state machine that the desks share, on a desk whose checks and writes are scripted: what each key, New
// and Close do to a pending book, and how the confirming Enter treats refusals, errors and Retry.
#include "main/desks/common/Desk_window.h"

#include "platform/ui/message_box.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <stdexcept>

using namespace sheld;

namespace {

// A desk whose book passes or fails as the test says, with a fee of 5 per book.
class Scripted_desk : public Desk_window {
public:
    Scripted_desk() : Desk_window(QStringLiteral("frmScripted"), QStringLiteral("Scripted"), 1, nullptr) {}

    bool hold = true;
    Confirmation confirmation = Confirmation::Proceed;
    std::optional<Desk_refusal> refusal;
    int failures_before_commit = 0;   // engine errors the write step raises before it goes through

    bool known_subscriber = true;   // whether the ID typed shows a subscriber

    int total = 0;
    int writes = 0;
    int notices = 0;
    int subscribers_shown = 0;

protected:
    bool Show_subscriber() override
    {
        ++subscribers_shown;
        if (!known_subscriber)
            return false;
        txtDetails->setPlainText(QStringLiteral("Details of ") + txtSubscriberID->text());
        return true;
    }
    bool Hold_item() override
    {
        if (!hold)
            return false;
        txtTitle->setText(QStringLiteral("A title"));
        txtAuthor->setText(QStringLiteral("An author"));
        total += 5;
        return true;
    }
    Confirmation Confirm_item() override { return confirmation; }
    std::optional<Desk_refusal> Commit_item() override
    {
        if (refusal)
            return refusal;
        if (failures_before_commit > 0) {
            --failures_before_commit;
            throw std::runtime_error("database is locked");
        }
        ++writes;
        return std::nullopt;
    }
    void Item_committed() override { ++notices; }
    void Release_item() override { total -= 5; }
    void Clear_desk() override { total = 0; }
};

}  // namespace

class Tst_desk_protocol : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        boxes_.emplace();
        desk_ = std::make_unique<Scripted_desk>();
        desk_->txtSubscriberID->setText(QStringLiteral("12345ABC"));
        desk_->txtBooks->setText(QStringLiteral("7"));
        // Starting in the book box: leaving the ID box would check the ID against a format this test has no
        // settings for.
        desk_->txtBooks->setFocus();
        desk_->show();
        QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
    }
    void cleanup()
    {
        desk_.reset();
        boxes_.reset();
    }

    void first_enter_holds_and_second_writes()
    {
        Enter();
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->total, 5);
        QCOMPARE(desk_->txtTitle->text(), QStringLiteral("A title"));
        QCOMPARE(desk_->writes, 0);

        Enter();
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->writes, 1);
        QCOMPARE(desk_->notices, 1);
        QCOMPARE(desk_->total, 5);   // the fee of the book lent stays in the visit's total
        QVERIFY(desk_->txtBooks->text().isEmpty());
        QVERIFY(desk_->txtTitle->text().isEmpty());
        QVERIFY(desk_->txtAuthor->text().isEmpty());
        QCOMPARE(desk_->txtSubscriberID->text(), QStringLiteral("12345ABC"));
        // The enter keys never reached a default button of the dialog.
        QVERIFY(desk_->isVisible());
    }

    void failed_first_enter_holds_nothing()
    {
        desk_->hold = false;
        Enter();
        QVERIFY(!desk_->Item_pending());
        Enter();
        QCOMPARE(desk_->writes, 0);
    }

    void other_key_drops_pending_and_lands_in_box()
    {
        Enter();
        desk_->txtBooks->end(false);
        QTest::keyClick(desk_->txtBooks, Qt::Key_3);
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->total, 0);
        QCOMPARE(desk_->txtBooks->text(), QStringLiteral("73"));
        QVERIFY(desk_->txtTitle->text().isEmpty());
        QVERIFY(desk_->txtAuthor->text().isEmpty());
        // The next Enter is a first Enter again.
        Enter();
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->writes, 0);
    }

    void keys_without_text_keep_pending()
    {
        Enter();
        QTest::keyClick(desk_->txtBooks, Qt::Key_Left);
        QTest::keyClick(desk_->txtBooks, Qt::Key_Shift);
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->total, 5);
    }

    void changing_subscriber_drops_pending()
    {
        Enter();
        QTest::keyClick(desk_->txtSubscriberID, Qt::Key_Backspace);
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->total, 0);
        Enter();   // a first Enter again, for the subscriber now typed
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->writes, 0);
    }

    void changing_the_id_empties_the_details()
    {
        desk_->SSCmdDetails->click();
        QCOMPARE(desk_->txtDetails->toPlainText(), QStringLiteral("Details of 12345ABC"));
        QTest::keyClick(desk_->txtSubscriberID, Qt::Key_Backspace);
        QVERIFY(desk_->txtDetails->toPlainText().isEmpty());
    }

    // A book is held only for the subscriber shown: with the Details empty, the first Enter shows the subscriber
    // typed first, and holds nothing when no subscriber shows.
    void first_enter_shows_the_subscriber_first_data()
    {
        QTest::addColumn<bool>("shown_before");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("subscribers_shown");
        QTest::addColumn<bool>("pending");
        QTest::newRow("shown before") << true << true << 1 << true;
        QTest::newRow("typed without Enter") << false << true << 1 << true;
        QTest::newRow("typed without Enter, no such subscriber") << false << false << 1 << false;
    }
    void first_enter_shows_the_subscriber_first()
    {
        QFETCH(bool, shown_before);
        QFETCH(bool, known);
        if (shown_before)
            desk_->SSCmdDetails->click();
        desk_->known_subscriber = known;
        Enter();
        QTEST(desk_->subscribers_shown, "subscribers_shown");
        QTEST(desk_->Item_pending(), "pending");
        QCOMPARE(desk_->total, known ? 5 : 0);
        QCOMPARE(desk_->txtDetails->toPlainText().isEmpty(), !known);
    }

    void text_typed_into_the_details_shows_no_subscriber()
    {
        desk_->txtDetails->setFocus();
        QTest::keyClicks(desk_->txtDetails, QStringLiteral("Someone"));
        Enter();
        QCOMPARE(desk_->subscribers_shown, 1);
        QCOMPARE(desk_->txtDetails->toPlainText(), QStringLiteral("Details of 12345ABC"));
        QVERIFY(desk_->Item_pending());
    }

    void f2_shows_the_task_switch_menu_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("book box") << "txtBooks" << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("Shift, ID box") << "txtSubscriberID" << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl, Details box") << "txtDetails" << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt, book box") << "txtBooks" << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Shift Ctrl Alt, book box")
            << "txtBooks" << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    }
    void f2_shows_the_task_switch_menu()
    {
        QFETCH(QString, box);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QMenu menu;
        QAction* new_item = menu.addAction(QStringLiteral("&New"));
        new_item->setEnabled(false);
        desk_->Set_task_switch_menu({&menu, new_item});
        QWidget* control = desk_->findChild<QWidget*>(box);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F2, modifiers);
        QVERIFY(menu.isVisible());
        QVERIFY(new_item->isEnabled());
    }

    void new_and_close_write_nothing_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("New") << false;
        QTest::newRow("Close") << true;
    }
    void new_and_close_write_nothing()
    {
        QFETCH(bool, close);
        desk_->txtDetails->setPlainText(QStringLiteral("Name"));
        Enter();
        (close ? desk_->cmdClose : desk_->cmdNew)->click();
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->writes, 0);
        QCOMPARE(desk_->total, 0);
        for (const QLineEdit* box : {desk_->txtSubscriberID, desk_->txtBooks, desk_->txtTitle, desk_->txtAuthor})
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY(desk_->txtDetails->toPlainText().isEmpty());
        QCOMPARE(desk_->isVisible(), !close);
        QVERIFY(desk_->IsLoaded());
    }

    void escape_and_close_box_close_the_desk()
    {
        Enter();
        QTest::keyClick(desk_->txtBooks, Qt::Key_Escape);
        QVERIFY(!desk_->isVisible());
        QVERIFY(desk_->txtBooks->text().isEmpty());

        desk_->show();
        desk_->txtBooks->setText(QStringLiteral("7"));
        desk_->close();
        QVERIFY(!desk_->isVisible());
        QVERIFY(desk_->IsLoaded());
        QVERIFY(desk_->txtBooks->text().isEmpty());
    }

    void confirmation_keeps_or_drops_data()
    {
        QTest::addColumn<int>("confirmation");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("book");
        QTest::newRow("keep pending") << int(Scripted_desk::Confirmation::Keep_pending) << true << 5 << "7";
        QTest::newRow("drop") << int(Scripted_desk::Confirmation::Drop) << false << 0 << "";
    }
    void confirmation_keeps_or_drops()
    {
        QFETCH(int, confirmation);
        Enter();
        desk_->confirmation = Scripted_desk::Confirmation(confirmation);
        Enter();
        QCOMPARE(desk_->writes, 0);
        QTEST(desk_->Item_pending(), "pending");
        QTEST(desk_->total, "total");
        QTEST(desk_->txtBooks->text(), "book");
    }

    void refusal_is_shown_after_the_step_data()
    {
        QTest::addColumn<bool>("keep_pending");
        QTest::newRow("drops the book") << false;
        QTest::newRow("keeps it pending") << true;
    }
    void refusal_is_shown_after_the_step()
    {
        QFETCH(bool, keep_pending);
        Enter();
        // A refusal of several boxes (a limit's own report, then the refusal) shows them in order.
        desk_->refusal = Desk_refusal{{ui::Verdict{QStringLiteral("Over."), ui::vbCritical, QStringLiteral("Report")},
                                       ui::Verdict{QStringLiteral("No."), ui::vbOKOnly, QStringLiteral("Scripted")}},
                                      keep_pending};
        Enter();
        QCOMPARE(desk_->writes, 0);
        QCOMPARE(desk_->notices, 0);
        QCOMPARE(boxes_->Shown().size(), 2);
        QCOMPARE(boxes_->Shown()[0].prompt, QStringLiteral("Over."));
        QCOMPARE(boxes_->Shown()[0].icon, ui::vbCritical);
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("No."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Scripted"));
        QVERIFY(!boxes_->Shown()[0].inTransaction && !boxes_->Last().inTransaction);
        QCOMPARE(desk_->Item_pending(), keep_pending);
        QCOMPARE(desk_->total, keep_pending ? 5 : 0);
        QCOMPARE(desk_->txtBooks->text().isEmpty(), !keep_pending);
    }

    void error_at_commit_retry_writes_once_cancel_keeps_pending()
    {
        Enter();
        desk_->failures_before_commit = 2;
        boxes_->Answer(ui::vbRetry);
        boxes_->Answer(ui::vbCancel);
        Enter();
        QCOMPARE(boxes_->Shown().size(), 2);
        QCOMPARE(boxes_->Last().title, QStringLiteral("Error"));
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("database is locked"));
        QCOMPARE(desk_->writes, 0);
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->total, 5);

        desk_->failures_before_commit = 1;
        boxes_->Answer(ui::vbRetry);
        Enter();
        QCOMPARE(desk_->writes, 1);
        QCOMPARE(desk_->notices, 1);
        QVERIFY(!desk_->Item_pending());
    }

    // The menu handed over belongs to the main window: once that has gone, F2 does nothing.
    void f2_does_nothing_once_the_menu_has_gone()
    {
        auto menu = std::make_unique<QMenu>();
        desk_->Set_task_switch_menu({menu.get(), menu->addAction(QStringLiteral("&New"))});
        menu.reset();
        QTest::keyClick(desk_->txtBooks, Qt::Key_F2);
        QVERIFY(desk_->isVisible());
    }

private:
    void Enter() { QTest::keyClick(desk_->txtBooks, Qt::Key_Return); }

    std::optional<ui::testing::ScriptedBoxes> boxes_;
    std::unique_ptr<Scripted_desk> desk_;
};

QTEST_MAIN(Tst_desk_protocol)
#include "tst_desk_protocol.moc"
