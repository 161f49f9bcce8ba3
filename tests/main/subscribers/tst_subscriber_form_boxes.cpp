// The subscriber record form's boxes as the user meets them: New puts the caret in the ID box, the addresses take
// at most 60 characters as stored, and the form is wide enough for any date of the format in use from the first.
#include "Subscribers_fixture.h"
#include "Text_brought_in.h"

#include "Display_formats.h"
#include "Schema_names.h"
#include "main/Multi_line_text.h"

#include "platform/ui/font_scaled_twips.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/format.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace sheld;
using namespace sheld::schema::subscribers;

class SubscriberFormBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture_.emplace(); }
    void cleanup() { fixture_.reset(); }

    void newPutsTheCaretInTheIdBox()
    {
        fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
        auto form = fixture_->Open_form();
        form->txtRemark->setFocus();  // the caret where the user last clicked while browsing
        form->mnuNew->trigger();
        QCOMPARE(QApplication::focusWidget(), form->TxtEnterSubscriberID);
    }

    // What the user brings into an address box stops at 60 characters, a line break counting two.
    void addressTakesSixtyCharactersAsStored_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("stored");
        const QString fifty_nine(59, u'a');
        QTest::newRow("home, keys past the limit") << "txtHome_address" << "" << QString(65, u'b') << false
                                                   << QString(60, u'b');
        QTest::newRow("contact, keys past the limit") << "txtContact_address" << "" << QString(61, u'c') << false
                                                      << QString(60, u'c');
        QTest::newRow("a line break where one character is left") << "txtHome_address" << fifty_nine << "\n"
                                                                   << false << fifty_nine;
        QTest::newRow("a line break where two are left") << "txtHome_address" << QString(58, u'a') << "\nz"
                                                          << false << QString(58, u'a') + "\r\n";
        QTest::newRow("pasted, cut at the limit") << "txtContact_address" << QString(50, u'a')
                                                  << "12 Lake Road\nWoodlands" << true
                                                  << QString(50, u'a') + "12 Lake Ro";
        QTest::newRow("pasted, a line break that does not fit")
            << "txtHome_address" << fifty_nine << "\nx" << true << fifty_nine;
        // A line break counts two however it came: a CR LF pair, a lone CR, or a line separator.
        const QString line_1(29, u'a');
        const QString line_2(29, u'b');
        QTest::newRow("pasted CR LF, to the limit")
            << "txtHome_address" << "" << line_1 + "\r\n" + line_2 << true << line_1 + "\r\n" + line_2;
        QTest::newRow("pasted lone CR, to the limit")
            << "txtContact_address" << "" << line_1 + "\r" + line_2 << true << line_1 + "\r\n" + line_2;
        QTest::newRow("pasted line separator, to the limit") << "txtHome_address" << "" << line_1 + QChar::LineSeparator + line_2
                                                             << true << line_1 + "\r\n" + line_2;
        QTest::newRow("pasted CR LF that does not fit")
            << "txtContact_address" << fifty_nine << "\r\nx" << true << fifty_nine;
    }
    void addressTakesSixtyCharactersAsStored()
    {
        QFETCH(QString, box);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, stored);
        fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
        auto form = fixture_->Open_form();
        form->mnuNew->trigger();
        auto* address = form->findChild<QPlainTextEdit*>(box);
        address->setPlainText(start);
        address->setFocus();
        address->moveCursor(QTextCursor::End);
        if (pasted) {
            QApplication::clipboard()->setText(typed);
            address->paste();
        } else {
            for (const QChar character : typed) {
                if (character == u'\n')
                    QTest::keyClick(address, Qt::Key_Return);
                else
                    QTest::keyClick(address, character.toLatin1());
            }
        }
        QCOMPARE(Box_text(address), stored);
    }

    // The fee and limit boxes take digits alone, however the text comes.
    void numberBoxesRefuseLettersHoweverTheyCome_data()
    {
        testing::Add_ways_text_comes_in({QStringLiteral("txtBorrowing_fee"), QStringLiteral("txtBorrowing_limit")});
    }
    void numberBoxesRefuseLettersHoweverTheyCome()
    {
        QFETCH(QString, box);
        QFETCH(QString, way);
        fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
        auto form = fixture_->Open_form();
        form->mnuNew->trigger();
        testing::Check_only_digits_come_in(form->findChild<QLineEdit*>(box), way);
    }

    // The name row of an entry holds the title and initials at the widths that the font in use gives their
    // measures (555 and 495 twips) and the surname in the rest of the place of the name, and the form keeps its
    // width through Edit and Cancel or Save.
    void nameRowFollowsTheFontAndKeepsTheFormsWidth_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("Cancel") << "cmdCancel";
        QTest::newRow("Save") << "cmdSave";
    }
    void nameRowFollowsTheFontAndKeepsTheFormsWidth()
    {
        QFETCH(QString, ending);
        fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
        auto form = fixture_->Open_form();
        QCoreApplication::processEvents();
        const int width = form->width();
        const QRect name_place = form->txtName->geometry();

        form->mnuEdit->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(form->width(), width);
        QCOMPARE(form->txtEnterTitle->width(), ui::Pixels_across(form.get(), 555));
        QCOMPARE(form->txtEnterInitials->width(), ui::Pixels_across(form.get(), 495));
        QCOMPARE(form->txtEnterTitle->x(), name_place.left());
        QCOMPARE(form->txtEnterSurname->geometry().right(), name_place.right());
        QVERIFY(form->txtEnterSurname->width() > form->txtEnterTitle->width());

        form->findChild<QPushButton*>(ending)->click();
        QCoreApplication::processEvents();
        QVERIFY(form->txtName->isVisible());
        QCOMPARE(form->width(), width);
    }

    // The form takes the width of the longest date of the format in use as it opens: showing one later does not
    // widen it.
    void longestDateFitsFromTheFirst_data()
    {
        QTest::addColumn<QString>("code");  // of the "date" setting
        QTest::newRow("day and month names") << "11113";
        QTest::newRow("digits") << "31311";
    }
    void longestDateFitsFromTheFirst()
    {
        QFETCH(QString, code);
        fixture_->Set_setting(QStringLiteral("date"), code);
        Load_display_formats();
        fixture_->Add_full_subscriber(QStringLiteral("00001ABC"), {{REGISTERED_ON, vb::MakeDateTime(QDate(2001, 5, 1))},
                                                                  {EXPIRY_DATE, vb::MakeDateTime(QDate(2002, 5, 1))}});
        fixture_->Add_full_subscriber(QStringLiteral("00002ABC"),
                                      {{REGISTERED_ON, vb::MakeDateTime(QDate(2003, 9, 24))},
                                       {EXPIRY_DATE, vb::MakeDateTime(QDate(2027, 9, 29))}});
        auto form = fixture_->Open_form();
        QCoreApplication::processEvents();
        const int width = form->width();
        form->cmdNext->click();
        QCoreApplication::processEvents();
        QCOMPARE(form->txtExpires->text(), vb::Format(vb::MakeDateTime(QDate(2027, 9, 29)), strDate_format));
        QCOMPARE(form->width(), width);
        // The whole date shows in its box.
        QVERIFY(form->txtExpires->width() >=
                form->txtExpires->fontMetrics().horizontalAdvance(form->txtExpires->text()));
    }

private:
    std::optional<testing::Subscribers_fixture> fixture_;
};

QTEST_MAIN(SubscriberFormBoxesTest)
#include "tst_subscriber_form_boxes.moc"
