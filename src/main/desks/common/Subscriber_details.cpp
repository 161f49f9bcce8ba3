/*
 * Takes the ID typed at a desk through the check of its form, the building of the summary and its
 * display. The boxes are found by object name, so a desk window needs no common type to use it.
 */
#include "main/desks/common/Subscriber_details.h"

#include "main/Validation_routines.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/message_box.h"

#include <QLineEdit>
#include <QWidget>

namespace sheld {

namespace {

// Text widgets of either kind: editors carry plainText, line edits and labels text.
void Set_box_text(QWidget* box, const QString& text)
{
    // The meta-object is asked first because setProperty with an undeclared name would just attach
    // a dynamic property, and the text would not appear.
    if (box->metaObject()->indexOfProperty("plainText") >= 0)
        box->setProperty("plainText", text);
    else
        box->setProperty("text", text);
}

// A function of its own, so that the hourglass goes out of scope on return, before the caller
// opens any box.
Subscriber_summary Summary_under_hourglass(const QString& subscriber_id)
{
    ui::Hourglass hourglass;
    return Build_subscriber_summary(subscriber_id);
}

}  // namespace

void Show_subscriber_details(QWidget* desk, const QString& title)
{
    auto* txtSubscriberID = desk->findChild<QLineEdit*>(QStringLiteral("txtSubscriberID"));
    auto* txtDetails = desk->findChild<QWidget*>(QStringLiteral("txtDetails"));
    auto* txtBooks = desk->findChild<QWidget*>(QStringLiteral("txtBooks"));
    Q_ASSERT(txtSubscriberID && txtDetails && txtBooks);

    if (!Validate_subscriber_id(txtSubscriberID))
        return;
    const Subscriber_summary summary = Summary_under_hourglass(txtSubscriberID->text());
    ui::ShowVerdicts(summary.verdicts);
    // An empty text is how the summary says that the ID is unknown.
    if (summary.text.isEmpty()) {
        ui::MsgBox(QStringLiteral("Invalid subscriber Id code."), ui::vbOKOnly | ui::vbExclamation, title);
        txtSubscriberID->setFocus();
        return;
    }
    Set_box_text(txtDetails, summary.text);
    txtBooks->setFocus();
}

}  // namespace sheld
