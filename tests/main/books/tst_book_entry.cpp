/*
 * Checks the entry of a book from the typed key to the stored row. The first tests call pure
 * functions with tables of values: display formats, the key filter and the edit mask. The rest
 * work on a new installation for each run, call the add and update functions inside the writing
 * trap, and read the tables back through the fixture. They also look at the shared recordset and
 * index that the form relies on, because a write must leave these usable whether it succeeds, is
 * refused or fails.
 */
#include "main/books/Book_entry.h"
#include "main/books/Book_formats.h"

#include "Books_fixture.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/ui/error_trap.h"
#include "platform/vb/date_functions.h"

#include <QtTest>

using namespace sheld;

namespace {

// A complete entry with every field filled, so that a field lost on the way to the table shows up.
// The fee is in hundredths (150 is $ 1.50) and the loan period is in its stored form, 0214 for 2
// months and 14 days.
Book_entry Sample_entry(std::int32_t number)
{
    Book_entry entry;
    entry.number = number;
    entry.title = QStringLiteral("Tides");
    entry.author = QStringLiteral("Phiri");
    entry.registered = vb::DateSerial(2000, 3, 2);
    entry.fee = 150;
    entry.loan_period = QStringLiteral("0214");
    entry.loanable = true;
    entry.library_class = QStringLiteral("Fiction");
    entry.dewey = QStringLiteral("823.914");
    entry.isbn = QStringLiteral("0-14-118776-3");
    entry.publisher = QStringLiteral("Penguin");
    entry.supplier = QStringLiteral("(none)");
    entry.remark = QStringLiteral("Signed");
    return entry;
}

// The thirteen fields of the entry as the catalogue stores them.
QVariantMap Stored_fields(const Book_entry& entry)
{
    namespace books = schema::books;
    // The keys are the column names of the books table. The log row is compared by the same keys,
    // so one map serves both tables.
    return {{books::BOOK_NUMBER, entry.number},       {books::BOOK_TITLE, entry.title},
            {books::BOOK_AUTHOR, entry.author},       {books::DATE_REGISTERED, entry.registered},
            {books::BORROWING_FEE, entry.fee},        {books::LOAN_PERIOD, entry.loan_period},
            {books::LOANABLE, entry.loanable},        {books::CLASS, entry.library_class},
            {books::DEWEY, entry.dewey},              {books::ISBN, entry.isbn},
            {books::PUBLISHER, entry.publisher},      {books::SUPPLIER, entry.supplier},
            {books::REMARK, entry.remark}};
}

// The row's fields that the entry names, compared as texts so that the engine's types need not match exactly.
QMap<QString, QString> Texts_of(const QVariantMap& row, const QVariantMap& names)
{
    QMap<QString, QString> texts;
    // Walks the expected names, not the row, so additional columns of the log are ignored. A
    // column missing from the row gives an empty text and fails against a filled one.
    for (auto field = names.cbegin(); field != names.cend(); ++field) {
        const QVariant value = row.value(field.key());
        texts.insert(field.key(), value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(Qt::ISODate)
                                                                         : value.toString());
    }
    return texts;
}

}  // namespace

class BookEntryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void displayFormats_data();
    void displayFormats();
    void keyFilterJudgesTheResultingText_data();
    void keyFilterJudgesTheResultingText();
    void editMask_data();
    void editMask();
    void lowestFreeNumber_data();
    void lowestFreeNumber();
    void newBookIsStoredWithOneLogRow();
    void takenNumbersAreRefused_data();
    void takenNumbersAreRefused();
    void changedBookIsLoggedWithItsMask();
    void bookGoneElsewhereIsNotChanged();
    void failedLogRowStoresNoBook();

private:
    // Empty between tests; the data functions run before init and so cannot use it.
    std::optional<testing::Books_fixture> fixture_;
};

// Runs before each test and each data row, so numbers taken in one row are free again in the next.
void BookEntryTest::init()
{
    fixture_.emplace();
    // The index name and the bookmark are globals that outlive the fixture. A bookmark left from
    // an earlier test would point into a recordset that no longer exists.
    strCurrent_index = schema::books::BOOK_NUMBER_INDEX;
    strEdit_bookmark.clear();
}

// Runs after a failed test too, so the old installation is closed before the next one is created.
void BookEntryTest::cleanup()
{
    fixture_.reset();
}

