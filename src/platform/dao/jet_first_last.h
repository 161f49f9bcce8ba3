#pragma once

#include "platform/dao/jet_functions.h"

#include <span>

struct sqlite3;

// The aggregates First and Last, which SQLite lacks.
namespace dao::jet {

std::span<const JetFunction> FirstAndLast();
void RegisterFirstAndLast(sqlite3* db);

}  // namespace dao::jet
