/*
 * Runs the embedded-string search on small and large test databases and checks what it leaves
 * behind. A pass copies the matching subscribers or books into the working database's Search table
 * while a progress bar moves, then opens the results window or says that nothing matched. Most
 * tests start a pass, turn the event loop until its window has closed, and read that table. The
 * later ones hook the bar's valueChanged signal to click, type or cancel in the middle of a pass.
 * The working database, its recordset and the results window are global, so they are closed after
 * each test before the fixture goes.
 */
#include "main/substring_search/frmEmbedded_search.h"

#include "Circulation_fixture.h"
#include "File_bytes.h"
#include "Schema_names.h"
#include "Settings_file.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/desks/borrow/frmBorrow.h"
#include "main/search/frmSearch.h"
#include "main/search/frmSearch_results.h"

#include "platform/dao/file_lock.h"
#include "platform/dao/same_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

using namespace sheld;
using testing::Circulation_fixture;
using testing::Days_from_today;

namespace {

// Positions in the list of searchable fields: 0 to 3 are of subscribers, 4 to 6 of books. Start()
// takes them as its field position and one test sets cboSearch_on by them, so they must keep the
// order of that list.
constexpr int SUBSCRIBER_ID = 0;
constexpr int SURNAME = 1;
constexpr int INITIALS = 2;
constexpr int SUBSCRIBER_TITLE = 3;
constexpr int BOOK_NUMBER = 4;
constexpr int BOOK_AUTHOR = 5;
constexpr int BOOK_TITLE = 6;

// Points the settings file's working database at another path.
void Set_settings_path(const QString& key, const QString& path)
{
    QFile file(Settings_file_path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Split and joined at the same CR LF, so the lines that are not replaced come out as they
    // were.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    file.close();
    // Every line that begins with the key, in any case, is replaced whole. A key that no line
    // begins with changes nothing.
    for (QString& line : lines)
        if (line.startsWith(key, Qt::CaseInsensitive))
            line = key + QStringLiteral("=") + path;
    // Truncated, since a shorter path would otherwise leave the end of the old text behind.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
}

void Set_working_path(const QString& path)
{
    Set_settings_path(QStringLiteral("Working_path"), path);
}

// The tested key of every row of the working database's Search table, in its order.
QStringList Rows_of_search(const QString& key_field)
{
    QStringList keys;
    dao::Recordset search = dbWorking.OpenRecordset(schema::working::SEARCH);
    for (; !search.Eof(); search.MoveNext())   // opened on its first row, if any
        keys << search[key_field].Value().toString();
    search.Close();
    return keys;
}

// A click as the window system delivers it, at the next turn of the events.
void Post_click(QWidget* button)
{
    const QPointF centre = QRectF(button->rect()).center();
    // Posted and not sent: the event loop delivers the pair later, so a running pass can take it
    // or hold it back as it would a real click. The buttons argument is the state after the event,
    // hence left on the press and none on the release. Qt owns and deletes posted events.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(button, new QMouseEvent(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                             : Qt::NoButton,
                                                            Qt::NoModifier));
}

// Keys typed as the window system delivers them, at the next turns of the events: to the box that has the focus
// as they are typed, which is `box` as long as a command key is not taken. A CR is Enter.
void Post_typing(QWidget* box, const QString& text)
{
    for (const QChar character : text) {
        // A digit counts from Key_0 and a letter from Key_A, so '7' gives Key_7 and 'c' gives
        // Key_C. The text may hold only digits, the letters A to Z and CR; another character would
        // get a key code that means nothing.
        const int key = character == u'\r' ? Qt::Key_Return
                        : character.isDigit() ? Qt::Key_0 + character.digitValue()
                                              : Qt::Key_A + (character.toUpper().unicode() - u'A');
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(box, new QKeyEvent(type, key, Qt::NoModifier, QString(character)));
    }
}

// The highest value the progress bar showed in a paint while a pass ran.
class Bar_paints : public QObject {
public:
    explicit Bar_paints(QProgressBar* bar) : bar_(bar) { bar->installEventFilter(this); }
    int highest_value = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The value alone would only show that the bar was set. Taking it at a paint event shows
        // that the window was drawn during the pass, before its end.
        if (event->type() == QEvent::Paint && frmEmbedded_search::Pass_running())
            highest_value = std::max(highest_value, bar_->value());
        // False lets the event go on to the bar, which then paints as usual.
        return false;
    }

