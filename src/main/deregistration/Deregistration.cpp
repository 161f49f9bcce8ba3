/*
 * Ends a book or a subscription by moving its row to a table of ended records. Ending_of describes
 * each kind as data (tables, fields, key, messages), so that End_record runs the same steps for
 * both: find the row, refuse if it is lent or requested, copy it, log it, delete it, then stand on
 * a neighbouring row. The work goes through shared recordsets whose index and position change
 * along the way. Nothing here starts a transaction; the caller must supply one to keep the steps
 * together.
 */
#include "main/deregistration/Deregistration.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"

#include <QStringList>

namespace sheld {

namespace {

// The fields that an ended record keeps as they were; every one has the same type and width in both tables.
const QStringList BOOK_FIELDS = {
    schema::books::BOOK_NUMBER, schema::books::BOOK_TITLE,   schema::books::BOOK_AUTHOR,
    schema::books::DATE_REGISTERED, schema::books::LOAN_PERIOD, schema::books::LOANABLE,
    schema::books::BORROWING_FEE, schema::books::CLASS,       schema::books::DEWEY,
    schema::books::ISBN,        schema::books::PUBLISHER,     schema::books::SUPPLIER,
    schema::books::REMARK};
// The live row is deleted after the copy, so a column missing from this list is lost when a
// subscription ends.
const QStringList SUBSCRIBER_FIELDS = {
    schema::subscribers::SUBSCRIBER_ID,   schema::subscribers::NATIONAL_ID,
    schema::subscribers::REGISTERED_ON,   schema::subscribers::SURNAME,
    schema::subscribers::INITIALS,        schema::subscribers::SUBSCRIBER_TITLE,
    schema::subscribers::EXPIRY_DATE,     schema::subscribers::HOME_ADDRESS,
    schema::subscribers::HOME_PHONE_NUMBER, schema::subscribers::CONTACT_ADDRESS,
    schema::subscribers::CONTACT_PHONE_NUMBER, schema::subscribers::BORROWING_LIMIT,
    schema::subscribers::BORROWING_FEE,   schema::subscribers::LOAN_PERIOD,
    schema::subscribers::REMARK};

// Where each kind of record lives and how it is ended.
struct Ending {
    // These are references to the shared recordsets, so moving or indexing one through an Ending
    // moves it for the whole program.
    dao::Recordset& live;
    dao::Recordset& ended;
    dao::Recordset& log;
    // Each name is used on both the live and the ended table, so both must have it.
    const QStringList& fields;
    QString key_index;
    // The same name also addresses the key in the ended table and in the log.
    QString key_field;
    std::int16_t log_type;
    ui::Verdict not_located;
    ui::Verdict done;
};

// Any kind other than Book gets the subscription's description, so a new kind would need its own
// branch before the last return.
Ending Ending_of(Ended_record kind)
{
    if (kind == Ended_record::Book)
        return {rsBooks,
                rsDeregistered_books,
                rsBooks_log,
                BOOK_FIELDS,
                schema::books::BOOK_NUMBER_INDEX,
                schema::books::BOOK_NUMBER,
                LOG_DEREGISTER_BOOK,
                {QStringLiteral("The book you wished to deregister could not be located."), ui::vbCritical,
                 QStringLiteral("Book Deregistration Error")},
                {QStringLiteral("Book successfully deregistered"), ui::vbInformation,
                 QStringLiteral("Deregister Book")}};
    return {rsSubscriber,
            rsTerminated_subscriptions,
            rsSubscriber_log,
            SUBSCRIBER_FIELDS,
            schema::subscribers::SUBSCRIBER_ID_INDEX,
            schema::subscribers::SUBSCRIBER_ID,
            LOG_TERMINATE_SUBSCRIPTION,
            {QStringLiteral("The subscription you wanted to terminate could not be located."), ui::vbCritical,
             QStringLiteral("Subscription Termination Error")},
            {QStringLiteral("Subscription successfully terminated"), ui::vbInformation,
             QStringLiteral("Terminate Subscription")}};
}

// The key as the live table's key index takes it: a book's number is read from the front of its text.
QVariant Key_of(Ended_record kind, const QString& key_text)
{
    // Val stops at the first character that cannot belong to a number and skips blanks, so " 7"
    // gives 7.
    if (kind == Ended_record::Book)
        return vb::Val(key_text);
    return key_text;
}

// The index must be set first, since Seek compares the key with the current index. A hit leaves
// the recordset on the row, and the index stays selected either way.
bool Seek_key(dao::Recordset& recordset, const QString& index, const QVariant& key)
{
    recordset.SetIndex(index);
    recordset.Seek(QStringLiteral("="), key);
    return !recordset.NoMatch();
}

std::optional<ui::Verdict> Loan_or_request_refusal(const QString& index, const QVariant& key,
                                                   const ui::Verdict& on_loan, const ui::Verdict& requested)
{
    // Both lookups run even when the first one hits, so both recordsets end up on the given index
    // whatever the answer. The one index name must therefore exist in both tables.
    const bool lent = Seek_key(rsBooks_borrowed, index, key);
    const bool asked_for = Seek_key(rsBooks_requested, index, key);
    if (lent)
        return on_loan;
    if (asked_for)
        return requested;
    return std::nullopt;
}

// A pending add left by a failed write would otherwise be what the recordset shows next.
void Drop_pending_add(dao::Recordset& recordset)
{
    // CancelUpdate fails when no add is pending. That error is swallowed so that the caller can
    // rethrow the one that really stopped the write.
    try {
        recordset.CancelUpdate();
    } catch (...) {
    }
}

// The copy, its log row (read back from the copy) and the deletion of the live row.
void Move_to_ended_records(const Ending& ending, const QString& reason, const QString& remark)
{
    namespace ended = schema::deregistered_books;  // the deregistration fields are named alike in both tables
    // Only the two adds need this cleanup. The deletion stays outside because it leaves no pending
    // add behind.
    try {
        ending.ended.AddNew();
        for (const QString& field : ending.fields)
            ending.ended[field].SetValue(ending.live[field].Value());
        // These three fields exist only for the ended record, so they come from the dialog and the
        // clock instead of the live row.
        ending.ended[ended::CANCELLATION_REMARK].SetValue(remark);
        ending.ended[ended::REASON].SetValue(reason);
        ending.ended[ended::DEREGISTERED].SetValue(vb::Date());
        ending.ended.Update();
        // After Update the recordset does not stand on the new row by itself. LastModified leads
        // there, so that the log below reads the values as stored.
        ending.ended.SetBookmark(ending.ended.LastModified());

        ending.log.AddNew();
        // The log takes the time of day as well, while the ended record holds the date alone.
        ending.log[schema::books_log::DATE].SetValue(vb::Now());
        ending.log[schema::books_log::TYPE].SetValue(ending.log_type);
        ending.log[ending.key_field].SetValue(ending.ended[ending.key_field].Value());
        ending.log[schema::books_log::REASON].SetValue(ending.ended[ended::REASON].Value());
        ending.log[schema::books_log::REMARK].SetValue(ending.ended[ended::CANCELLATION_REMARK].Value());
        ending.log.Update();
    } catch (...) {
        // Which add failed is not known here, so both are dropped; the call for the one that is
        // not pending does nothing.
        Drop_pending_add(ending.ended);
        Drop_pending_add(ending.log);
        throw;
    }
    // Last, because the copy reads its values from this row.
    ending.live.Delete();
}

// The record after the ended one in key order (or the first), found in that order and kept current while the
// user's order is selected again.
void Stand_after(const Ending& ending, const QVariant& key)
{
    // The deleted row is no longer a usable position, so the neighbour is sought by key. With keys
    // 3, 7 and 9, ending 7 leads to 9, while ending 9 finds nothing greater and falls back to 3.
    ending.live.SetIndex(ending.key_index);
    if (ending.live.HasAtLeast(1)) {
        ending.live.Seek(QStringLiteral(">"), key);
        if (ending.live.NoMatch())
            ending.live.MoveFirst();
        // Changing the index loses the current row, so its bookmark is taken first and set again
        // afterwards. This overwrites the shared strSaved_bookmark.
        strSaved_bookmark = ending.live.Bookmark();
        ending.live.SetIndex(strCurrent_index);
        ending.live.SetBookmark(strSaved_bookmark);
    } else {
        // The last record is gone, so there is no row to stand on and only the order is restored.
        ending.live.SetIndex(strCurrent_index);
    }
}

Deregistration_outcome End_record(Ended_record kind, const QString& key_text, const QString& reason,
                                  const QString& remark)
{
    const Ending ending = Ending_of(kind);
    const QVariant key = Key_of(kind, key_text);
    // A failed Seek leaves no dependable current row, so the user's order is selected and its
    // first row, if there is one, made current.
    if (!Seek_key(ending.live, ending.key_index, key)) {
        ending.live.SetIndex(strCurrent_index);
        if (ending.live.HasAtLeast(1))
            ending.live.MoveFirst();
        return {ending.not_located, false};
    }
    // Another station may have lent or reserved it since the record form checked.
    const std::optional<ui::Verdict> refusal =
        kind == Ended_record::Book
            ? Book_deregistration_refusal(ending.live[ending.key_field].Value().toInt())
            : Subscription_termination_refusal(ending.live[ending.key_field].Value().toString());
    if (refusal)
        return {*refusal, false};
    // Read before the move, since the field cannot be read once the row is deleted. It is the key
    // as stored, not as typed.
    const QVariant stored_key = ending.live[ending.key_field].Value();
    Move_to_ended_records(ending, reason, remark);
    Stand_after(ending, stored_key);
    return {ending.done, true};
}

}  // namespace

Ended_record Kind_of_tag(const QString& tag)
{
    // "book" and "BOOK" both mean a book; an empty tag means a subscription.
    return tag.toUpper() == QStringLiteral("BOOK") ? Ended_record::Book : Ended_record::Subscription;
}

std::optional<ui::Verdict> Book_deregistration_refusal(std::int32_t book_number)
{
    const QString title = QStringLiteral("Deregister book");
    return Loan_or_request_refusal(
        schema::books_borrowed::BOOK_NUMBER_INDEX, book_number,
        {QStringLiteral("This book is currently on loan. Cancel the loan first."), ui::vbCritical, title},
        {QStringLiteral("This book is currently on request. Cancel the requisition first."), ui::vbCritical,
         title});
}

std::optional<ui::Verdict> Subscription_termination_refusal(const QString& subscriber_id)
{
    const QString title = QStringLiteral("Deregister Subscriber");
    return Loan_or_request_refusal(
        schema::books_borrowed::SUBSCRIBER_ID_INDEX, subscriber_id,
        {QStringLiteral("This subscriber has at least 1 book on loan. Cancel the loan(s) first."), ui::vbExclamation,
         title},
        {QStringLiteral("This subscriber has at least 1 book on request. Cancel the requesition(s) first."),
         ui::vbExclamation, title});
}

Deregistration_outcome Deregister_book(const QString& key_text, const QString& reason, const QString& remark)
{
    return End_record(Ended_record::Book, key_text, reason, remark);
}

Deregistration_outcome Terminate_subscription(const QString& subscriber_id, const QString& reason,
                                              const QString& remark)
{
    return End_record(Ended_record::Subscription, subscriber_id, reason, remark);
}

void Stand_on_record_to_end(Ended_record kind, const QString& key_text)
{
    const Ending ending = Ending_of(kind);
    // The key is converted just as End_record does it, so the same row is found. The result is
    // ignored, as there is nothing to report.
    Seek_key(ending.live, ending.key_index, Key_of(kind, key_text));
}

}  // namespace sheld
