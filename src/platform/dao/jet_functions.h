#pragma once

#include <QString>

struct sqlite3;

// The Jet and runtime functions that statements may call, as SQLite functions of one connection.
namespace dao::jet {

// A function that a Jet name (Left, DateAdd, ...) is translated to.
struct JetFunction {
    const char* jetName;
    const char* sqliteName;
    int minArguments;
    int maxArguments;
};

// The SQLite function for a Jet function name (any case); nullptr for names passed through as written
// (Count, Sum, Avg, Min, Max, Abs, ...).
const JetFunction* FindFunction(const QString& jetName);

// Registers every translated function and the operators' helpers (jet_like, jet_concat, jet_add, jet_div,
// jet_intdiv, jet_mod, jet_pow, jet_datetext) on the connection.
void RegisterFunctions(sqlite3* db);

}  // namespace dao::jet
