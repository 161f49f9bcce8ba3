/*
 * Stores new and changed books together with their log rows, and holds the rules for book numbers
 * that the book form relies on. An add or update first seeks the number; only then does Store
 * write to rsBooks and append to rsBooks_log. These recordsets are shared global state, so the
 * code also puts back their index and position. The search for a free number uses its own
 * statements instead, and the key filter and edit mask work on plain values.
 */
#include "main/books/Book_entry.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/desks/common/Book_number_seek.h"

#include "platform/dao/bulk_statement.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"

#include <limits>

namespace sheld {

namespace {

// The fields that the book and its log rows share, from the entry.
void Assign_book_data(dao::Recordset& row, const Book_entry& entry)
{
    namespace books = schema::books;
    // The row must already be in AddNew or Edit. The same field names are used for the book table
    // and the log, so both must carry them.
    row[books::BOOK_NUMBER].SetValue(entry.number);
    row[books::BOOK_TITLE].SetValue(entry.title);
    row[books::BOOK_AUTHOR].SetValue(entry.author);
    row[books::DATE_REGISTERED].SetValue(entry.registered);
    row[books::LOAN_PERIOD].SetValue(entry.loan_period);
    row[books::LOANABLE].SetValue(entry.loanable);
    row[books::BORROWING_FEE].SetValue(entry.fee);
    row[books::CLASS].SetValue(entry.library_class);
    row[books::DEWEY].SetValue(entry.dewey);
    row[books::ISBN].SetValue(entry.isbn);
    row[books::PUBLISHER].SetValue(entry.publisher);
    row[books::SUPPLIER].SetValue(entry.supplier);
    row[books::REMARK].SetValue(entry.remark);
}

void Write_books_log_entry(const Book_entry& entry, std::int16_t type, const QString& edit_mask)
{
    rsBooks_log.AddNew();
    rsBooks_log[schema::books_log::DATE].SetValue(vb::Now());
    rsBooks_log[schema::books_log::TYPE].SetValue(type);
    Assign_book_data(rsBooks_log, entry);
    // Only an edit has a mask; for a new book the field keeps what AddNew gave it.
    if (type == LOG_EDIT_BOOK)
        rsBooks_log[schema::books_log::EDITED].SetValue(edit_mask);
    rsBooks_log.Update();
}

void Drop_pending_change(dao::Recordset& recordset)
{
    // CancelUpdate may itself fail, for instance with nothing pending. Swallowing that lets the
    // second recordset be cleaned up too and keeps the first error as the one Store throws on.
    try {
        recordset.CancelUpdate();
    } catch (...) {
    }
}

// The book and its log row; a failure leaves no pending add or edit on either recordset.
void Store(const Book_entry& entry, std::int16_t type, const QString& edit_mask)
{
    try {
        // Edit works on the current record, so Update_book_record must have sought the book
        // before; AddNew needs no position.
        if (type == LOG_NEW_BOOK)
            rsBooks.AddNew();
        else
            rsBooks.Edit();
        Assign_book_data(rsBooks, entry);
        rsBooks.Update();
        // The seek by number may have left another index active, so the form's index is set again.
        // The bookmark comes after it, because in DAO setting an index moves the position, and an
        // added record does not become current by itself.
        rsBooks.SetIndex(strCurrent_index);
        rsBooks.SetBookmark(rsBooks.LastModified());
        Write_books_log_entry(entry, type, edit_mask);
    } catch (...) {
        Drop_pending_change(rsBooks);
        Drop_pending_change(rsBooks_log);
        throw;
    }
}

// A walk in number order over a table of books, a statement stepped row by row: the search may pass every number
// of both tables, and a recordset's cost per row would be most of its time.
class Number_walk {
public:
    explicit Number_walk(const QString& table)
        : numbers_(dbMain, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                               .arg(dao::SqlColumnName(schema::books::BOOK_NUMBER), dao::SqlTableName(dbMain, table)))
    {
        Step();
    }

    // Moves on while the row's number is below n; gives the number where it stops, or the highest number there
    // is when the table has run out.
    qint64 Skip_below(qint64 n)
    {
        // The walk goes forward only, so n must not fall from one call to the next. The loop ends
        // at the latest on the end mark, which is above any 32-bit number.
        while (number_ < n)
            Step();
        return number_;
    }

private:
    void Step()
    {
        // The end mark takes the place of a separate end flag: an exhausted table simply never
        // equals the n being tried.
        number_ = numbers_.Next() ? numbers_.Column(0).toLongLong() : std::numeric_limits<qint64>::max();
    }

