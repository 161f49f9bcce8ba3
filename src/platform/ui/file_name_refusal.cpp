#include "platform/ui/file_name_refusal.h"

#include "platform/ui/common_dialog.h"

#include <QFileInfo>

namespace ui {

namespace {

Verdict Refusal(const QString& name, const QString& reason, const QString& title)
{
    return {name + QLatin1Char('\n') + reason, vbExclamation | vbOKOnly, title};
}

// Read-only as the user meets it (no write access, a read-only file system included) or as the file is marked:
// the superuser may write anything, yet a file that nobody may write is still one the user meant to keep.
bool IsReadOnly(const QFileInfo& file)
{
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !file.isWritable() || !(file.permissions() & anyWrite);
}

}  // namespace

std::optional<Verdict> FileNameRefusal(long flags, const QString& name, const QString& title)
{
    if (name.isEmpty())
        return std::nullopt;
    if (name.contains(QLatin1Char('"')))
        return Refusal(name, QStringLiteral("The file name is not valid.\nA file name may not contain the character \"."),
                       title);
    const QFileInfo file(name);
    if (file.isDir())
        return std::nullopt;
    const QFileInfo folder(file.absolutePath());
    if ((flags & (cdlOFNPathMustExist | cdlOFNFileMustExist)) && !folder.isDir())
        return Refusal(name, QStringLiteral("Path does not exist.\nCheck the path and try again."), title);
    if ((flags & cdlOFNFileMustExist) && !file.exists())
        return Refusal(name, QStringLiteral("File not found.\nCheck the file name and try again."), title);
    // Replacing it would ask about a file that is not there, then fail to find it.
    if ((flags & cdlOFNOverwritePrompt) && file.isSymLink() && !file.exists())
        return Refusal(name, QStringLiteral("This file is a link to a file that does not exist.\nTry again with a "
                                            "different file name."),
                       title);
    if (flags & cdlOFNNoReadOnlyReturn) {
        if (file.exists() && IsReadOnly(file))
            return Refusal(name, QStringLiteral("This file is read-only.\nTry again with a different file name."), title);
        if (!file.exists() && folder.isDir() && !folder.isWritable())
            return Refusal(name, QStringLiteral("The folder is write-protected.\nTry again with a different folder."),
                           title);
    }
    return std::nullopt;
}

}  // namespace ui
