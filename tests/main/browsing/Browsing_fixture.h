// A new installation with the main program's shared state open as its start-up opens it, message boxes scripted,
// and the few rows that the browsing tests need added through the shared recordsets.
#pragma once

#include "Shell_fixture.h"

#include <QDate>
#include <QString>

namespace sheld::testing {

class Browsing_fixture {
public:
    Browsing_fixture();
    ~Browsing_fixture();

    ui::testing::ScriptedBoxes& Boxes() { return shell_.Boxes(); }

    static void Add_subscriber(const QString& id, const QString& title, const QString& initials,
                               const QString& surname);
    static void Add_loan(const QString& subscriberId, qint32 bookNumber, const QDate& borrowed, const QDate& due);
    static void Add_request(const QString& subscriberId, qint32 bookNumber, const QDate& requested,
                            const QDate& expires);

private:
    Shell_fixture shell_;
};

}  // namespace sheld::testing
