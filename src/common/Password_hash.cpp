/*
 * Hashes a password under a random salt and checks one by hashing the typed text again under the
 * salt cut from the stored hash. Both paths meet in Hash_with_salt, so they agree on case folding,
 * cost and layout. The cost is not part of the stored text: a hash made at one cost does not match
 * at another.
 */
#include "Password_hash.h"
#include "Password_hash_testing.h"

#include <sodium.h>

#include <QByteArray>
#include <array>
#include <stdexcept>

namespace sheld {

namespace {

constexpr int SALT_BYTES = 8;
constexpr int DIGEST_BYTES = 14;
constexpr int SALT_CHARS = 11;    // base64 of 8 bytes, unpadded
// 14 bytes are 112 bits, and at 6 bits a character that takes 19 characters.
constexpr int DIGEST_CHARS = 19;  // base64 of 14 bytes, unpadded
constexpr QChar SEPARATOR = QLatin1Char('$');
static_assert(SALT_CHARS + 1 + DIGEST_CHARS == PASSWORD_HASH_LENGTH);

bool cheap_hashing = false;

void Ensure_sodium()
{
    // Runs once, at the first call; the library returns a negative number only on failure, so
    // "already started" passes. After a failure every later call throws again.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The cryptographic library could not be started.");
}

QString To_base64(const unsigned char* bytes, int length)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), length)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString Digest_of(const QString& password, const QByteArray& salt)
{
    Ensure_sodium();
    // Argon2 here takes a salt of exactly 16 bytes, so the 8 stored ones are hashed to that width
    // without a key.
    std::array<unsigned char, crypto_pwhash_SALTBYTES> wide_salt{};
    crypto_generichash(wide_salt.data(), wide_salt.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                       salt.size(), nullptr, 0);

    // Folding case before hashing makes "Abc" and "ABC" give the same digest.
    QByteArray text = password.toUpper().toUtf8();
    std::array<unsigned char, crypto_pwhash_BYTES_MIN> digest{};
    const unsigned long long ops = cheap_hashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = cheap_hashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash(digest.data(), digest.size(), text.constData(), text.size(), wide_salt.data(), ops, mem,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("Out of memory while checking a password.");
    sodium_memzero(text.data(), text.size());
    return To_base64(digest.data(), DIGEST_BYTES);
}

// The salt bytes of a well-formed hash; empty when the text is not one.
QByteArray Salt_of(const QString& stored_hash)
{
    // The length is tested first, so that reading the character at position 11 stays within the
    // text.
    if (stored_hash.size() != PASSWORD_HASH_LENGTH || stored_hash[SALT_CHARS] != SEPARATOR)
        return {};
    // Without the abort flag, characters outside the alphabet would be skipped instead of refused.
    const auto decoded = QByteArray::fromBase64Encoding(stored_hash.left(SALT_CHARS).toLatin1(),
                                                        QByteArray::Base64UrlEncoding |
                                                            QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != SALT_BYTES)
        return {};
    return decoded.decoded;
}

QString Hash_with_salt(const QString& password, const QByteArray& salt)
{
    return To_base64(reinterpret_cast<const unsigned char*>(salt.constData()), SALT_BYTES) + SEPARATOR +
           Digest_of(password, salt);
}

} // namespace

QString Hash_password(const QString& password)
{
    Ensure_sodium();
    QByteArray salt(SALT_BYTES, '\0');
    randombytes_buf(salt.data(), SALT_BYTES);
    return Hash_with_salt(password, salt);
}

QString Hash_password_with_salt_of(const QString& password, const QString& stored_hash)
{
    const QByteArray salt = Salt_of(stored_hash);
    return salt.isEmpty() ? QString() : Hash_with_salt(password, salt);
}

bool Password_matches(const QString& typed, const QString& stored_hash)
{
    const QByteArray candidate = Hash_password_with_salt_of(typed, stored_hash).toLatin1();
    // A malformed stored hash ends here, before the comparison reads 31 bytes from both sides.
    if (candidate.isEmpty())
        return false;
    const QByteArray stored = stored_hash.toLatin1();
    // Compares in constant time, so the duration does not tell how many leading characters agree.
    return sodium_memcmp(candidate.constData(), stored.constData(), PASSWORD_HASH_LENGTH) == 0;
}

namespace testing {
void Use_cheap_password_hashing(bool cheap)
{
    cheap_hashing = cheap;
}
} // namespace testing

} // namespace sheld
