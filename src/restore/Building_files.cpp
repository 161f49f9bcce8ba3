/*
 * Chooses the names under which a restore builds its databases and deletes such files afterwards.
 * Remove_abandoned_building_files reads the process id back out of a name that
 * Random_building_path made, so the name's format and the expression must change together. Paths
 * in play are neither chosen as new names nor deleted as leftovers.
 */
#include "Building_files.h"

#include "platform/dao/dao.h"
#include "platform/dao/same_file.h"
#include "platform/os/file_stands.h"
#include "platform/os/process_alive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace restore {

namespace {

const QString SUFFIX = QStringLiteral(".restoring");

// Empty paths are skipped, as they name no file to compare with.
bool In_play(const QString& path, const Restore_paths& paths, const QString& working_path)
{
    for (const QString& taken : {paths.source, paths.transactions, paths.main, working_path})
        if (!taken.isEmpty() && dao::NameSameFile(path, taken))
            return true;
    return false;
}

// "<destination's name>.<process id>-<8 hex digits>.restoring", in the destination's folder.
QString Random_building_path(const QString& destination)
{
    // For "Main.mdb", process 4120 and random 0x1a2b the name is
    // "Main.mdb.4120-00001a2b.restoring"; the padding gives the eight digits that the clean-up
    // expression demands.
    const QFileInfo file(destination);
    const QString tag = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                        QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, QLatin1Char('0'));
    return file.absoluteDir().filePath(file.fileName() + QLatin1Char('.') + tag + SUFFIX);
}

QString New_building_path(const QString& destination, const Restore_paths& paths, const QString& working_path,
                          const QString& taken)
{
    // Draws again until the name is free. No file is created here, so `taken` is needed to rule
    // out a name already handed out.
    for (;;) {
        const QString path = Random_building_path(destination);
        if (!os::FileStandsAt(path) && !In_play(path, paths, working_path) &&
            (taken.isEmpty() || !dao::NameSameFile(path, taken)))
            return path;
    }
}

void Delete_quietly(const QString& path)
{
    // Only the runtime's errors are swallowed, so after a failed delete the caller goes on to its
    // next file.
    try {
        if (os::FileStandsAt(path))
            dao::DefaultWorkspace().DeleteDatabaseFile(path);
    } catch (const vb::RuntimeError&) {
    }
}

} // namespace

Building_files New_building_files(const Restore_paths& paths, const QString& working_path)
{
    const QString transactions = New_building_path(paths.transactions, paths, working_path, QString());
    return {transactions, New_building_path(paths.main, paths, working_path, transactions)};
}

void Remove_abandoned_building_files(const Restore_paths& paths, const QString& working_path)
{
    for (const QString& destination : {paths.transactions, paths.main}) {
        const QFileInfo file(destination);
        // The destination's name is escaped so that its dot matches only a dot; group 1 captures
        // the process id.
        const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(file.fileName()) +
                                      QStringLiteral("\\.(\\d+)-[0-9a-f]{8}") + QRegularExpression::escape(SUFFIX) +
                                      QLatin1Char('$'));
        const QDir folder = file.absoluteDir();
        // Matched by the expression alone: a name's brackets or stars would read as wildcards.
        for (const QString& left : folder.entryList(QDir::Files)) {
            const QRegularExpressionMatch match = name.match(left);
            // Files of a running process stay, this restore's own included, and so does a leftover
            // whose id now belongs to another program.
            if (!match.hasMatch() || os::ProcessIsRunning(match.captured(1).toLongLong()))
                continue;
            const QString path = folder.filePath(left);
            if (!In_play(path, paths, working_path))
                Delete_quietly(path);
        }
    }
}

void Remove_building_files(const Building_files& files)
{
    for (const QString& path : {files.main, files.transactions})
        Delete_quietly(path);
}

} // namespace restore