private:
    QProgressBar* bar_;
};

// The forms' activations as they reach them, each with whether a pass was running then.
class Activations : public QObject {
public:
    // A filter on the application sees the events of every window, so forms need not be named
    // beforehand, nor exist yet.
    Activations() { QCoreApplication::instance()->installEventFilter(this); }
    QStringList during_a_pass;
    QStringList after_it;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast leaves out activation events that reach anything other than a form.
        if (event->type() == QEvent::WindowActivate && qobject_cast<ui::Form*>(watched) != nullptr)
            (frmEmbedded_search::Pass_running() ? during_a_pass : after_it) << watched->objectName();
        return false;
    }
};

}  // namespace

// Each test gets a new fixture and a search window of its own, and makes another window where it
// searches a second time. The last test uses the program's shared search windows instead, because
// it starts the pass from frmSearch.
class SubstringSearchTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchKeepsExactlyTheMatchingRows_data();
    void searchKeepsExactlyTheMatchingRows();
    void bookRowsCarryTheirLoanAndRequest();
    void noMatchShowsMatchNotFound_data();
    void noMatchShowsMatchNotFound();
    void workingPathWithAnApostropheWorks();
    void workingPathOfTheMainDatabaseIsRefused();
    void workingPathOfTheTransactionsDatabaseNamedSinceTheStartIsRefused();
    void workingFileInUseIsLeftAlone();
    void cancelStopsThePassAndShowsNothing();
    void passStaysResponsiveAndCancelStopsItMidway();
    void typingIntoAnotherWindowIsTakenDuringThePass();
    void keysTypedIntoADeskDuringThePassArriveInOrder_data();
    void keysTypedIntoADeskDuringThePassArriveInOrder();
    void windowsClickedDuringThePassTakeItAfterIt();

private:
    void Add_register_and_catalogue();
    // Books 1 to `count`, each titled "Tide <number>".
    void Add_tides(int count);
    // Runs a search in a window of its own until the window has closed itself.
    void Search(const QString& text, int field_position);

    std::optional<Circulation_fixture> fixture_;
    std::optional<frmEmbedded_search> window_;
};

void SubstringSearchTest::init()
{
    fixture_.emplace();
    window_.emplace();
}

void SubstringSearchTest::cleanup()
{
    // From the top down: first the windows, then the recordset and the database they read, and the
    // fixture last, since the files underneath are its own.
    window_.reset();
    Search_results_window().Unload();
    rsSearch_results.Close();
    dbWorking.Close();
    fixture_.reset();
}

void SubstringSearchTest::Add_register_and_catalogue()
{
    fixture_->Add_subscriber(QStringLiteral("00001ABC"), QStringLiteral("Mr"), QStringLiteral("K"),
                             QStringLiteral("Abbot"));
    fixture_->Add_subscriber(QStringLiteral("00002ABC"), QStringLiteral("Ms"), QStringLiteral("JM"),
                             QStringLiteral("Cabot"));
    fixture_->Add_subscriber(QStringLiteral("00003XYZ"), QStringLiteral("Dr"), QStringLiteral("T"), QStringLiteral("Jab"));
    fixture_->Add_subscriber(QStringLiteral("00012XYZ"), QStringLiteral("Mrs"), QStringLiteral("K"),
                             QStringLiteral("Smith"));
    // A subscriber whose initials hold no value: the search reads them as the empty text.
    dao::Recordset subscribers = dbMain.OpenRecordset(schema::subscribers::TABLE);
    // Seek looks a value up in the current index, so the index has to be set first. Edit must then
    // come before the new value and Update after it, or the row would not change.
    subscribers.SetIndex(schema::subscribers::SUBSCRIBER_ID_INDEX);
    subscribers.Seek(QStringLiteral("="), QStringLiteral("00012XYZ"));
    subscribers.Edit();
    subscribers[schema::subscribers::INITIALS].SetValue(QVariant());
    subscribers.Update();
    subscribers.Close();

    // The numbers are not added in ascending order. A search for "tide" is expected to give 12,
    // 112, 13, so the rows are kept in the order they were added, not sorted by number.
    fixture_->Add_book(12, QStringLiteral("Tides"), QStringLiteral("Phiri"));
    fixture_->Add_book(112, QStringLiteral("Low tide"), QStringLiteral("Mwale"));
    fixture_->Add_book(1200, QStringLiteral("Rivers"), QStringLiteral("Phiri"));
    fixture_->Add_book(13, QStringLiteral("Stolen Tide"), QStringLiteral("Banda"));
}

