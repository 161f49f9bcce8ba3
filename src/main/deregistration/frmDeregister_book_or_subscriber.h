// The dialog that ends a record: it asks for the reason (required) and a remark (optional) and deregisters the
// book or terminates the subscription that its opener names. The record forms refuse first while the book is
// lent or requested, or the subscriber holds a loan or a request; the dialog checks again as it writes.
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sheld {

inline constexpr long HELP_DEREGISTER_BOOK = 24350;
inline constexpr long HELP_TERMINATE_SUBSCRIPTION = 21400;

// The kinds that the openers pass.
inline const QString DEREGISTER_BOOK = QStringLiteral("Book");
inline const QString TERMINATE_SUBSCRIPTION = QStringLiteral("Subscription");

class frmDeregister_book_or_subscriber : public ui::Form {
    Q_OBJECT

public:
    explicit frmDeregister_book_or_subscriber(QWidget* parent = nullptr);

    QLabel* lblTask_Focus;
    QLineEdit* txtTask_focus;
    QLabel* Label2;
    QLineEdit* txtReason;
    QLabel* Label3;
    QLineEdit* txtRemark;
    QPushButton* cmdDeregister;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

    long HelpContext() const override;

private:
    void cmdDeregister_Click();
    void cmdHelp_Click();
    void cmdCancel_Click();
};

// Shows the dialog modally over `owner` for the kind ("Book" or "Subscription", compared without regard to case)
// and the key as the record form shows it (the book number box's text, the subscriber ID). Returns once the
// dialog is closed, whatever came of it; the record form then shows the record on which its recordset stands.
void Open_deregistration_dialog(QWidget* owner, const QString& kind, const QString& key);

}  // namespace sheld
