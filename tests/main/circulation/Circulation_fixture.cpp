/*
 * Brings up the main program's global state on a temporary installation and takes it down again,
 * with the order of steps mattering both ways. The databases, recordsets and login are
 * process-wide, so two fixtures must not be alive at once. Added rows go through the database that
 * the code under test has open, while the readers open a new recordset on each call and so see
 * what that code has written.
 */
#include "Circulation_fixture.h"

#include "Display_formats.h"
#include "Login_context.h"
#include "New_line.h"
#include "Schema_names.h"
#include "Settings_store.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"

#include "platform/os/program_end.h"
#include "platform/ui/step_transaction.h"
#include "platform/ui_dao/workspace_step_transaction.h"

namespace sheld::testing {

namespace {

// Serves both tables with the index and the two column names of the borrowed table, so the
// requested table has to use the same names for them.
QList<Loan_or_request_row> Read_rows(const QString& table, const QString& date_field, const QString& until_field)
{
    QList<Loan_or_request_row> result;
    dao::Recordset rows = dbMain.OpenRecordset(table);
    // The index gives the book number order and has to be set before the first move.
    rows.SetIndex(schema::books_borrowed::BOOK_NUMBER_INDEX);
    // Moving in a recordset without rows is an error in DAO. An empty table therefore skips the
    // move, and the loop ends at once on Eof.
    if (rows.RecordCount() > 0)
        rows.MoveFirst();
    for (; !rows.Eof(); rows.MoveNext())
        result.append({rows[schema::books_borrowed::SUBSCRIBER_ID].Value().toString(),
                       rows[schema::books_borrowed::BOOK_NUMBER].Value().toInt(),
                       rows[date_field].Value().toDateTime(), rows[until_field].Value().toDateTime()});
    rows.Close();
    return result;
}

}  // namespace

// The folder member is declared before the installation, so its path exists when the installation
// is created in it.
Circulation_fixture::Circulation_fixture() : installation_(Create_installation(folder_.path()))
{
    // The new installation is closed first so that the calls below open its files the way the
    // program does.
    Close_installation();
    // Set before anything is opened, so that a start-up step that ends the program throws instead
    // of ending the test process.
    os::SetEndProgramHook(os::ThrowProgramEnded);
    boxes_.emplace();
    strNew_line = CR_LF;
    Open_main_database();
    Open_transaction_logs();
    Initialise_recordsets();
    Load_display_formats();
    intUser_number = 1;
    strUser_name = INSTALLATION_USER_1;
    blnAccess_rights.fill(true);
    blnAll_rights = true;
    // The workspace is dereferenced here, so this has to stay after the opening calls.
    ui::InstallWorkspaceStepTransaction(*wsDefault);
}

// The step transaction goes first, while the files are still open. The files are closed in the
// body because the temporary folder is removed only afterwards, when the members are destroyed.
Circulation_fixture::~Circulation_fixture()
{
    ui::SetStepTransaction(nullptr);
    boxes_.reset();
    Close_shared_files();
    os::SetEndProgramHook({});
}

// The namespace is spelled out because the plain name would find this member itself; the same
// holds for the helpers below.
void Circulation_fixture::Set_setting(const QString& key, const QString& value) { testing::Set_setting(key, value); }

void Circulation_fixture::Add_book(std::int32_t number, const QString& title, const QString& author, std::int16_t fee,
                                   bool loanable, const QString& loan_period)
{
    testing::Add_book(dbMain, number, title, author, fee, loanable, loan_period);
}

void Circulation_fixture::Add_deregistered_book(std::int32_t number, const QString& title, const QString& author)
{
    testing::Add_deregistered_book(dbMain, number, title, author);
}

void Circulation_fixture::Add_subscriber(const QString& id, const QString& title, const QString& initials,
                                         const QString& surname, const QDateTime& expiry,
                                         std::int16_t borrowing_limit, std::int16_t fee, const QString& loan_period)
{
    testing::Add_subscriber(dbMain, id, title, initials, surname, expiry, borrowing_limit, fee, loan_period);
}

void Circulation_fixture::Add_loan(std::int32_t book, const QString& id, const QDateTime& date_borrowed,
                                   const QDateTime& date_due)
{
    testing::Add_loan(dbMain, book, id, date_borrowed, date_due);
}

void Circulation_fixture::Add_request(std::int32_t book, const QString& id, const QDateTime& date_requested,
                                      const QDateTime& expiry_date)
{
    testing::Add_request(dbMain, book, id, date_requested, expiry_date);
}

QList<Loan_or_request_row> Circulation_fixture::Loans() const
{
    return Read_rows(schema::books_borrowed::TABLE, schema::books_borrowed::DATE_BORROWED,
                     schema::books_borrowed::DATE_DUE);
}

QList<Loan_or_request_row> Circulation_fixture::Requests() const
{
    return Read_rows(schema::books_requested::TABLE, schema::books_requested::DATE_REQUESTED,
                     schema::books_requested::EXPIRY_DATE);
}

QList<Main_log_row> Circulation_fixture::Main_log_rows() const
{
    using namespace schema::main_log;
    QList<Main_log_row> result;
    dao::Recordset rows = dbTransactions.OpenRecordset(TABLE);
    // No index is set and a newly opened recordset stands on its first row, so the rows come in
    // stored order.
    for (; !rows.Eof(); rows.MoveNext()) {
        // Null is tested separately because toDateTime would turn it into an invalid date inside a
        // filled optional.
        const QVariant extra = rows[EXTRA_DATE].Value();
        result.append({rows[DATE].Value().toDateTime(), rows[SUBSCRIBER_ID].Value().toString(),
                       std::int16_t(rows[TYPE].Value().toInt()), rows[BOOK_NUMBER].Value().toInt(),
                       rows[AMOUNT].Value().value<vb::Currency>(),
                       extra.isNull() ? std::nullopt : std::optional<QDateTime>(extra.toDateTime())});
    }
    rows.Close();
    return result;
}

}  // namespace sheld::testing