void SubstringSearchTest::Add_tides(int count)
{
    dao::Recordset books = dbMain.OpenRecordset(schema::books::TABLE);
    // One transaction around the whole loop, so that thousands of rows are committed once and not
    // one by one.
    wsDefault->BeginTrans();
    for (int number = 1; number <= count; ++number)
        testing::Add_row(books, testing::Book_fields(number, QStringLiteral("Tide ") + QString::number(number),
                                                     QStringLiteral("Phiri"), 0, true, QStringLiteral("0000")));
    wsDefault->CommitTrans();
    books.Close();
}

void SubstringSearchTest::Search(const QString& text, int field_position)
{
    // Start() only tells whether the search was accepted; the end is awaited by turning the event
    // loop. A search that stops at an error box answered Cancel leaves its window open, so the
    // tests of those cases call Start() themselves and wait for the box.
    QVERIFY(window_->Start(text, field_position));
    QTRY_VERIFY(!window_->IsLoaded());
}

void SubstringSearchTest::searchKeepsExactlyTheMatchingRows_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("rows");

    const QString subscriber = QStringLiteral("Subscriber");
    const QString book = QStringLiteral("Book");
    QTest::newRow("surname, lower case") << SURNAME << "ab" << subscriber
                                         << QStringList{"00001ABC", "00002ABC", "00003XYZ"};
    QTest::newRow("surname, upper case") << SURNAME << "AB" << subscriber
                                         << QStringList{"00001ABC", "00002ABC", "00003XYZ"};
    QTest::newRow("subscriber ID") << SUBSCRIBER_ID << "xyz" << subscriber << QStringList{"00003XYZ", "00012XYZ"};
    // "mr" is in Mr and Mrs but not in Ms or Dr.
    QTest::newRow("subscriber title") << SUBSCRIBER_TITLE << "mr" << subscriber
                                      << QStringList{"00001ABC", "00012XYZ"};
    // 00012XYZ has no initials at all, yet the empty text must find it like the others.
    QTest::newRow("initials, empty text finds a row without them") << INITIALS << "" << subscriber
                                                                   << QStringList{"00001ABC", "00002ABC", "00003XYZ",
                                                                                  "00012XYZ"};
    // 00012XYZ was added with the initial K too, but lost it in the set-up, so only one row is
    // left.
    QTest::newRow("initials") << INITIALS << "k" << subscriber << QStringList{"00001ABC"};
    // The number is searched as its digits: 12 stands in 12, 112 and 1200, but not in 13.
    QTest::newRow("book number as digits") << BOOK_NUMBER << "12" << book << QStringList{"12", "112", "1200"};
    QTest::newRow("book author") << BOOK_AUTHOR << "PHIRI" << book << QStringList{"12", "1200"};
    QTest::newRow("book title") << BOOK_TITLE << "tide" << book << QStringList{"12", "112", "13"};
}

void SubstringSearchTest::searchKeepsExactlyTheMatchingRows()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QStringList, rows);
    Add_register_and_catalogue();

    Search(text, field);

    QVERIFY(fixture_->Boxes().Shown().isEmpty());
    // Compared as files, so that two spellings of one path count as equal.
    QVERIFY(dao::IsSameFile(dbWorking.Name(), fixture_->Files().working_database));
    const QString& key =
        kind == QLatin1String("Book") ? schema::books::BOOK_NUMBER : schema::subscribers::SUBSCRIBER_ID;
    // The list is compared in order and length, so a missing, extra or doubled row fails as much
    // as a wrong one.
    QCOMPARE(Rows_of_search(key), rows);
    // The window has closed itself, but the object still lives in window_, so its bar can be read.
    QCOMPARE(window_->pbrSearch->value(), 100);
    frmSearch_results& results = Search_results_window();
    QVERIFY(results.isVisible());
    QCOMPARE(results.Tag(), kind);
    QVERIFY(results.Results_text().startsWith(QStringLiteral("Match  1 of  %1\r\n").arg(rows.size())));
}

