/*
 * Compares the three paths of a restore with one another and with the working path, and hands back
 * the box for the first rule broken, or nothing when all pass.
 */
#include "Restore_paths.h"

#include "platform/dao/same_file.h"
#include "platform/ui/message_box.h"

namespace restore {

namespace {

ui::Verdict Refusal(const QString& prompt)
{
    return {prompt, ui::vbExclamation, QStringLiteral("Restore")};
}

} // namespace

std::optional<ui::Verdict> Path_refusal(const Restore_paths& paths, const QString& working_path)
{
    // The empty boxes are refused first, so the comparisons below get three names that are filled
    // in.
    if (paths.source.isEmpty())
        return Refusal(QStringLiteral("Specify source file."));
    if (paths.transactions.isEmpty())
        return Refusal(QStringLiteral("Specify destination file for the transactions portion."));
    if (paths.main.isEmpty())
        return Refusal(QStringLiteral("Specify destination file for the Main portion."));
    const auto either_destination_is = [&](const QString& path) {
        return dao::NameSameFile(paths.transactions, path) || dao::NameSameFile(paths.main, path);
    };
    // Source A, transactions B and main A is refused here, since either destination counts; A, B,
    // B gets past this and is refused by the next test.
    if (either_destination_is(paths.source))
        return Refusal(QStringLiteral("You cannot restore the databases to the source file."));
    if (dao::NameSameFile(paths.transactions, paths.main))
        return Refusal(QStringLiteral("You cannot restore the Transactions and the Main portions to one database."));
    // Dbmend and the substring search delete whatever stands at the working path.
    if (!working_path.isEmpty() && either_destination_is(working_path))
        return Refusal(QStringLiteral("You cannot restore the databases to the working database."));
    return std::nullopt;
}

} // namespace restore
