#include "main/Digits_only_box.h"

#include <QLineEdit>
#include <QValidator>

namespace sheld {

namespace {

// Every edit of the box passes the validator before it stands: one that would leave anything but digits is
// dropped whole.
class Digits_only : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        for (const QChar character : input)
            if (character < QLatin1Char('0') || character > QLatin1Char('9'))
                return Invalid;
        return Acceptable;
    }
};

}  // namespace

void Take_digits_only(QLineEdit* box)
{
    box->setValidator(new Digits_only(box));
}

}  // namespace sheld
