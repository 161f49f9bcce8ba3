// Test fixture: new main and transactions databases in a temporary folder, the settings store and user's log
// open on them, message boxes scripted and the end of the program turned into an exception.
#pragma once

#include "Database_building_routines.h"
#include "Password_hash_testing.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Settings_store.h"
#include "Shared_databases.h"
#include "platform/os/program_end.h"
#include "platform/ui/message_box.h"

#include <QTemporaryDir>
#include <optional>

namespace sheld {

struct Store_fixture {
    QTemporaryDir folder;
    std::optional<ui::testing::ScriptedBoxes> boxes;

    void Open_new_main_database()
    {
        testing::Use_cheap_password_hashing(true);
        boxes.emplace();
        os::SetEndProgramHook(os::ThrowProgramEnded);
        Create_main_database(folder.filePath("main.db"));
        rsSetup = dbMain.OpenRecordset(schema::setup::TABLE);
    }

    void Open_new_databases()
    {
        Open_new_main_database();
        Create_transactions_database(folder.filePath("logs.db"));
        rsUsers_log = dbTransactions.OpenRecordset(schema::users_log::TABLE);
    }

    void Close()
    {
        rsSetup.Close();
        rsUsers_log.Close();
        dbMain.Close();
        dbTransactions.Close();
        boxes.reset();
    }
};

} // namespace sheld
