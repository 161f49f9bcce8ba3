// Test fixture of the subscriber register: a new installation with the main program's shared state open, user 1
// logged in with every right, message boxes scripted; helpers add whole subscriptions and terminated ones, open
// the windows as the main window does (shown and activated) and read the Subscriber log back.
#pragma once

#include "Circulation_fixture.h"

#include "main/subscribers/frmSubscribers.h"
#include "main/subscribers/frmTerminated_subscriptions.h"

#include "platform/ui/common_dialog.h"

#include <QDateTime>
#include <QList>
#include <QVariantMap>
#include <memory>

namespace sheld::testing {

class Subscribers_fixture : public Circulation_fixture {
public:
    // A subscription with every field set: "(none)"-free texts, registered 1 March 2001, expiring 1 March 2002,
    // fee 150, limit 5, period 0115; `fields` replace any of them.
    static QVariantMap Subscriber_fields(const QString& id, const QVariantMap& fields = {});
    void Add_full_subscriber(const QString& id, const QVariantMap& fields = {});
    // A terminated subscription: the same fields, terminated 10 May 2002 for "Moved away", remark "(none)".
    void Add_terminated(const QString& id, const QVariantMap& fields = {});

    std::unique_ptr<frmSubscribers> Open_form();
    std::unique_ptr<frmTerminated_subscriptions> Open_viewer();

    // Every row of the Subscriber log in the order written, by field name.
    QList<QVariantMap> Subscriber_log_rows() const;
    // The stored record of the subscriber with the ID, by field name; empty when none.
    QVariantMap Subscriber_record(const QString& id) const;

    ui::CommonDialog dialog;
};

}  // namespace sheld::testing
