/*
 * Prepares a typed statement and decides whether it may go on to the engine. The leading blanks go
 * first, then the upper-case form is made, and the tests run on that form. They compare
 * case-sensitively, so Check_SQL relies on text that has been through Checked_statement.
 */
#include "Statement_check.h"

#include "Text_files.h"

#include "platform/ui/message_box_buttons.h"
#include "platform/vb/string_functions.h"

namespace querydesk {

namespace {

bool Is_leading_blank(QChar character)
{
    return character == QLatin1Char('\r') || character == QLatin1Char('\t') || character == QLatin1Char('\n') ||
           character == QLatin1Char(' ');
}

ui::Verdict Protocol_error(const QString& prompt)
{
    return {prompt, ui::vbExclamation, QStringLiteral("Protocol Error")};
}

} // namespace

QString Strip_leading_blanks(QString text)
{
    text = vb::Trim(text);
    qsizetype start = 0;
    // With CR, LF, TAB and a blank before SELECT, start ends at 4; a text of such characters alone
    // becomes empty.
    while (start < text.size() && Is_leading_blank(text[start]))
        ++start;
    return text.mid(start);
}

QString Checked_statement(const QString& text)
{
    return vb::UCase(vb::Trim(sheld::Without_byte_order_mark(text)));
}

std::optional<ui::Verdict> Check_SQL(const QString& checked)
{
    if (checked.isEmpty())
        return Protocol_error(QStringLiteral("Enter SQL"));
    if (!checked.startsWith(QStringLiteral("SELECT")))
        return Protocol_error(QStringLiteral("SQL must start with SELECT"));
    if (checked.contains(QStringLiteral(" INTO ")))
        return Protocol_error(QStringLiteral("You cannot specify a make table query."));
    return std::nullopt;
}

} // namespace querydesk
