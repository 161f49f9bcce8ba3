#include "platform/dao/jet_date_literal.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/date_serial.h"

#include <QRegularExpression>

namespace dao::jet {

std::optional<double> DateLiteralSerial(const QString& text)
{
    // The runtime reads day first: swap a leading month and day, and let it read the rest. A first number that
    // cannot be a month (#31/12/2026#) is a day already.
    static const QRegularExpression monthFirst(QStringLiteral(R"(^\s*(\d{1,2})([/.-])(\d{1,2})(?=\D|$))"));
    QString dayFirst = text;
    const QRegularExpressionMatch match = monthFirst.match(text);
    if (match.hasMatch() && match.captured(1).toInt() <= 12)
        dayFirst.replace(0, match.capturedEnd(), match.captured(3) + match.captured(2) + match.captured(1));
    QDateTime value;
    if (!vb::ParseDateText(dayFirst, &value))
        return std::nullopt;
    return vb::ToSerial(value);
}

}  // namespace dao::jet
