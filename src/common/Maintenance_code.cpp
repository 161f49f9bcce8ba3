/*
 * Keeps the access code as one hashed line in a file. Setting a code hashes it, writes the line to
 * a temporary file and renames that over the old one; checking reads the line again and hashes the
 * typed text under its salt. Nothing is cached, so a new code counts from the next check.
 */
#include "Maintenance_code.h"

#include "Password_hash.h"
#include "System_settings_folder.h"
#include "platform/vb/runtime_error.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace sheld {

namespace {

const QString CODE_FILE_NAME = QStringLiteral("Sheldmaint.code");

QString Stored_hash()
{
    QFile file(Maintenance_code_file());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The limit of 33 bytes covers the 31-character hash and a line end of up to two.
    return QString::fromLatin1(file.readLine(PASSWORD_HASH_LENGTH + 2)).trimmed();
}

[[noreturn]] void Raise_write_error(const QString& path, int error_number)
{
    throw vb::RuntimeError(vb::err::PathFileAccessError,
                           QStringLiteral("Could not store the maintenance access code in %1: %2")
                               .arg(path, QString::fromLocal8Bit(std::strerror(error_number))));
}

// Creates the file with mode 0600 from the start, so the hash is never readable by others, not even briefly.
void Write_owner_only_file(const QString& path, const QByteArray& contents)
{
    // A file left by a run that was killed would make the O_EXCL open below fail, so it is removed
    // first.
    const QByteArray temporary = QFile::encodeName(path + QStringLiteral(".new"));
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        Raise_write_error(path, errno);
    // A short write counts as a failure. The sync comes before the rename, so the final name never
    // stands for contents not yet on disk.
    const bool written = ::write(fd, contents.constData(), contents.size()) == contents.size() && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    const int write_error = errno;
    ::close(fd);
    if (!written || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int error_number = written ? errno : write_error;
        ::unlink(temporary.constData());
        Raise_write_error(path, error_number);
    }
}

} // namespace

QString Maintenance_code_file()
{
    return Get_windows_directory() + CODE_FILE_NAME;
}

bool Maintenance_code_is_set()
{
    return !Stored_hash().isEmpty();
}

bool Maintenance_code_matches(const QString& typed)
{
    const QString stored = Stored_hash();
    return !stored.isEmpty() && Password_matches(typed, stored);
}

void Set_maintenance_code(const QString& code)
{
    if (code.isEmpty())
        throw vb::RuntimeError(vb::err::InvalidProcedureCall, QStringLiteral("The maintenance access code is empty."));
    QDir().mkpath(Get_windows_directory());   // set at installation, perhaps before anything else
    Write_owner_only_file(Maintenance_code_file(), Hash_password(code).toLatin1() + '\n');
}

} // namespace sheld
