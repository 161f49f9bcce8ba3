// The boxes that the subscriber record form and the terminated subscriptions viewer both show, made locked and
// named as on both, and filled from a record of Subscriber table or terminated subscriptions table.
#pragma once

#include "platform/dao/dao.h"

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace sheld {

struct Subscription_boxes {
    explicit Subscription_boxes(QWidget* form);

    // Fills every box from the record: dates in the display format, the fee as money, the loan period as
    // **M**D, the name as title, initials and surname, the rest as stored.
    void Show(const dao::Recordset& record) const;

    // The two addresses side by side under their bold labels, each with its telephone number below.
    QGridLayout* Addresses_layout(QWidget* form) const;

    QLineEdit* txtSubscriberID;
    QLineEdit* txtNational_ID;
    QLineEdit* txtName;
    QLineEdit* txtRegistered_On;
    QLineEdit* txtExpires;
    QLineEdit* txtRemark;
    QLineEdit* txtBorrowing_fee;
    QLineEdit* txtBorrowing_limit;
    QLineEdit* txtLoan_duration;
    QPlainTextEdit* txtHome_address;
    QPlainTextEdit* txtContact_address;
    QLineEdit* txtHome_phone;
    QLineEdit* txtContact_phone;
};

}  // namespace sheld
