#include "Settings_text_box.h"

#include "Scrambler.h"
#include "platform/ui/message_box.h"

#include <QLineEdit>
#include <QValidator>

namespace sheld {

namespace {

// Refuses a text that holds a character the scrambler cannot keep, and remembers that it did, so that the box's
// other refusals (a text over its length limit) give no message.
class Kept_characters_validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        refused_ = !Scrambler_keeps(input);
        return refused_ ? Invalid : Acceptable;
    }

    bool Take_refusal()
    {
        const bool refused = refused_;
        refused_ = false;
        return refused;
    }

private:
    mutable bool refused_ = false;
};

} // namespace

void Refuse_unkept_characters(QLineEdit* box)
{
    auto* validator = new Kept_characters_validator(box);
    box->setValidator(validator);
    QObject::connect(box, &QLineEdit::inputRejected, box, [box, validator] {
        if (!validator->Take_refusal())
            return;
        // Queued, so that the box has finished with the refused edit before the message waits for the user.
        QMetaObject::invokeMethod(
            box,
            [] { ui::MsgBox(UNKEPT_CHARACTER_MESSAGE, ui::vbExclamation | ui::vbOKOnly, UNKEPT_CHARACTER_TITLE); },
            Qt::QueuedConnection);
    });
}

} // namespace sheld
