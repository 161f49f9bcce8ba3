#pragma once
// The database engine layer: a recordset-style API over SQLite.
#include "platform/dao/database.h"
#include "platform/dao/error.h"
#include "platform/dao/field.h"
#include "platform/dao/querydef.h"
#include "platform/dao/recordset.h"
#include "platform/dao/schema.h"
#include "platform/dao/workspace.h"
