/*
 * Builds a small SQLite database that translated Jet SQL can be run against, and reads results
 * back as plain strings. Query sends Jet text through Translate, which asks Qualify for the table
 * names, and hands the resulting SQLite text and placeholder names to Rows. Qualify looks its
 * names up through Rows too, so everything works on the one connection db_, open from constructor
 * to destructor.
 */
#include "jet_test_database.h"

#include "platform/dao/jet_functions.h"
#include "platform/dao/sql_identifier.h"
#include "platform/dao/text_collation.h"

#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

namespace {

// The rows mix upper and lower case: 's002' in the loans against 'S002' among the subscribers,
// 'anne' beside 'Anne'. Joins and groupings bring these together only under a case-insensitive
// collation. Loanable follows Jet's yes/no values, -1 for true and 0 for false.
const char* const kSchema = R"(
CREATE TABLE "Books table" ("Book number" INTEGER, "Book title" TEXT COLLATE SHELDTEXT,
    "Book author" TEXT COLLATE SHELDTEXT, "Loanable" INTEGER);
CREATE TABLE "Books borrowed table" ("Date borrowed" REAL, "Date due" REAL, "Book number" INTEGER,
    "Subscriber ID" TEXT COLLATE SHELDTEXT);
CREATE TABLE "Books requested table" ("Date requested" REAL, "Expiry Date" REAL, "Book number" INTEGER,
    "Subscriber ID" TEXT COLLATE SHELDTEXT);
CREATE TABLE "Subscriber table" ("Subscriber ID" TEXT COLLATE SHELDTEXT, "Surname" TEXT COLLATE SHELDTEXT,
    "Initials" TEXT COLLATE SHELDTEXT, "Subscriber title" TEXT COLLATE SHELDTEXT, "Expiry date" REAL);
CREATE TABLE "User's log" ("Session" INTEGER, "User name" TEXT COLLATE SHELDTEXT, "Area" INTEGER);
CREATE TABLE "Main log" ("Date" REAL, "Subscriber id" TEXT COLLATE SHELDTEXT, "Type" INTEGER,
    "Book number" INTEGER);

INSERT INTO "Books table" VALUES (1, 'Emma', 'Austen', -1), (2, 'Dune', 'Herbert', -1),
    (3, 'Ulysses', 'Joyce', 0), (4, 'Élan', 'Ørsted', -1);
-- 45992 is 1 Dec 2025, 46023 1 Jan 2026, 46082 1 Mar 2026, 46387 31 Dec 2026
INSERT INTO "Books borrowed table" VALUES (45992, 46023, 1, 'S001'), (46023, 46082, 2, 's002'),
    (46023, 46387, 4, 'S001');
INSERT INTO "Books requested table" VALUES (46000, 46030, 1, 'S002'), (46050, 46400, 3, 'S001');
INSERT INTO "Subscriber table" VALUES ('S001', 'Smith', 'J', 'Mr', 46000), ('S002', 'Smythe', 'A', 'Ms', 46500),
    ('S003', 'Ångström', 'B', 'Dr', 45000);
INSERT INTO "User's log" VALUES (1, 'Anne', 1), (2, 'anne', 4), (3, 'Bob', 8), (4, 'Anne', 8);
INSERT INTO "Main log" VALUES (46023, 'S001', 10, 1), (46024, 'S001', 20, 1), (46025, 'S002', 10, 2);
)";

}  // namespace

// The collation has to be registered before the schema runs, since CREATE TABLE names it and
// SQLite refuses an unknown one.
JetTestDatabase::JetTestDatabase()
{
    sqlite3_open(":memory:", &db_);
    dao::RegisterTextCollation(db_);
    dao::jet::RegisterFunctions(db_);
    Execute(QString::fromUtf8(kSchema));
}

JetTestDatabase::~JetTestDatabase()
{
    sqlite3_close(db_);
}

QString JetTestDatabase::Qualify(const QString& table) const
{
    // Returns the name as the schema spells it, so "books TABLE" becomes "main"."Books table".
    const QString found = Rows(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 "
                                              "COLLATE NOCASE"),
                               {QStringLiteral("t")}, {{QStringLiteral("t"), table}});
    return found.isEmpty() ? QString() : QString::fromUtf8(dao::QuoteIdentifier(QStringLiteral("main")) + '.' + dao::QuoteIdentifier(found));
}

dao::jet::Translation JetTestDatabase::Translate(const QString& jetSql) const
{
    return dao::jet::Translate(jetSql, [this](const QString& table) { return Qualify(table); });
}

QString JetTestDatabase::Rows(const QString& sql, const QStringList& placeholderNames,
                              const QVariantMap& values) const
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    // Placeholder i of the list is SQLite's parameter i + 1. A name missing from values gives an
    // invalid QVariant, which ends in the last branch and is bound as empty text, not as Null.
    // SQLITE_TRANSIENT makes SQLite copy the text, because the temporary UTF-8 buffer dies with
    // the call.
    for (int i = 0; i < placeholderNames.size(); ++i) {
        const QVariant value = values.value(placeholderNames[i]);
        if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        else if (value.typeId() == QMetaType::Double)
            sqlite3_bind_double(statement, i + 1, value.toDouble());
        else
            sqlite3_bind_text(statement, i + 1, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    QStringList rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList cells;
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            cells.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
        rows.append(cells.join(u'|'));
    }
    // Finalized before the throw, because sqlite3_close refuses a connection that still has
    // statements; the message of the failed step can still be read afterwards.
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db_));
    return rows.join(u';');
}

QString JetTestDatabase::Query(const QString& jetSql, const QVariantMap& values) const
{
    const dao::jet::Translation translation = Translate(jetSql);
    return Rows(translation.sql, translation.placeholderNames, values);
}

// Runs several statements in one call; when one fails, those before it stay done unless the text
// opened a transaction.
void JetTestDatabase::Execute(const QString& sql) const
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied first, as sqlite3_free releases the buffer that message points to.
        const std::string text = message;
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

int JetTestDatabase::RowCount(const QString& table) const
{
    return Rows(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
}
