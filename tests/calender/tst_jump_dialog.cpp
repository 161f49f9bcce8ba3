// The Jump To dialog on its own: how it opens, the years it admits, and leaving it without a jump.
#include <QtTest>

#include "frmJump.h"

#include "platform/ui/message_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Opens the dialog by itself, without the calendar window, and checks what a caller can learn from
// it. The result is passed in Tag: "OK" with the dialog hidden means a jump was accepted, and an
// empty Tag means none. The year box is rewritten with the year as it was read, while a refused
// entry stays as typed, with the dialog open and the focus back in the box. The dialog is shown
// without blocking, so the tests can press its buttons directly.
class TestJumpDialog : public QObject {
    Q_OBJECT

private slots:
    void opens_at_january_of_this_year();
    void year_on_ok_data();
    void year_on_ok();
    void leaving_without_a_jump_data();
    void leaving_without_a_jump();
};

void TestJumpDialog::opens_at_january_of_this_year()
{
    frmJump jump;
    jump.show();
    QVERIFY(QTest::qWaitForWindowExposed(&jump));

    QCOMPARE(jump.windowTitle(), QStringLiteral("Jump To"));
    QCOMPARE(jump.cboMonth->count(), 12);
    QCOMPARE(jump.cboMonth->itemText(0), QStringLiteral("January"));
    QCOMPARE(jump.cboMonth->itemText(8), QStringLiteral("September"));
    QCOMPARE(jump.cboMonth->itemText(11), QStringLiteral("December"));
    QCOMPARE(jump.cboMonth->currentIndex(), 0);
    QCOMPARE(jump.txtYear->text(), QString::number(QDate::currentDate().year()));
    // The tag must start out empty, or a dialog closed without OK could pass for an accepted jump.
    QVERIFY(jump.Tag().isEmpty());
}

void TestJumpDialog::year_on_ok_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");    // empty: the jump is taken
    QTest::addColumn<QString>("year_after");  // the year box after OK

    const QString after = QStringLiteral("You cannot specify a year after 2100");
    const QString before = QStringLiteral("You cannot specify a year before 1800");
    QTest::newRow("a year within") << "1999" << QString() << "1999";
    QTest::newRow("first year") << "1800" << QString() << "1800";
    QTest::newRow("last year") << "2100" << QString() << "2100";
    // The digits before the letter are read as the year and the box is tidied to match, so "2000a"
    // becomes "2000".
    QTest::newRow("letter after the year") << "2000a" << QString() << "2000";
    QTest::newRow("a year after") << "2101" << after << "2101";
    QTest::newRow("six digits") << "123456" << after << "123456";
    // A number of 500 digits is beyond the range of a double as well as of any integer type. It
    // must still be refused on the proper side, too late when positive and too early with a minus
    // sign.
    const QString nines(500, QLatin1Char('9'));
    QTest::newRow("500 nines") << nines << after << nines;
    QTest::newRow("minus 500 nines") << "-" + nines << before << "-" + nines;
    QTest::newRow("a year before") << "1799" << before << "1799";
    // Text without a leading number, like an empty box, is refused as too early a year and does
    // not get a message of its own.
    QTest::newRow("letters only") << "abcd" << before << "abcd";
    QTest::newRow("empty") << "" << before << "";
}

void TestJumpDialog::year_on_ok()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, year_after);

    ui::testing::ScriptedBoxes boxes;
    frmJump jump;
    jump.show();
    // The focus check at the end holds only in an active window, so the test waits for that before
    // pressing OK.
    QVERIFY(QTest::qWaitForWindowActive(&jump));
    jump.txtYear->setText(typed);
    jump.cmdOK->click();

    QCOMPARE(jump.txtYear->text(), year_after);
    // An empty refusal marks a year that is accepted: no box, the tag set and the dialog gone. The
    // checks after the return apply to refused years alone.
    if (refusal.isEmpty()) {
        QCOMPARE(boxes.Shown().size(), 0);
        QCOMPARE(jump.Tag(), QStringLiteral("OK"));
        QVERIFY(!jump.isVisible());
        return;
    }
    QCOMPARE(boxes.Shown().size(), 1);
    QCOMPARE(boxes.Last().prompt, refusal);
    QCOMPARE(boxes.Last().title, QStringLiteral("Calender"));
    QCOMPARE(boxes.Last().icon, ui::vbInformation);
    QCOMPARE(boxes.Last().buttons, ui::vbOKOnly);
    QVERIFY(jump.Tag().isEmpty());
    QVERIFY(jump.isVisible());
    QVERIFY(jump.txtYear->hasFocus());
}

void TestJumpDialog::leaving_without_a_jump_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close box") << "close box";
}

void TestJumpDialog::leaving_without_a_jump()
{
    QFETCH(QString, how);

    frmJump jump;
    jump.show();
    QVERIFY(QTest::qWaitForWindowActive(&jump));
    // A year that OK would accept, so that an empty tag at the end is due to the way of leaving
    // and not to a refused entry.
    jump.txtYear->setText(QStringLiteral("1999"));
    if (how == QLatin1String("button"))
        jump.cmdClose->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(jump.txtYear, Qt::Key_Escape);
    else
        jump.close();

    QVERIFY(!jump.isVisible());
    QVERIFY(jump.Tag().isEmpty());
}

QTEST_MAIN(TestJumpDialog)
#include "tst_jump_dialog.moc"
