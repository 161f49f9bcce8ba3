// A new installation for tests and benchmarks, made with the set-up program's own procedures: both databases in
// a folder, the 21 initial settings rows, and a settings file of three lines in the system settings folder.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace sheld::testing {

inline const QString INSTALLATION_OWNER = QStringLiteral("Town Library");
inline const QString INSTALLATION_USER_1 = QStringLiteral("Ada");
inline const QString INSTALLATION_PASSWORD = QStringLiteral("Secret");
inline const QString INSTALLATION_ID_FORMAT = QStringLiteral("DDDDDLLL");

struct Installation {
    QString main_database;
    QString transactions_database;
    QString working_database;   // named in the settings file; not created, as at set-up
};

// Creates the installation in folder and replaces the settings file of the system settings folder (tests name
// their own with $SHELDARA_SYSTEM_DIR). dbMain and dbTransactions stay open and rsSetup is open on the store.
// Passwords are hashed at the cheapest cost. Errors reach the caller.
Installation Create_installation(const QString& folder);

// Closes the settings store and both databases.
void Close_installation();

// Gives a setting of the store open in rsSetup a new value, in place when its row exists, else in a new row.
void Set_setting(const QString& key, const QString& value);

// Opens the closed installation's settings store, gives each (key, value) its value and closes the store again.
void Set_settings(const Installation& installation, const QList<QPair<QString, QString>>& settings);

// Gives user 2 or 3 of the closed installation a name, a password (stored hashed) and, unless empty, a rights row.
void Add_user(const Installation& installation, int number, const QString& name, const QString& password,
              const QString& rights);

// The access rights row of a user who holds every right but the one given.
QString Rights_without(int right);

} // namespace sheld::testing
