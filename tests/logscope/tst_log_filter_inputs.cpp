// What a user types into the filter dialogs' key boxes, tried one after another on a large Main log as a user tries
// them (letters, an empty box, exponents, "&H", full-width digits, numbers out of range): each ends in the view's
// page, its no-match box or the dialog's refusal, and the program goes on.
#include "Log_fixture.h"

#include "Log_view.h"
#include "frmLog_filter.h"
#include "frmLog_view.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "Shared_databases.h"

#include "platform/ui/flex_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace logscope;
using namespace logscope::testing;
using namespace sheld;

namespace {

constexpr int LOG_ROWS = 200000;   // loans of books 1 to LOG_ROWS, one each

class Opened_view : public frmLog_view {
public:
    using frmLog_view::frmLog_view;
    bool Open() { return FirstActivation(); }
};

}  // namespace

class TestLogFilterInputs : public QObject {
    Q_OBJECT

    std::optional<Log_fixture> fixture_;
    std::optional<Opened_view> window_;

private slots:
    void initTestCase()
    {
        fixture_.emplace();
        fixture_->Add_loans(LOG_ROWS);
        window_.emplace(Main_log_view());
        window_->show();
        QVERIFY(window_->Open());
    }

    void cleanupTestCase()
    {
        window_.reset();
        fixture_.reset();
    }

    // The box (0: subscriber ID, 1: book number), what is typed, and what follows OK: the rows shown (0 for the
    // no-match box), or -1 when the dialog refuses the entry with the box titled `refusal`.
    void typedKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("refusal");
        const QString invalid_book = QStringLiteral("Error : Invalid Book Number");
        QTest::newRow("letters") << 1 << "abc" << 0 << QString();
        QTest::newRow("empty") << 1 << "" << 0 << QString();
        QTest::newRow("exponent") << 1 << "1e3" << 1 << QString();
        QTest::newRow("exponent with D") << 1 << "1D3" << 1 << QString();
        QTest::newRow("exponent beyond a double") << 1 << "1e400" << -1 << invalid_book;
        QTest::newRow("negative exponent") << 1 << "-1e3" << 0 << QString();
        QTest::newRow("hexadecimal") << 1 << "&H3E8" << 1 << QString();
        QTest::newRow("hexadecimal -1") << 1 << "&HFFFFFFFF" << 0 << QString();
        QTest::newRow("octal of ten characters") << 1 << "&O77777777" << 0 << QString();
        QTest::newRow("octal") << 1 << "&O1750" << 1 << QString();
        QTest::newRow("full-width digits") << 1 << QStringLiteral("\uFF11\uFF10\uFF10\uFF10") << 0 << QString();
        QTest::newRow("largest book number") << 1 << "2147483647" << 0 << QString();
        QTest::newRow("one beyond") << 1 << "2147483648" << -1 << invalid_book;
        QTest::newRow("ten nines") << 1 << "9999999999" << -1 << invalid_book;
        QTest::newRow("blanks and a number") << 1 << "  1 000" << 1 << QString();
        QTest::newRow("subscriber letters") << 0 << "abc" << 0 << QString();
        QTest::newRow("subscriber empty") << 0 << "" << 0 << QString();
        QTest::newRow("subscriber of every row") << 0 << "00001abc" << 100 << QString();
        // Text is compared as the engine compares it, without regard to case or to the width of a character.
        QTest::newRow("subscriber full-width") << 0 << QStringLiteral("\uFF10\uFF10\uFF10\uFF10\uFF11ABC") << 100 << QString();
    }
    void typedKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(int, rows);
        QFETCH(QString, refusal);
        Opened_view& window = *window_;
        frmLog_filter& dialog = window.Filter_dialog();
        const qsizetype boxes_before = fixture_->Boxes().Shown().size();
        QTimer::singleShot(0, &dialog, [&dialog, key, typed, rows] {
            for (QCheckBox* box : dialog.type_boxes)
                box->setChecked(true);
            for (qsizetype k = 0; k < dialog.key_checks.size(); ++k) {
                dialog.key_checks[k]->setChecked(k == key);
                dialog.key_texts[k]->setText(k == key ? typed : QString());
            }
            dialog.cmdOK->click();
            if (rows < 0)
                dialog.cmdCancel->click();   // the refused entry stays in the dialog until the user gives up
        });
        window.cmdFilter_Click();
        const QList<ui::testing::ShownBox> boxes = fixture_->Boxes().Shown().mid(boxes_before);
        if (rows < 0) {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first().title, refusal);
            return;
        }
        if (rows == 0) {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first().prompt,
                     QStringLiteral("There are no records which meet the specified filtering condition."));
            QCOMPARE(window.pnlPage->text(), QStringLiteral("Page 0 of 0"));
            return;
        }
        QVERIFY(boxes.isEmpty());
        QCOMPARE(window.Grid1->Rows(), rows + 1);
        QCOMPARE(window.Grid1->TextMatrix(1, 3), QStringLiteral("00001ABC"));
    }
};

QTEST_MAIN(TestLogFilterInputs)
#include "tst_log_filter_inputs.moc"
