/*
 * Checks the user's log: Log_session_start adds a row and puts its number in lngSession, and
 * Log_session_end writes the time out of the row with that number. The two share state through
 * globals, which init() resets along with new databases, so numbering starts again at 1 in each
 * test.
 */
#include "Area_codes.h"
#include "Fatal_verdicts.h"
#include "Initial_settings.h"
#include "Login_context.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Store_fixture.h"

#include <QTest>

using namespace sheld;

namespace {

// Session number and whether the time out is written, per row of the user's log in session order.
QList<QPair<int, bool>> Sessions_and_time_outs()
{
    dao::Recordset rows = dbTransactions.OpenRecordset(schema::users_log::TABLE);
    // The index puts the rows in session order, which the expected lists below rely on.
    rows.SetIndex(schema::users_log::USER_LOG_INDEX);
    QList<QPair<int, bool>> result;
    for (; !rows.Eof(); rows.MoveNext())
        result << qMakePair(rows[schema::users_log::SESSION].Value().toInt(),
                            !rows[schema::users_log::TIME_OUT].IsNull());
    return result;
}

} // namespace

class TestSessions : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture.Open_new_databases();
        Write_initial_settings("DDDDDLLL", "Town Library", "Ada", "Secret");
        strUser_name = "Ada";
        lngSession = 0;
    }
    void cleanup() { fixture.Close(); }

    void numbersSessionsFromOneInANewDatabase()
    {
        // The second taken off leaves room for a stored time that has lost its fraction of a
        // second.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        for (int expected = 1; expected <= 3; ++expected) {
            Log_session_start(AREA_REPORT);
            QCOMPARE(lngSession, expected);
        }
        QCOMPARE(strLicensed_to, QString("Town Library"));
        dao::Recordset rows = dbTransactions.OpenRecordset(schema::users_log::TABLE);
        QCOMPARE(rows[schema::users_log::USER_NAME].Value().toString(), QString("Ada"));
        QCOMPARE(rows[schema::users_log::AREA].Value().toInt(), int(AREA_REPORT));
        QVERIFY(rows[schema::users_log::TIME_IN].Value().toDateTime() >= before);
        QVERIFY(rows[schema::users_log::TIME_OUT].IsNull());
    }

    void endWritesTheTimeOutOfThisRunsRowOnly()
    {
        for (int run = 0; run < 3; ++run)
            Log_session_start(AREA_MAIN);
        // Three sessions were started, so lngSession stood at 3. Setting it to 2 shows that the
        // end goes by this number and not by the last row added.
        lngSession = 2;
        Log_session_end();
        QCOMPARE(Sessions_and_time_outs(), (QList<QPair<int, bool>>{{1, false}, {2, true}, {3, false}}));
    }

    void endWithoutASessionChangesNothing()
    {
        Log_session_start(AREA_MAIN);
        // Zero stands for no session, so the open row 1 must keep its empty time out.
        lngSession = 0;
        Log_session_end();
        QCOMPARE(Sessions_and_time_outs(), (QList<QPair<int, bool>>{{1, false}}));
    }

    void aMissingOwnerNameIsFatalAfterTheRowIsWritten()
    {
        // Reading the value leaves rsSetup on its row, which is what Delete() then removes.
        Read_setup_value("Licensed to", true);
        rsSetup.Delete();
        const auto fatal = testing::Fatal_verdict_of([] { Log_session_start(AREA_MAIN); });
        QVERIFY(fatal);
        QCOMPARE(fatal->title, QString("Setup Error"));
        // The row was added before the owner's name was looked up, so it stays in the log, without
        // a time out.
        QCOMPARE(Sessions_and_time_outs(), (QList<QPair<int, bool>>{{1, false}}));
    }

private:
    Store_fixture fixture;
};

QTEST_GUILESS_MAIN(TestSessions)
#include "tst_sessions.moc"