void SubstringSearchTest::bookRowsCarryTheirLoanAndRequest()
{
    Add_register_and_catalogue();
    fixture_->Add_loan(12, QStringLiteral("00001ABC"), Days_from_today(-3), Days_from_today(11));
    fixture_->Add_request(12, QStringLiteral("00002ABC"), Days_from_today(-1), Days_from_today(6));

    // "tides" is in the title of book 12 alone; "Low tide" and "Stolen Tide" lack the s. That is
    // why the end is expected right after the first row below.
    Search(QStringLiteral("tides"), BOOK_TITLE);

    dao::Recordset search = dbWorking.OpenRecordset(schema::working::SEARCH);
    search.MoveFirst();
    QCOMPARE(search[schema::books::BOOK_NUMBER].Value().toInt(), 12);
    QCOMPARE(search[schema::books::BOOK_AUTHOR].Value().toString(), QStringLiteral("Phiri"));
    QCOMPARE(search[QStringLiteral("Out to")].Value().toString(), QStringLiteral("00001ABC"));
    QCOMPARE(search[schema::books_borrowed::DATE_BORROWED].Value().toDateTime(), Days_from_today(-3));
    QCOMPARE(search[schema::books_borrowed::DATE_DUE].Value().toDateTime(), Days_from_today(11));
    QCOMPARE(search[QStringLiteral("Requested by")].Value().toString(), QStringLiteral("00002ABC"));
    QCOMPARE(search[schema::books_requested::DATE_REQUESTED].Value().toDateTime(), Days_from_today(-1));
    QCOMPARE(search[schema::books_requested::EXPIRY_DATE].Value().toDateTime(), Days_from_today(6));
    search.MoveNext();
    QVERIFY(search.Eof());
    search.Close();
}

void SubstringSearchTest::noMatchShowsMatchNotFound_data()
{
    QTest::addColumn<bool>("with_rows");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // A table without rows leaves the bar at 0; a pass that read every row and kept none ends at
    // 100.
    QTest::addColumn<int>("progress");

    // The empty text matches any value, but here there is no value to match.
    QTest::newRow("empty catalogue, empty text") << false << BOOK_TITLE << "" << 0;
    QTest::newRow("empty register") << false << SURNAME << "ab" << 0;
    QTest::newRow("text longer than every value") << true << BOOK_TITLE << "Stolen Tides of the North" << 100;
    // " Jab" has four characters and "Jab" three, so the blank in front is enough to lose the
    // match.
    QTest::newRow("leading blank makes the text longer than the value") << true << SURNAME << " Jab" << 100;
}

void SubstringSearchTest::noMatchShowsMatchNotFound()
{
    QFETCH(bool, with_rows);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(int, progress);
    if (with_rows)
        Add_register_and_catalogue();

    Search(text, field);

    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    const ui::testing::ShownBox& box = fixture_->Boxes().Last();
    QCOMPARE(box.title, QStringLiteral("Embedded Search"));
    QCOMPARE(box.prompt, QStringLiteral("Match not found"));
    QCOMPARE(box.icon, ui::vbExclamation);
    QCOMPARE(box.buttons, ui::vbOKOnly);
    // The box waits for the user as long as it likes, and an open transaction would keep its locks
    // for just as long.
    QVERIFY(!box.inTransaction);
    QCOMPARE(window_->pbrSearch->value(), progress);
    QVERIFY(!Search_results_window().isVisible());
    // The Search table is there even without a match, only empty. The key field does not matter,
    // as it is read only from rows.
    QCOMPARE(Rows_of_search(schema::books::BOOK_NUMBER), QStringList());
}

