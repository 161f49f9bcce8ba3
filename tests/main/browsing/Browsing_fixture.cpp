/*
 * Brings up the shared database state that browsing code expects and adds single rows to it. The
 * constructor opens the main database and the logs before it initialises the recordsets, and the
 * Add_ methods then write through those global recordsets.
 */
#include "Browsing_fixture.h"

#include "Display_formats.h"
#include "New_line.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"

#include "platform/vb/date_serial.h"

namespace sheld::testing {

namespace {

// Serves loans and requests alike: both tables use the same names for the subscriber and book
// columns, so just the two date fields are passed in. The row is stored by Update(); until then
// the values sit in the buffer that AddNew() opened.
void Add_circulation_row(dao::Recordset& table, const QString& subscriberId, qint32 bookNumber,
                         const QString& firstDateField, const QDate& firstDate, const QString& secondDateField,
                         const QDate& secondDate)
{
    table.AddNew();
    table[schema::books_borrowed::SUBSCRIBER_ID].SetValue(subscriberId);
    table[schema::books_borrowed::BOOK_NUMBER].SetValue(bookNumber);
    table[firstDateField].SetValue(vb::MakeDateTime(firstDate));
    table[secondDateField].SetValue(vb::MakeDateTime(secondDate));
    table.Update();
}

}  // namespace

Browsing_fixture::Browsing_fixture()
{
    strNew_line = CR_LF;
    Open_main_database();
    Open_transaction_logs();
    Initialise_recordsets();
    Load_display_formats();
    // These globals outlive a fixture, so an index or search key left by one test would otherwise
    // carry over into the next.
    strCurrent_index.clear();
    strLocate_key.clear();
}

Browsing_fixture::~Browsing_fixture() = default;

// Static, yet it needs a living fixture, since rsSubscriber is opened by the constructor.
void Browsing_fixture::Add_subscriber(const QString& id, const QString& title, const QString& initials,
                                      const QString& surname)
{
    rsSubscriber.AddNew();
    rsSubscriber[schema::subscribers::SUBSCRIBER_ID].SetValue(id);
    rsSubscriber[schema::subscribers::SUBSCRIBER_TITLE].SetValue(title);
    rsSubscriber[schema::subscribers::INITIALS].SetValue(initials);
    rsSubscriber[schema::subscribers::SURNAME].SetValue(surname);
    rsSubscriber.Update();
}

void Browsing_fixture::Add_loan(const QString& subscriberId, qint32 bookNumber, const QDate& borrowed,
                                const QDate& due)
{
    Add_circulation_row(rsBooks_borrowed, subscriberId, bookNumber, schema::books_borrowed::DATE_BORROWED, borrowed,
                        schema::books_borrowed::DATE_DUE, due);
}

void Browsing_fixture::Add_request(const QString& subscriberId, qint32 bookNumber, const QDate& requested,
                                   const QDate& expires)
{
    Add_circulation_row(rsBooks_requested, subscriberId, bookNumber, schema::books_requested::DATE_REQUESTED, requested,
                        schema::books_requested::EXPIRY_DATE, expires);
}

}  // namespace sheld::testing
