/*
 * Refuses writes to one table by keeping a trigger in the database file from construction to
 * destruction. Each of the two statements runs through Execute on a connection opened for it
 * alone, so the trigger outlasts that connection and also meets writes made through others.
 */
#include "Refused_write.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace sheld::testing {

namespace {

void Execute(const QString& database_file, const QString& sql)
{
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(database_file).constData(), &db, SQLITE_OPEN_READWRITE,
                                       nullptr);
    char* error = nullptr;
    const int done = opened == SQLITE_OK ? sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error)
                                         : opened;
    // The text is copied before sqlite3_free and sqlite3_close, which end the life of the pointers
    // it comes from.
    const std::string message = error != nullptr ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    sqlite3_close(db);
    if (done != SQLITE_OK)
        throw std::runtime_error(message);
}

}  // namespace

Refused_write::Refused_write(const QString& database_file, const QString& table, Operation operation)
    : database_file_(database_file)
{
    // The trigger's name is fixed, so a second object on the same file throws here while the first
    // still lives. The quotes around %2 admit table names with blanks.
    Execute(database_file_, QStringLiteral("CREATE TRIGGER refused_write BEFORE %1 ON \"%2\" "
                                           "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")
                                .arg(operation == Insert ? QStringLiteral("INSERT") : QStringLiteral("DELETE"),
                                     table));
}

// The installation is a test's own and goes with it, so a trigger that could not be dropped harms nothing.
Refused_write::~Refused_write()
{
    try {
        Execute(database_file_, QStringLiteral("DROP TRIGGER refused_write"));
    } catch (const std::runtime_error&) {
    }
}

}  // namespace sheld::testing