void SubstringSearchTest::workingPathWithAnApostropheWorks()
{
    // An apostrophe would end a quoted name early wherever the path was put into a statement as it
    // stands.
    const QString path = QFileInfo(fixture_->Files().main_database).dir().filePath(QStringLiteral("O'Brien's work.db"));
    Set_working_path(path);
    Add_register_and_catalogue();

    Search(QStringLiteral("phiri"), BOOK_AUTHOR);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(dao::IsSameFile(dbWorking.Name(), path));
    QCOMPARE(Rows_of_search(schema::books::BOOK_NUMBER), (QStringList{"12", "1200"}));

    // The next pass makes the file anew: only its own matches are left.
    window_.emplace();
    Search(QStringLiteral("low"), BOOK_TITLE);
    QCOMPARE(Rows_of_search(schema::books::BOOK_NUMBER), QStringList{"112"});
    // Sixteen characters take in the CR LF, so a total of 1 cannot be mistaken for the start of
    // 12.
    QCOMPARE(Search_results_window().Results_text().left(16), QStringLiteral("Match  1 of  1\r\n"));
}

void SubstringSearchTest::workingPathOfTheMainDatabaseIsRefused()
{
    // Another spelling of the main database's path: the same file all the same.
    const QFileInfo main_file(fixture_->Files().main_database);
    // The "./" makes the text of the path differ, so comparing strings would miss that this is the
    // main database.
    Set_working_path(main_file.dir().filePath(QStringLiteral("./")) + main_file.fileName());
    Add_register_and_catalogue();
    const qint64 size_before = main_file.size();
    // The answer is laid ready before the start, because the box comes up in the middle of the
    // pass and must find it there.
    fixture_->Boxes().Answer(ui::vbCancel);

    QVERIFY(window_->Start(QStringLiteral("tide"), BOOK_TITLE));
    QTRY_COMPARE(fixture_->Boxes().Shown().size(), 1);

    const ui::testing::ShownBox& box = fixture_->Boxes().Last();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QVERIFY2(box.prompt.contains(QStringLiteral("will not delete")), qPrintable(box.prompt));
    QCOMPARE(box.buttons, ui::vbRetryCancel);
    // Cancel leaves the window open and idle; the main database is as it was.
    QVERIFY(window_->IsLoaded());
    QVERIFY(!frmEmbedded_search::Pass_running());
    QVERIFY(!Search_results_window().isVisible());
    QVERIFY(QFileInfo::exists(main_file.filePath()));
    // A new QFileInfo, since main_file keeps the size it has already read and would compare that
    // with itself.
    QCOMPARE(QFileInfo(main_file.filePath()).size(), size_before);
    QVERIFY(dbMain.IsOpen());
    // The four books of the set-up are all still there.
    QCOMPARE(dbMain.OpenRecordset(schema::books::TABLE).RecordCount(), 4L);
    QVERIFY(!dbWorking.IsOpen());
}

// A restore since the program started left the settings file naming the working path as the transactions
// database: the search leaves that database alone, although it is not the one open here.
void SubstringSearchTest::workingPathOfTheTransactionsDatabaseNamedSinceTheStartIsRefused()
{
    Add_register_and_catalogue();
    const QString restored = fixture_->Files().working_database;
    // QFile::copy does not overwrite, so its success also shows that no working database was there
    // before.
    QVERIFY(QFile::copy(fixture_->Files().transactions_database, restored));
    Set_settings_path(QStringLiteral("Logscope_db_path"), restored);
    const QByteArray before = sheld::testing::Saved_bytes(restored);
    fixture_->Boxes().Answer(ui::vbCancel);

    QVERIFY(window_->Start(QStringLiteral("tide"), BOOK_TITLE));
    QTRY_COMPARE(fixture_->Boxes().Shown().size(), 1);
    QVERIFY2(fixture_->Boxes().Last().prompt.contains(QStringLiteral("will not delete")),
             qPrintable(fixture_->Boxes().Last().prompt));
    // The bytes are compared, not only the size: a refused search may not write to the file at
    // all.
    QCOMPARE(sheld::testing::Saved_bytes(restored), before);
    QVERIFY(!dbWorking.IsOpen());
}

