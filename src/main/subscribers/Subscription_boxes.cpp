/*
 * Makes one set of named, locked boxes on a form and fills them from the record a recordset stands
 * on. The constructor only creates the boxes; placing them is left to the form, except for the
 * addresses and telephone numbers, which Addresses_layout arranges. Show reads the fields by the
 * Subscriber column names, so a recordset given to it needs fields of those names. It neither
 * moves the recordset nor checks for a current record, so the caller does that first.
 */
#include "main/subscribers/Subscription_boxes.h"

#include "Schema_names.h"
#include "main/Multi_line_text.h"
#include "main/browsing/Record_display_formats.h"
#include "main/browsing/Record_form_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace sheld {

namespace {

// Shared by the home and the contact address, so a change here alters both boxes alike.
constexpr int ADDRESS_LINES = 4;
constexpr int ADDRESS_LENGTH = 60;

}  // namespace

// The dates and the fee get no length here because frmSubscribers sets theirs anew at each change
// of mode.
Subscription_boxes::Subscription_boxes(QWidget* form)
    : txtSubscriberID(Locked_box(form, QStringLiteral("txtSubscriberID"))),
      txtNational_ID(Locked_box(form, QStringLiteral("txtNational_ID"), 20)),
      txtName(Locked_box(form, QStringLiteral("txtName"))),
      txtRegistered_On(Locked_box(form, QStringLiteral("txtRegistered_On"))),
      txtExpires(Locked_box(form, QStringLiteral("txtExpires"))),
      txtRemark(Locked_box(form, QStringLiteral("txtRemark"), 30)),
      txtBorrowing_fee(Locked_box(form, QStringLiteral("txtBorrowing_fee"))),
      // No length limit: a stored limit of any size shows whole (typing is kept to 0 to 20 by the key filter).
      txtBorrowing_limit(Locked_box(form, QStringLiteral("txtBorrowing_limit"))),
      txtLoan_duration(Locked_box(form, QStringLiteral("txtLoan_duration"), 6)),
      txtHome_address(Locked_multi_line_box(form, QStringLiteral("txtHome_address"), ADDRESS_LINES, ADDRESS_LENGTH)),
      txtContact_address(
          Locked_multi_line_box(form, QStringLiteral("txtContact_address"), ADDRESS_LINES, ADDRESS_LENGTH)),
      txtHome_phone(Locked_box(form, QStringLiteral("txtHome_phone"), 12)),
      txtContact_phone(Locked_box(form, QStringLiteral("txtContact_phone"), 12))
{
}

void Subscription_boxes::Show(const dao::Recordset& record) const
{
    using namespace schema::subscribers;
    const auto field = [&record](const QString& name) { return record[name].Value(); };
    txtSubscriberID->setText(Text_of(field(SUBSCRIBER_ID)));
    // The two spaces go in whatever the parts hold, so an empty initials field leaves two spaces
    // between title and surname.
    txtName->setText(Text_of(field(SUBSCRIBER_TITLE)) + QLatin1Char(' ') + Text_of(field(INITIALS)) +
                     QLatin1Char(' ') + Text_of(field(SURNAME)));
    txtNational_ID->setText(Text_of(field(NATIONAL_ID)));
    txtRegistered_On->setText(Date_of(field(REGISTERED_ON)));
    txtExpires->setText(Date_of(field(EXPIRY_DATE)));
    txtRemark->setText(Text_of(field(REMARK)));
    txtBorrowing_fee->setText(Money_of(field(BORROWING_FEE)));
    txtBorrowing_limit->setText(Text_of(field(BORROWING_LIMIT)));
    // A text such as 12M30D just fills the box's six characters; setText would cut a longer one.
    txtLoan_duration->setText(Period_of(field(LOAN_PERIOD), QStringLiteral("M"), QStringLiteral("D")));
    Set_box_text(txtHome_address, Text_of(field(HOME_ADDRESS)));
    txtHome_phone->setText(Text_of(field(HOME_PHONE_NUMBER)));
    Set_box_text(txtContact_address, Text_of(field(CONTACT_ADDRESS)));
    txtContact_phone->setText(Text_of(field(CONTACT_PHONE_NUMBER)));
}

// The layout is created without a parent, so the caller has to add it to a layout of its own,
// which then owns it.
QGridLayout* Subscription_boxes::Addresses_layout(QWidget* form) const
{
    auto* addresses = new QGridLayout;
    addresses->addWidget(Bold_label(form, QStringLiteral("Home Address")), 0, 0);
    addresses->addWidget(Bold_label(form, QStringLiteral("Contact Address")), 0, 1);
    addresses->addWidget(txtHome_address, 1, 0);
    addresses->addWidget(txtContact_address, 1, 1);
    addresses->addWidget(txtHome_phone, 2, 0);
    addresses->addWidget(txtContact_phone, 2, 1);
    return addresses;
}

}  // namespace sheld
