// A keyset's row ids kept as runs: every position and every id is found again whatever the order, and an order
// with too many short runs falls back to one id a slot.
#include "platform/dao/row_id_runs.h"

#include <QTest>
#include <algorithm>
#include <numeric>
#include <vector>

using dao::RowIdRuns;

namespace {

// Returns count consecutive ids from first upward, a single run: Ascending(5003, 5000) gives 5003
// to 10002.
std::vector<qint64> Ascending(qint64 first, int count) {
    std::vector<qint64> ids(static_cast<size_t>(count));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

std::vector<qint64> Joined(std::initializer_list<std::vector<qint64>> parts) {
    std::vector<qint64> ids;
    for (const auto& part : parts) ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

}  // namespace

// Lets the id vectors travel through addColumn and QFETCH; the macro has to stand outside the
// namespaces.
Q_DECLARE_METATYPE(std::vector<qint64>)

class RowIdRunsTest : public QObject {
    Q_OBJECT
private slots:
    // QTest matches the two slots by the _data suffix and runs the test once for each row.
    void keepsEveryIdInItsPlace_data();
    void keepsEveryIdInItsPlace();
};

void RowIdRunsTest::keepsEveryIdInItsPlace_data() {
    QTest::addColumn<std::vector<qint64>>("ids");
    QTest::addColumn<bool>("runLength");

    std::vector<qint64> descending = Ascending(1, 3000);
    std::reverse(descending.begin(), descending.end());
    std::vector<qint64> scattered;   // 7 i modulo the prime 3001: no two neighbours consecutive
    for (qint64 i = 1; i <= 3000; ++i) scattered.push_back(7 * i % 3001);

    QTest::newRow("empty") << std::vector<qint64>{} << true;
    QTest::newRow("one id") << std::vector<qint64>{42} << true;
    QTest::newRow("table order") << Ascending(1, 100000) << true;
    QTest::newRow("gaps where rows were deleted") << Joined({Ascending(1, 5000), Ascending(5003, 5000), Ascending(20000, 7)}) << true;
    QTest::newRow("blocks out of order") << Joined({Ascending(9000, 3000), Ascending(1, 3000), Ascending(4000, 3000)}) << true;
    // Five runs of one id each: so few do not yet cause the fallback.
    QTest::newRow("a few scattered ids") << std::vector<qint64>{9, 3, 7, 1, 12} << true;
    // Neighbours differ by -1, and only ascending ids extend a run, so this falls back like the
    // scattered order.
    QTest::newRow("descending") << descending << false;
    QTest::newRow("scattered") << scattered << false;
    QTest::newRow("scattered after a long run") << Joined({Ascending(10000, 4000), scattered}) << true;
    // The same 7000 ids as in the row above, with the parts swapped: the form depends on the order
    // of appending, and a long run arriving late does not bring the runs back.
    QTest::newRow("long run after many scattered") << Joined({scattered, Ascending(10000, 4000)}) << false;
}

void RowIdRunsTest::keepsEveryIdInItsPlace() {
    QFETCH(std::vector<qint64>, ids);
    QFETCH(bool, runLength);

    RowIdRuns runs;
    for (qint64 id : ids) runs.push_back(id);

    QCOMPARE(runs.size(), qsizetype(ids.size()));
    QCOMPARE(runs.isRunLength(), runLength);
    for (size_t position = 0; position < ids.size(); ++position) {
        QCOMPARE(runs[qsizetype(position)], ids[position]);
        // Holds only while no id occurs twice in a row's list, so the joined ranges must not
        // overlap.
        QCOMPARE(runs.indexOf(ids[position]), qsizetype(position));
    }
    // Ids below and above those listed must give -1; the search skips a probe that a row does
    // contain.
    for (qint64 absent : {qint64(0), qint64(-1), qint64(1000000)})
        if (std::find(ids.begin(), ids.end(), absent) == ids.end()) QCOMPARE(runs.indexOf(absent), qsizetype(-1));
}

QTEST_GUILESS_MAIN(RowIdRunsTest)
#include "tst_dao_row_id_runs.moc"