void SubstringSearchTest::workingFileInUseIsLeftAlone()
{
    Add_register_and_catalogue();
    // The first search makes the working database and leaves in it the rows that have to survive
    // the second.
    Search(QStringLiteral("tide"), BOOK_TITLE);
    // The program's own hold on the file is given up first, so that the lock taken below is the
    // one reason for the refusal.
    Search_results_window().Unload();
    rsSearch_results.Close();
    dbWorking.Close();
    // Another program has the working database open.
    const QString path = fixture_->Files().working_database;
    // A shared lock is enough to keep the search off. It is held until the test ends, so also
    // while the rows are read back.
    const dao::FileLock other_program = dao::FileLock::Acquire(path, dao::FileLock::Mode::Shared);
    fixture_->Boxes().Answer(ui::vbCancel);

    window_.emplace();
    QVERIFY(window_->Start(QStringLiteral("phiri"), BOOK_AUTHOR));
    QTRY_COMPARE(fixture_->Boxes().Shown().size(), 1);

    QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Error"));
    QVERIFY2(fixture_->Boxes().Last().prompt.contains(QStringLiteral("in use")),
             qPrintable(fixture_->Boxes().Last().prompt));
    QVERIFY(window_->IsLoaded());
    QVERIFY(!Search_results_window().isVisible());
    // The file keeps the last search's rows.
    dbWorking = wsDefault->OpenDatabase(path);
    // These are the matches for "tide". Had the second search touched the file, they would be the
    // books of Phiri, 12 and 1200.
    QCOMPARE(Rows_of_search(schema::books::BOOK_NUMBER), (QStringList{"12", "112", "13"}));
}

void SubstringSearchTest::cancelStopsThePassAndShowsNothing()
{
    Add_register_and_catalogue();
    bool second_start_refused = false;
    // The first move of the bar is a moment at which a pass is surely running. The flag lets the
    // handler do its work just once.
    connect(window_->pbrSearch, &QProgressBar::valueChanged, this, [&] {
        if (second_start_refused)
            return;
        second_start_refused = !window_->Start(QStringLiteral("x"), SURNAME);
        // Queued, so that Cancel is pressed after the bar's signal has been dealt with and not
        // from inside it.
        QMetaObject::invokeMethod(window_->cmdCancel, &QPushButton::click, Qt::QueuedConnection);
    });

    Search(QStringLiteral("tide"), BOOK_TITLE);

    QVERIFY(second_start_refused);
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
    QVERIFY(!Search_results_window().isVisible());
    QVERIFY(!frmEmbedded_search::Pass_running());
}


// A pass over a catalogue of some thousands of books: the bar is painted as it moves, a Cancel clicked in the
// middle stops the copy there and nothing is shown, and a click on a button of another window waits for the end
// of the pass, when it is taken.
void SubstringSearchTest::passStaysResponsiveAndCancelStopsItMidway()
{
    constexpr int BOOKS = 5000;
    Add_tides(BOOKS);

    // A button without a parent is a window of its own, which makes it a stand-alone target
    // outside the search window.
    QPushButton other_window(QStringLiteral("Other"));
    int other_clicks = 0;
    int clicks_in_the_pass = 0;
    connect(&other_window, &QPushButton::clicked, this, [&] {
        ++other_clicks;
        clicks_in_the_pass += frmEmbedded_search::Pass_running() ? 1 : 0;
    });
    other_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other_window));
    const Bar_paints paints(window_->pbrSearch);
    bool clicked = false;
    // Acts at a tenth of the way, once. The click on the other window is posted before the one on
    // Cancel, so if it is taken later, that is because the pass held it and not because of its
    // place in the queue.
    connect(window_->pbrSearch, &QProgressBar::valueChanged, this, [&](int value) {
        if (clicked || value < 10)
            return;
        clicked = true;
        Post_click(&other_window);
        Post_click(window_->cmdCancel);
    });

    Search(QStringLiteral("tide"), BOOK_TITLE);

    QVERIFY(clicked);
    QCOMPARE(window_->lngRow_total, BOOKS);
    // Cancel was pressed at about 10 in 100, so stopping short of half the 5000 rows leaves room
    // for slow turns but not for a pass that runs on to its end.
    QVERIFY2(window_->lngRows_done < BOOKS / 2, qPrintable(QString::number(window_->lngRows_done)));
    QVERIFY(paints.highest_value >= 10);
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
    QVERIFY(!Search_results_window().isVisible());
    QVERIFY(!frmEmbedded_search::Pass_running());
    // The held click is delivered only when the events turn again, so it is waited for. The next
    // check shows that it did not come during the pass.
    QTRY_COMPARE(other_clicks, 1);
    QCOMPARE(clicks_in_the_pass, 0);
}