// The shown text is computed here, while the row is built; the test itself only compares.
void BookEntryTest::displayFormats_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("number 7") << Book_number_text(7) << " 7";
    QTest::newRow("highest number") << Book_number_text(2147483647) << " 2147483647";
    QTest::newRow("fee 0") << Fee_text(0) << "$ 0.00";
    // Fees are whole hundredths padded to two decimals: 5 gives 0.05 and 1234 gives 12.34.
    QTest::newRow("fee 5") << Fee_text(5) << "$ 0.05";
    QTest::newRow("fee 1234") << Fee_text(1234) << "$ 12.34";
    QTest::newRow("fee 32767") << Fee_text(32767) << "$ 327.67";
    QTest::newRow("period 0214") << Loan_period_text("0214") << "02M14D";
    QTest::newRow("period 0000") << Loan_period_text("0000") << "00M00D";
    QTest::newRow("period 1200") << Loan_period_text("1200") << "12M00D";
    QTest::newRow("period in words") << Loan_period_words("0114") << "01 Month(s) 14 Day(s) ";
    // The way back from the shown to the stored form: the letters are dropped and the four digits
    // kept.
    QTest::newRow("period stored") << Stored_loan_period("02M14D") << "0214";
}

void BookEntryTest::displayFormats()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

// Each row describes the box before the key (text, selection, caret) and the ruling expected. A
// number over the limit brings a message without a beep; a character that is not allowed brings a
// beep without a message.
void BookEntryTest::keyFilterJudgesTheResultingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selection_start");
    QTest::addColumn<int>("selection_length");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("fee");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<QString>("message");
    const QString number_message = BOOK_NUMBER_LIMIT.message;
    const QString fee_message = BOOK_FEE_LIMIT.message;
    // The digit is appended, giving 2147483647, the highest 32-bit signed number; with 8 in the
    // next row it would be one more and is refused.
    QTest::newRow("number reaches the highest") << "214748364" << 9 << 0 << 9 << QChar('7') << false << true << false << "";
    QTest::newRow("number beyond the highest")
        << "214748364" << 9 << 0 << 9 << QChar('8') << false << false << false << number_message;
    // The 9 goes in at the caret, giving 9214748364. The same digits judged without regard to
    // position would not show this case.
    QTest::newRow("digit typed at the front") << "214748364" << 0 << 0 << 0 << QChar('9') << false << false << false
                                              << number_message;
    // The ten selected digits are replaced by the key, so the text judged is just 5, although the
    // old text was over the limit.
    QTest::newRow("selection replaced") << "9999999999" << 0 << 10 << 10 << QChar('5') << false << true << false << "";
    QTest::newRow("fee 32767") << "3276" << 4 << 0 << 4 << QChar('7') << true << true << false << "";
    QTest::newRow("fee 32768") << "3276" << 4 << 0 << 4 << QChar('8') << true << false << false << fee_message;
    // Backspace must pass even when the box holds a number over the limit, or the user could not
    // correct it.
    QTest::newRow("backspace") << "32768" << 5 << 0 << 5 << QChar(8) << true << true << false << "";
    QTest::newRow("letter") << "12" << 2 << 0 << 2 << QChar('a') << false << false << true << "";
    QTest::newRow("blank") << "12" << 2 << 0 << 2 << QChar(' ') << true << false << true << "";
    QTest::newRow("control key") << "12" << 2 << 0 << 2 << QChar(22) << false << false << true << "";
    // Unicode counts this character as a digit, so a filter that asked only for "a digit" would
    // let it in; only 0 to 9 may pass.
    QTest::newRow("another script's digit") << "12" << 2 << 0 << 2 << QChar(0x0663) << false << false << true << "";
}

void BookEntryTest::keyFilterJudgesTheResultingText()
{
    QFETCH(QString, text);
    QFETCH(int, selection_start);
    QFETCH(int, selection_length);
    QFETCH(int, caret);
    QFETCH(QChar, key);
    QFETCH(bool, fee);
    QFETCH(bool, accepted);
    QFETCH(bool, beep);
    QFETCH(QString, message);
    const Number_key_ruling ruling =
        Filter_number_key(text, selection_start, selection_length, caret, key, fee ? BOOK_FEE_LIMIT : BOOK_NUMBER_LIMIT);
    QCOMPARE(ruling.accepted, accepted);
    QCOMPARE(ruling.beep, beep);
    // No verdict is read as an empty text, which equals the empty message of the rows that expect
    // none.
    QCOMPARE(ruling.verdict ? ruling.verdict->prompt : QString(), message);
    if (ruling.verdict)
        QCOMPARE(ruling.verdict->title, QString("Error"));
}

