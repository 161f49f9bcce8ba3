// The texts that line their values up with tabs, as the windows show them in their own font: in every line the
// value after the label's tabs starts at the same place, whatever the label's width.
#include "Circulation_fixture.h"

#include "Sample_rows.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "main/desks/borrow/frmBorrow.h"
#include "main/search/Whole_word_search.h"
#include "main/search/frmSearch.h"
#include "main/search/frmSearch_results.h"

#include "platform/ui/metric_compatible_fonts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

#include <optional>

using namespace sheld;

namespace {

const QString SUBSCRIBER = QStringLiteral("10001ABC");
constexpr std::int32_t BOOK = 1003;

// Where the value of each tabbed line of the box starts, after the tabs that follow its label, by line.
QMap<QString, int> Value_columns(const QPlainTextEdit& box)
{
    QMap<QString, int> columns;
    for (QTextBlock line = box.document()->begin(); line.isValid(); line = line.next()) {
        const QString text = line.text();
        const qsizetype first_tab = text.indexOf(QLatin1Char('\t'));
        if (first_tab < 0)
            continue;
        qsizetype value = first_tab;
        while (value < text.size() && text[value] == QLatin1Char('\t'))
            ++value;
        QTextCursor cursor(line);
        cursor.setPosition(line.position() + int(value));
        columns.insert(text.left(first_tab), box.cursorRect(cursor).left());
    }
    return columns;
}

// The lines whose value does not start where the first line's does.
QString Out_of_line(const QMap<QString, int>& columns)
{
    QStringList out;
    for (auto line = columns.cbegin(); line != columns.cend(); ++line)
        if (line.value() != columns.first())
            out << QStringLiteral("%1 at %2 (others at %3)").arg(line.key()).arg(line.value()).arg(columns.first());
    return out.join(QStringLiteral("; "));
}

}  // namespace

class TabbedColumnsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::Use_metric_compatible_fonts(); }
    void init()
    {
        fixture_.emplace();
        fixture_->Add_subscriber(SUBSCRIBER, QStringLiteral("Ms"), QStringLiteral("A.N."), QStringLiteral("Mwale"));
        QVariantMap book = testing::Book_fields(BOOK, QStringLiteral("The Salt Road"), QStringLiteral("Tomas Okello"),
                                                60, true, QStringLiteral("0014"));
        book[schema::books::PUBLISHER] = QStringLiteral("(none)");
        testing::Add_row(dbMain, schema::books::TABLE, book);
    }
    void cleanup() { fixture_.reset(); }

    // A desk's summary of the subscriber served: names and counts, after two tabs or one.
    void deskDetails()
    {
        frmBorrow desk;
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        desk.txtSubscriberID->setFocus();
        QTest::keyClicks(desk.txtSubscriberID, SUBSCRIBER);
        QTest::keyClick(desk.txtSubscriberID, Qt::Key_Return);
        const QMap<QString, int> columns = Value_columns(*desk.txtDetails);
        QCOMPARE(columns.size(), 6);
        QVERIFY2(Out_of_line(columns).isEmpty(), qPrintable(Out_of_line(columns)));
    }

    // A search's page of a book: its fields after one tab or two ("Publisher" among the two).
    void searchResultsBookPage()
    {
        frmSearch& window = Search_window();
        window.Show_window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.cboSearch_on->setCurrentIndex(SEARCH_BOOK_NUMBER);
        window.txtSearch_string->setText(QString::number(BOOK));
        QTest::keyClick(window.txtSearch_string, Qt::Key_Return);
        frmSearch_results& results = Search_results_window();
        QVERIFY(results.isVisible());
        const QMap<QString, int> columns = Value_columns(*results.txtResults);
        QVERIFY(columns.contains(QStringLiteral("Publisher")));
        QVERIFY2(Out_of_line(columns).isEmpty(), qPrintable(Out_of_line(columns)));
        results.Unload();
        window.Unload();
    }

private:
    std::optional<testing::Circulation_fixture> fixture_;
};

QTEST_MAIN(TabbedColumnsTest)
#include "tst_tabbed_columns.moc"