// What is typed into another window's text box while the bar moves lands there at once, not after the pass.
void SubstringSearchTest::typingIntoAnotherWindowIsTakenDuringThePass()
{
    Add_tides(5000);
    frmBorrow desk;
    desk.txtBooks->setFocus();
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    const QString id = QStringLiteral("00001ABC");
    bool typed = false;
    QString text_in_the_pass;
    // Types at 10 and reads the box at 60, with the pass still under way. Had the keys been held
    // to the end, the text read there would be empty.
    connect(window_->pbrSearch, &QProgressBar::valueChanged, this, [&](int value) {
        if (!typed && value >= 10) {
            typed = true;
            Post_typing(desk.txtSubscriberID, id);
        } else if (typed && value >= 60 && text_in_the_pass.isEmpty()) {
            text_in_the_pass = desk.txtSubscriberID->text();
        }
    });

    Search(QStringLiteral("tide"), BOOK_TITLE);

    QVERIFY(typed);
    QCOMPARE(text_in_the_pass, id);
    QCOMPARE(desk.txtSubscriberID->text(), id);
    QVERIFY(Search_results_window().isVisible());
    // All 5000 books are found, so the typing neither stopped the pass nor cost it a row.
    QCOMPARE(Search_results_window().Kept_result().Count(), 5000L);
}

void SubstringSearchTest::keysTypedIntoADeskDuringThePassArriveInOrder_data()
{
    QTest::addColumn<bool>("id_entered_first");
    QTest::addColumn<bool>("desk_clicked");
    QTest::addColumn<QString>("typed");

    // Each book number is followed by two Enters, and the next number comes directly after them.
    QTest::newRow("book numbers into the desk") << true << false << "2001\r\r7\r\r";
    QTest::newRow("book numbers after a click on the desk") << true << true << "2001\r\r7\r\r";
    QTest::newRow("the ID, then book numbers") << false << false << "00001ABC\r2001\r\r7\r\r";
}