// The mask has one character for each of the twelve fields, in list order: 1 where the field
// changed, 0 where it did not.
void BookEntryTest::editMask_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("mask");
    // The texts are as the form shows them, so the period is 02M14D. The book number is not among
    // them.
    const QStringList book = {"Tides", "Phiri", "02/03/2000", "150", "02M14D", "1",
                              "Fiction", "823", "0-14", "Penguin", "(none)", "(none)"};
    QTest::newRow("nothing changed") << book << book << "000000000000";
    QStringList title_case = book;
    title_case[0] = "TIDES";
    // The comparison respects letter case: Tides against TIDES counts as a change.
    QTest::newRow("title's letter case") << book << title_case << "100000000000";
    QStringList blanks = book;
    blanks[1] = "  Phiri ";
    // Blanks at either end do not count, so an entry that differs only in them is logged as
    // unchanged.
    QTest::newRow("blanks at the ends") << book << blanks << "000000000000";
    QStringList loanable_and_remark = book;
    loanable_and_remark[5] = "0";
    loanable_and_remark[11] = "Signed";
    // Items 5 and 11, counted from 0, differ, so the sixth and the twelfth characters are 1.
    QTest::newRow("loanable and remark") << book << loanable_and_remark << "000001000001";
}

void BookEntryTest::editMask()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, mask);
    QCOMPARE(Build_book_edit_mask(before, after), mask);
}

// A number is taken if either table holds it. With 1, 2 and 4 registered and 3 deregistered there
// is no gap, so the answer is 5.
void BookEntryTest::lowestFreeNumber_data()
{
    QTest::addColumn<QList<int>>("registered");
    QTest::addColumn<QList<int>>("deregistered");
    QTest::addColumn<int>("free");
    QTest::newRow("1, 2, 4 registered and 3 deregistered") << QList<int>{1, 2, 4} << QList<int>{3} << 5;
    QTest::newRow("empty catalogue") << QList<int>{} << QList<int>{} << 1;
    QTest::newRow("a gap at the start") << QList<int>{2, 3} << QList<int>{} << 1;
    QTest::newRow("a gap between deregistered books") << QList<int>{1} << QList<int>{2, 4} << 3;
    // The second 1 must neither be taken for a gap nor end the search: after 1, 1, 2 the next free
    // number is 3.
    QTest::newRow("a number held twice") << QList<int>{1, 1, 2} << QList<int>{} << 3;
}

void BookEntryTest::lowestFreeNumber()
{
    QFETCH(QList<int>, registered);
    QFETCH(QList<int>, deregistered);
    QFETCH(int, free);
    for (int number : registered)
        fixture_->Add_book(number);
    for (int number : deregistered)
        fixture_->Add_deregistered_book(number);
    // Compared as an optional, so a search that finds nothing fails instead of being read as a
    // number.
    QCOMPARE(Lowest_free_book_number(), std::optional<std::int32_t>(free));
}

// Checks the stored row, its single log row and the state of the shared recordset after a
// successful add.
void BookEntryTest::newBookIsStoredWithOneLogRow()
{
    fixture_->Add_book(3, QStringLiteral("Atlas"));
    // Set to something other than the number index, so that the check further down can tell
    // whether the add leaves the recordset on the user's chosen order.
    strCurrent_index = schema::books::TITLE_INDEX;
    const Book_entry entry = Sample_entry(8);
    std::optional<ui::Verdict> refusal;
    // The trap returns only whether the step ran to its end; a refusal is carried out through the
    // captured variable. Both have to be checked.
    QVERIFY(ui::TrapWriting([&] { refusal = Add_book_record(entry); }));
    QVERIFY(!refusal);

    const QVariantMap expected = Stored_fields(entry);
    // Rows come in book number order, so book 8 stands at position 1, behind book 3.
    QCOMPARE(Texts_of(fixture_->Books().at(1), expected), Texts_of(expected, expected));
    const QList<QVariantMap> log = fixture_->Books_log();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].value(schema::books_log::TYPE).toInt(), int(LOG_NEW_BOOK));
    QCOMPARE(Texts_of(log[0], expected), Texts_of(expected, expected));
    // The mask and the reason have no meaning for a new book and must be null, not empty texts.
    QVERIFY(log[0].value(schema::books_log::EDITED).isNull());
    QVERIFY(log[0].value(schema::books_log::REASON).isNull());
    QCOMPARE(rsBooks.Index(), schema::books::TITLE_INDEX);
    // The recordset must stand on the new book, so the form shows what was just added.
    QCOMPARE(rsBooks[schema::books::BOOK_NUMBER].Value().toInt(), 8);
}

