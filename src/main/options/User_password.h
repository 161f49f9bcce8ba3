// A user's password as the Options dialog holds it until Apply: either the hash loaded from the settings store or
// a new password typed in the password change dialog. The dialog never sees a stored password in the clear, so
// "the same password as another user's" is asked through the other user's hash.
#pragma once

#include <QString>

namespace sheld {

class User_password {
public:
    User_password() = default;   // no password
    static User_password Stored(const QString& stored_hash);
    static User_password Typed(const QString& password);

    // No password: the user does not exist. A typed password counts without blanks at its ends.
    bool Is_empty() const;

    // True when both are passwords and they are the same in any letter case; an empty password is never the same
    // as another. Two stored hashes were told apart when they were set, so they never count as the same.
    bool Same_as(const User_password& other) const;

    // The text that goes into the settings store: the hash, made now for a typed password, or the empty text.
    QString Value_to_store() const;

    // What the locked password box shows: a fixed run of "*" for any password, nothing for none.
    QString Shown_text() const;

private:
    User_password(const QString& text, bool typed) : text_(text), typed_(typed) {}

    QString text_;   // the stored hash, or the typed password without blanks at its ends
    bool typed_ = false;
};

} // namespace sheld
