/*
 * Holds a password as a stored hash or as typed text, with typed_ deciding how it is compared and
 * stored. Hashing waits until Value_to_store, so until then a typed password can be compared with
 * another typed one or checked against a hash.
 */
#include "main/options/User_password.h"

#include "Password_hash.h"

#include "platform/vb/string_functions.h"

namespace sheld {

namespace {

// The same for every password, so that the box tells nothing about its length.
const QString PASSWORD_SHOWN = QStringLiteral("********");

} // namespace

User_password User_password::Stored(const QString& stored_hash)
{
    return User_password(stored_hash, false);
}

User_password User_password::Typed(const QString& password)
{
    return User_password(vb::Trim(password), true);
}

bool User_password::Is_empty() const
{
    return text_.isEmpty();
}

bool User_password::Same_as(const User_password& other) const
{
    if (Is_empty() || other.Is_empty())
        return false;
    if (typed_ && other.typed_)
        return text_.toUpper() == other.text_.toUpper();
    // The other text must be a hash here, since the case of two typed passwords has returned
    // above.
    if (typed_)
        return Password_matches(text_, other.text_);
    if (other.typed_)
        return Password_matches(other.text_, text_);
    return false;
}

QString User_password::Value_to_store() const
{
    if (!typed_ || Is_empty())
        return text_;
    return Hash_password(text_);
}

QString User_password::Shown_text() const
{
    return Is_empty() ? QString() : PASSWORD_SHOWN;
}

} // namespace sheld
