/*
 * Turns an errno value into a raised engine error; a creation failure is tested for path causes
 * first, then handed to the general mapping.
 */
#include "platform/dao/file_errors.h"

#include "platform/dao/error.h"

#include <cerrno>
#include <cstring>

namespace dao {

void RaiseFileError(int error) {
    if (error == EACCES || error == EPERM) Raise(catalogue::PermissionDenied);
    if (error == ENOSPC || error == EDQUOT) Raise(catalogue::DiskFull);
    // Reached only when neither test matched, since Raise does not return.
    Raise(catalogue::FileSystemMessage, QString::fromLocal8Bit(std::strerror(error)));
}

void RaiseFileCreationError(int error, const QString& path) {
    if (error == ENOENT || error == ENOTDIR) Raise(catalogue::BadPath, path);
    if (error == EEXIST) Raise(catalogue::DatabaseExists);
    RaiseFileError(error);
}

}  // namespace dao