    dao::BulkStatement numbers_;
    qint64 number_ = 0;
};

}  // namespace

std::optional<ui::Verdict> New_book_number_refusal(std::int32_t number)
{
    // Both tables are sought before either result is judged; when both hold the number, the
    // registered book is the one reported.
    const bool registered = Seek_book_number(rsBooks, number);
    const bool deregistered = Seek_book_number(rsDeregistered_books, number);
    if (registered)
        return ui::Verdict{QStringLiteral("This book number has already been allocated to another book"),
                           ui::vbExclamation, QStringLiteral("Error")};
    if (deregistered)
        return ui::Verdict{QStringLiteral("A deregistered book with the same number already exists"),
                           ui::vbExclamation, QStringLiteral("Error")};
    return std::nullopt;
}

std::optional<ui::Verdict> Add_book_record(const Book_entry& entry)
{
    if (std::optional<ui::Verdict> refusal = New_book_number_refusal(entry.number))
        return refusal;
    Store(entry, LOG_NEW_BOOK, {});
    return std::nullopt;
}

std::optional<ui::Verdict> Update_book_record(const Book_entry& entry, const QString& edit_mask)
{
    // The seek also makes the book current, which Store's Edit depends on. When it fails, the
    // index is restored before the return to the remembered record.
    if (!Seek_book_number(rsBooks, entry.number)) {
        rsBooks.SetIndex(strCurrent_index);
        Return_to_record_or_first(rsBooks, strEdit_bookmark);
        return ui::Verdict{QStringLiteral("Cannot determine current record. "), ui::vbCritical,
                           QStringLiteral("Sytem Error")};
    }
    Store(entry, LOG_EDIT_BOOK, edit_mask);
    return std::nullopt;
}

QString Build_book_edit_mask(const QStringList& snapshot, const QStringList& now)
{
    QString mask;
    for (int i = 0; i < BOOK_EDIT_MASK_LENGTH; ++i) {
        // value(i) gives an empty text past the end of a list, so the mask has its full length
        // even for short lists. With "A", "B" before and "A ", "b" now, it starts "01".
        const QString before = snapshot.value(i).trimmed();
        mask += before == now.value(i).trimmed() ? QLatin1Char('0') : QLatin1Char('1');
    }
    return mask;
}

std::optional<std::int32_t> Lowest_free_book_number()
{
    Number_walk registered(schema::books::TABLE);
    Number_walk deregistered(schema::deregistered_books::TABLE);
    // n is 64 bits wide because the last ++n goes past the largest 32-bit number. With 1, 2 and 4
    // registered and 3 deregistered, the walks stop on n up to 4; at 5 both are at their end mark,
    // so 5 is returned.
    for (qint64 n = 1; n <= std::numeric_limits<std::int32_t>::max(); ++n) {
        const qint64 registered_at = registered.Skip_below(n);
        const qint64 deregistered_at = deregistered.Skip_below(n);
        if (registered_at != n && deregistered_at != n)
            return std::int32_t(n);
    }
    return std::nullopt;
}

void Return_to_record_or_first(dao::Recordset& recordset, const QByteArray& bookmark)
{
    if (bookmark.isEmpty())
        return;
    try {
        recordset.SetBookmark(bookmark);
        return;
    } catch (const std::exception&) {
        // The record was deleted at another station.
    }
    // Reached only when the bookmark could not be set; an empty table has no first record to move
    // to.
    if (recordset.HasAtLeast(1))
        recordset.MoveFirst();
}

Number_key_ruling Filter_number_key(const QString& text, int selection_start, int selection_length, int caret,
                                    QChar key, const Number_box_limit& limit)
{
    const bool backspace = key == QChar(8);
    // A key that is neither a digit nor Backspace is refused with a beep and no message.
    if (!backspace && (key < QLatin1Char('0') || key > QLatin1Char('9')))
        return {false, true, std::nullopt};
    QString candidate = text;
    if (selection_length > 0) {
        candidate.remove(selection_start, selection_length);
        // The removed selection started here, so a typed digit belongs at this place wherever the
        // caret was.
        caret = selection_start;
        if (!backspace)
            candidate.insert(caret, key);
    } else if (backspace) {
        // Backspace at the very start removes nothing, and the unchanged text is judged like any
        // other.
        if (caret > 0)
            candidate.remove(caret - 1, 1);
    } else {
        candidate.insert(caret, key);
    }
    // The comparison is made in double, so a number beyond 32 bits cannot overflow. With the fee
    // limit, "3276" followed by 7 is accepted, while 8 would give 32768 and brings the message.
    if (vb::Val(candidate) > limit.limit)
        return {false, false, ui::Verdict{limit.message, ui::vbExclamation, QStringLiteral("Error")}};
    return {true, false, std::nullopt};
}

}  // namespace sheld
