// Salted slow hashes of passwords and of the maintenance access code.
//
// Stored form (31 characters, all printable, so it fits the settings store's value and survives the scrambler):
//     <salt: 11 characters> "$" <digest: 19 characters>
// salt   = 8 random bytes, base64 (URL-safe alphabet, no padding);
// digest = the first 14 bytes of Argon2id over the upper-cased text in UTF-8 (passwords are compared without
//          regard to case), with the salt widened to Argon2's 16 bytes by BLAKE2b, base64 as above.
// The cost is libsodium's "interactive" setting; only tests may lower it (Password_hash_testing.h).
#pragma once

#include <QString>

namespace sheld {

constexpr int PASSWORD_HASH_LENGTH = 31;

// A new hash of the password under a fresh random salt.
QString Hash_password(const QString& password);

// The hash of the password under the salt of an existing hash; the empty text when that hash is malformed.
// Used to ask "is this the same password as that user's?" without knowing the other password.
QString Hash_password_with_salt_of(const QString& password, const QString& stored_hash);

// True when the typed text, in any case, is the password whose hash is stored. A malformed hash never matches.
bool Password_matches(const QString& typed, const QString& stored_hash);

} // namespace sheld
