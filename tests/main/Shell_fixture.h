// Test fixture of the main program's shell: a new installation (Test_installation.h), left closed as the program
// finds it at its start, with message boxes scripted and the end of the program turned into os::ProgramEnded for
// as long as the fixture lives. The shared state that a start-up opened is closed with the fixture.
#pragma once

#include "Program_ending.h"
#include "Test_installation.h"

#include "platform/ui/message_box.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace sheld::testing {

class Shell_fixture {
public:
    Shell_fixture();
    ~Shell_fixture();

    const Installation& Files() const { return installation_; }

    // Settings rows changed (or added), as (key, value).
    void Set_settings(const QList<QPair<QString, QString>>& settings);
    // Gives user 2 or 3 a name, a password and, unless empty, a rights row.
    void Add_user(int number, const QString& name, const QString& password, const QString& rights);
    // Writes the settings file anew with only these lines ("key=value").
    void Write_settings_file(const QStringList& lines);

    ui::testing::ScriptedBoxes& Boxes() { return *boxes_; }

private:
    QTemporaryDir folder_;
    Installation installation_;
    std::optional<ui::testing::ScriptedBoxes> boxes_;
};

// The `Time out` of each row of the user's log, in session order (an invalid value while a session is open);
// opens the transactions database again when the program has closed it.
QList<QVariant> Session_times_out(const Installation& installation);

} // namespace sheld::testing
