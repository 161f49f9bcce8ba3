/*
 * Tests the three users' entries in a fixed order and words the first failure as a message.
 * Lengths come first, then user 1, then the pairing of name and password for users 2 and 3, and
 * last the comparison of passwords. Indexes run from 0 to 2 while the messages count users from 1.
 */
#include "main/options/Users_check.h"

namespace sheld {

namespace {

QString User(int index)
{
    return QStringLiteral("User %1").arg(index + 1);
}

QString Name_too_long(const Users_entries& users)
{
    // A name of 30 characters passes and one of 31 is reported, for the lowest user number first.
    for (int index = 0; index < 3; ++index)
        if (users.names[index].size() > USER_NAME_MAX_LENGTH)
            return QStringLiteral("The name of %1 is longer than %2 characters. Please shorten it.")
                .arg(User(index))
                .arg(USER_NAME_MAX_LENGTH);
    return {};
}

// Users 2 and 3 have a name and a password, or neither.
QString Half_a_user(const Users_entries& users, int index)
{
    // Both empty means that the user does not exist, which passes.
    const bool has_name = !users.names[index].isEmpty();
    const bool has_password = !users.passwords[index].Is_empty();
    if (has_password && !has_name)
        return QStringLiteral("You have supplied a password for ") + User(index) + QStringLiteral(" but no name.") +
               QStringLiteral(" Please supply the name or change the password to a blank");
    if (has_name && !has_password)
        return QStringLiteral("You have supplied a name for ") + User(index) + QStringLiteral(" but no password.") +
               QStringLiteral(" Please supply the password or change the name to a blank");
    return {};
}

QString Same_passwords(int first, int second)
{
    // The arguments are indexes, so 0 and 2 give "users 1 and 3".
    return QStringLiteral("The password for users %1 and %2 are the same. The system requires ")
               .arg(first + 1)
               .arg(second + 1) +
           QStringLiteral("that they be different.");
}

} // namespace

QString Users_check_message(const Users_entries& users)
{
    if (const QString message = Name_too_long(users); !message.isEmpty())
        return message;
    if (users.names[0].isEmpty())
        return QStringLiteral("Enter User 1's name");
    if (users.passwords[0].Is_empty())
        return QStringLiteral("Enter User 1's password");
    for (int index : {1, 2})
        if (const QString message = Half_a_user(users, index); !message.isEmpty())
            return message;
    // Users 2 and 3 may both lack a password at this point; Same_as is false for empty ones, so
    // they do not clash.
    if (users.passwords[1].Same_as(users.passwords[0]))
        return Same_passwords(0, 1) + QStringLiteral(" Please change one of them.");
    if (users.passwords[2].Same_as(users.passwords[0]))
        return Same_passwords(0, 2);
    if (users.passwords[2].Same_as(users.passwords[1]))
        return Same_passwords(1, 2);
    return {};
}

} // namespace sheld
