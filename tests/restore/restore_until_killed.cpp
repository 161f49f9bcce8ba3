// A restore that dies: restore_until_killed BACKUP TRANSACTIONS MAIN builds the new databases as the restore does
// and kills itself part way through the replay of the main log, as a restore killed by the user or a crash would.
#include "Backup_source.h"
#include "Restore_steps.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4)
        return 2;
    const restore::Restore_paths paths{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                       QString::fromLocal8Bit(argv[3])};
    if (restore::Open_backup_file(paths.source))
        return 3;
    QString status;
    const restore::Restore_display display{[&](const QString& text) { status = text; },
                                           [&](int percent) {
                                               if (status == QStringLiteral("Restoring requisition and loan tables...") &&
                                                   percent > 0) {
                                                   std::puts("killed");
                                                   std::fflush(stdout);
                                                   ::kill(::getpid(), SIGKILL);
                                               }
                                           }};
    restore::Build_new_databases(paths, display);
    return 4;
}