void BookEntryTest::takenNumbersAreRefused_data()
{
    QTest::addColumn<bool>("deregistered");
    QTest::addColumn<QString>("message");
    QTest::newRow("registered") << false << "This book number has already been allocated to another book";
    QTest::newRow("deregistered") << true << "A deregistered book with the same number already exists";
}

void BookEntryTest::takenNumbersAreRefused()
{
    QFETCH(bool, deregistered);
    QFETCH(QString, message);
    if (deregistered)
        fixture_->Add_deregistered_book(6);
    else
        fixture_->Add_book(6);
    std::optional<ui::Verdict> refusal;
    // A refusal is an answer and not an error, so the trap still reports success.
    QVERIFY(ui::TrapWriting([&] { refusal = Add_book_record(Sample_entry(6)); }));
    QVERIFY(refusal);
    QCOMPARE(refusal->prompt, message);
    QCOMPARE(refusal->title, QString("Error"));
    // Nothing may be added: the books table keeps its one book, or stays empty when the number was
    // held by a deregistered one.
    QCOMPARE(fixture_->Books().size(), deregistered ? 0 : 1);
    QVERIFY(fixture_->Books_log().isEmpty());
}

void BookEntryTest::changedBookIsLoggedWithItsMask()
{
    fixture_->Add_book(4);
    Book_entry entry = Sample_entry(4);
    std::optional<ui::Verdict> refusal;
    // The mask is supplied by the caller, not worked out from the rows, and must reach the log
    // unchanged.
    QVERIFY(ui::TrapWriting([&] { refusal = Update_book_record(entry, QStringLiteral("110000000001")); }));
    QVERIFY(!refusal);
    const QVariantMap expected = Stored_fields(entry);
    // One row still, so the book was changed in place and not added a second time.
    QCOMPARE(fixture_->Books().size(), 1);
    QCOMPARE(Texts_of(fixture_->Books().at(0), expected), Texts_of(expected, expected));
    const QVariantMap row = fixture_->Books_log().constFirst();
    QCOMPARE(row.value(schema::books_log::TYPE).toInt(), int(LOG_EDIT_BOOK));
    QCOMPARE(row.value(schema::books_log::EDITED).toString(), QString("110000000001"));
}

// Removed at another station while it was edited: nothing is written, and the form is back on a record that
// exists (the first, since the one of the edit's bookmark is the one gone).
void BookEntryTest::bookGoneElsewhereIsNotChanged()
{
    fixture_->Add_book(2);
    fixture_->Add_book(5);
    rsBooks.SetIndex(schema::books::BOOK_NUMBER_INDEX);
    // In number order the last record is book 5; its bookmark is kept as the form would keep it
    // when an edit begins.
    rsBooks.MoveLast();
    strEdit_bookmark = rsBooks.Bookmark();
    // Deleting by a statement on the database goes past rsBooks, as a removal at another station
    // would.
    dbMain.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = 5"));
    std::optional<ui::Verdict> refusal;
    QVERIFY(ui::TrapWriting([&] { refusal = Update_book_record(Sample_entry(5), QString(12, '0')); }));
    QVERIFY(refusal);
    QCOMPARE(refusal->prompt, QString("Cannot determine current record. "));
    QCOMPARE(refusal->title, QString("Sytem Error"));
    QVERIFY(fixture_->Books_log().isEmpty());
    QCOMPARE(rsBooks[schema::books::BOOK_NUMBER].Value().toInt(), 2);
}

// The Books Log cannot take the row: the error box's Cancel leaves neither the book nor a pending add.
void BookEntryTest::failedLogRowStoresNoBook()
{
    // The answer is queued beforehand, because the box opens inside the trapped call.
    fixture_->Boxes().Answer(ui::vbCancel);
    // With its recordset closed the log write raises an error, while the books table itself can
    // still be written.
    rsBooks_log.Close();
    QVERIFY(!ui::TrapWriting([&] { Add_book_record(Sample_entry(1)); }));
    // Opened again so that the shared recordset is usable once more for whatever follows.
    rsBooks_log = dbTransactions.OpenRecordset(schema::books_log::TABLE);
    QCOMPARE(fixture_->Boxes().Last().title, QString("Error"));
    QVERIFY(fixture_->Books().isEmpty());
    QVERIFY(fixture_->Books_log().isEmpty());
    // Asked of the shared recordset as well as of the fresh reading above, so an add left pending
    // there would not go unnoticed.
    QCOMPARE(rsBooks.RecordCount(), 0L);
}

QTEST_MAIN(BookEntryTest)
#include "tst_book_entry.moc"
