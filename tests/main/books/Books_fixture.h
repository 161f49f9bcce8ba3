// Test fixture of the book catalogue: the circulation fixture's installation (user 1, every right, scripted
// boxes, each trapped step one transaction) with readers of what the catalogue writes: the rows of Books Table,
// Deregistered Books and the Books Log, read afresh from the files.
#pragma once

#include "Circulation_fixture.h"

#include <QList>
#include <QVariantMap>

namespace sheld::testing {

class Books_fixture : public Circulation_fixture {
public:
    // Every row of the table, fields by name (as the schema spells them); in book number order, the Books Log in
    // the order written.
    static QList<QVariantMap> Books();
    static QList<QVariantMap> Deregistered_books();
    static QList<QVariantMap> Books_log();
    static QList<QVariantMap> Terminated_subscriptions();
    static QList<QVariantMap> Subscriber_log();
    static QList<QVariantMap> Subscribers();
};

}  // namespace sheld::testing