// Keys typed into the Borrow desk while the bar moves, Enters among them: each Enter is taken before the keys
// typed after it, so the books typed are the books lent.
void SubstringSearchTest::keysTypedIntoADeskDuringThePassArriveInOrder()
{
    QFETCH(bool, id_entered_first);
    QFETCH(bool, desk_clicked);
    QFETCH(QString, typed);
    const QString id = QStringLiteral("00001ABC");
    fixture_->Set_setting(QStringLiteral("fixed borrowing limit"), QStringLiteral("5"));
    // The 14 days of this setting are the distance between the two dates of each loan expected
    // below.
    fixture_->Set_setting(QStringLiteral("fixed loan duration"), QStringLiteral("0014"));
    fixture_->Add_subscriber(id);
    Add_tides(5000);
    // Book 20017 is the trap: were the Enters taken after the digits, 2001 and 7 would run
    // together into the number of a book that exists, and the wrong book could be lent without an
    // error.
    fixture_->Add_book(20017);
    frmBorrow desk;
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    desk.activateWindow();
    QTRY_VERIFY(desk.isActiveWindow());
    desk.txtSubscriberID->setFocus();
    if (id_entered_first) {
        QTest::keyClicks(desk.txtSubscriberID, id);
        QTest::keyClick(desk.txtSubscriberID, Qt::Key_Return);
        // Enter on the ID must move the focus to the books box, because the keys typed later go to
        // whichever box of the desk has it.
        QCOMPARE(QApplication::focusWidget(), desk.txtBooks);
    }
    bool typed_in_the_pass = false;
    connect(window_->pbrSearch, &QProgressBar::valueChanged, this, [&](int value) {
        if (typed_in_the_pass || value < 10)
            return;
        typed_in_the_pass = true;
        if (desk_clicked) {
            desk.activateWindow();
            Post_click(desk.txtBooks);
        }
        // The keys go to the box that has the focus at this moment: the books box if the ID was
        // entered first, otherwise the ID box.
        Post_typing(desk.focusWidget(), typed);
    });

    // The empty text matches every title, so the pass goes through the whole catalogue and keeps
    // all of it.
    Search(QString(), BOOK_TITLE);

    QVERIFY(typed_in_the_pass);
    // Book 7 is listed first although 2001 was typed first: the loans are not read back in the
    // order of lending.
    const QList<testing::Loan_or_request_row> lent = {{id, 7, Days_from_today(0), Days_from_today(14)},
                                                      {id, 2001, Days_from_today(0), Days_from_today(14)}};
    QTRY_COMPARE(fixture_->Loans(), lent);
    // The desk must also have come to rest, with nothing pending and the box empty, before the log
    // rows are counted.
    QTRY_VERIFY(!desk.Item_pending() && desk.txtBooks->text().isEmpty());
    QCOMPARE(desk.txtSubscriberID->text(), id);
    QCOMPARE(fixture_->Main_log_rows().size(), 2);
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

// The Borrow desk, the search window and the results of an earlier search are open; an embedded-string search
// starts from the search window, and while the bar moves the user clicks the desk, then the search window's text
// box, then the results. A window's activation runs steps of its own on the databases, which the pass holds: each
// is taken once the pass is over, so no box comes up and the pass ends with its result.
void SubstringSearchTest::windowsClickedDuringThePassTakeItAfterIt()
{
    Add_tides(5000);
    frmBorrow desk;
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    frmSearch& search = Search_window();
    search.Show_window();
    QVERIFY(QTest::qWaitForWindowActive(&search));
    // The same positions as for Start(): this picks the book title in the list.
    search.cboSearch_on->setCurrentIndex(BOOK_TITLE);
    search.txtSearch_string->setText(QStringLiteral("Tide 7"));
    search.cmdSearch->click();
    frmSearch_results& results = Search_results_window();
    QVERIFY(QTest::qWaitForWindowActive(&results));
    // This first search takes "Tide 7" as more than a string inside the title; as an embedded
    // string it would also find Tide 70 and others.
    QCOMPARE(results.Kept_result().Count(), 1L);
    search.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&search));
    // With an empty text the embedded-string search finds all 5000 titles, so the new result
    // cannot be confused with the single row of the earlier one.
    search.txtSearch_string->clear();
    search.optEmbedded_string->setChecked(true);
    // Were a step to start inside the pass, its error box would be answered Cancel rather than Retry for ever.
    for (int box = 0; box < 5; ++box)
        fixture_->Boxes().Answer(ui::vbCancel);
    // Made only now, so that the activations of the preparation above are not recorded.
    const Activations activations;
    bool clicked = false;
    // The pass runs in the shared window that frmSearch opens, not in this test's window_, so the
    // hook goes on that one's bar.
    connect(Embedded_search_window().pbrSearch, &QProgressBar::valueChanged, this, [&](int value) {
        if (clicked || value < 10)
            return;
        clicked = true;
        desk.activateWindow();
        search.activateWindow();
        Post_click(search.txtSearch_string);
        results.activateWindow();
    });

    search.cmdSearch->click();
    QTRY_VERIFY(!Embedded_search_window().IsLoaded());

    QVERIFY(clicked);
    // value(0) gives an empty box when none was shown, so building the message does no harm in the
    // good case.
    QVERIFY2(fixture_->Boxes().Shown().isEmpty(), qPrintable(fixture_->Boxes().Shown().value(0).prompt));
    QTRY_VERIFY(activations.after_it.contains(QStringLiteral("frmSearch")));
    QStringList others_in_the_pass = activations.during_a_pass;
    // The pass's own window may well be activated while it runs; what counts is that no other form
    // was.
    others_in_the_pass.removeAll(QStringLiteral("frmEmbedded_search"));
    QCOMPARE(others_in_the_pass, QStringList());
    QCOMPARE(results.Kept_result().Count(), 5000L);
    QVERIFY(results.Results_text().startsWith(QStringLiteral("Match  1 of  5000\r\n")));
    // The shared search window outlives the test and cleanup() does not close it, so it is
    // unloaded here.
    search.Unload();
}

// A full widget application is needed, since the tests show windows, move the focus and wait for
// paints and activations.
QTEST_MAIN(SubstringSearchTest)
#include "tst_substring_search.moc"
