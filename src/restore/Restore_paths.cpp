#include "Restore_paths.h"

#include "platform/dao/same_file.h"
#include "platform/ui/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace restore {

namespace {

bool One_file(const QString& a, const QString& b)
{
    return a == b || dao::IsSameFile(a, b) ||
           QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

ui::Verdict Refusal(const QString& prompt)
{
    return {prompt, ui::vbExclamation, QStringLiteral("Restore")};
}

} // namespace

std::optional<ui::Verdict> Path_refusal(const Restore_paths& paths)
{
    if (paths.source.isEmpty())
        return Refusal(QStringLiteral("Specify source file."));
    if (paths.transactions.isEmpty())
        return Refusal(QStringLiteral("Specify destination file for the transactions portion."));
    if (paths.main.isEmpty())
        return Refusal(QStringLiteral("Specify destination file for the Main portion."));
    if (One_file(paths.transactions, paths.source) || One_file(paths.main, paths.source))
        return Refusal(QStringLiteral("You cannot restore the databases to the source file."));
    if (One_file(paths.transactions, paths.main))
        return Refusal(QStringLiteral("You cannot restore the Transactions and the Main portions to one database."));
    return std::nullopt;
}

} // namespace restore
