// A restore that dies, as one killed by the user or a crash would:
// - restore_until_killed BACKUP TRANSACTIONS MAIN builds the new databases as the restore does and kills itself
//   part way through the replay of the main log;
// - restore_until_killed BACKUP TRANSACTIONS MAIN whole runs the whole restore, from the build to the replaced
//   pair and the new settings file, and prints "replaced"; a test preloads kill_at_rename to kill it at a rename.
#include "Backup_source.h"
#include "Restore_steps.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

restore::Restore_display Killed_in_the_main_log_replay(QString& status)
{
    return {[&](const QString& text) { status = text; },
            [&](int percent) {
                if (status == QStringLiteral("Restoring requisition and loan tables...") && percent > 0) {
                    std::puts("killed");
                    std::fflush(stdout);
                    ::kill(::getpid(), SIGKILL);
                }
            }};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const bool whole = argc == 5 && QByteArray(argv[4]) == "whole";
    if (argc != 4 && !whole)
        return 2;
    const restore::Restore_paths paths{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                       QString::fromLocal8Bit(argv[3])};
    if (restore::Open_backup_file(paths.source))
        return 3;
    const QString working_path = restore::Working_path_to_keep_clear();
    const restore::Building_files building = restore::New_building_files(paths, working_path);
    QString status;
    const restore::Restore_display display =
        whole ? restore::Restore_display{[](const QString&) {}, [](int) {}} : Killed_in_the_main_log_replay(status);
    if (restore::Build_new_databases(paths, building, display))
        return 4;
    if (!whole)
        return 5;
    restore::Close_restore_files();
    restore::Move_new_databases_into_place(paths, building, working_path);
    std::puts("replaced");
    return 0;
}
