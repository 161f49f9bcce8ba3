/*
 * Works as a small replayable log. Recording writes the planned moves and the new settings text to
 * disk; finishing reads them back, makes the outstanding moves, writes the settings and removes
 * the record last. No progress is noted anywhere: whether a move has been made is judged by
 * whether its new file still stands under its building name, which abandoning relies on too.
 */
#include "Pair_replacement.h"

#include "New_line.h"
#include "Settings_file.h"
#include "Settings_line_error.h"

#include "platform/dao/dao.h"
#include "platform/os/file_stands.h"
#include "platform/os/folder_sync.h"
#include "platform/os/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace sheld {

namespace {

// The record: this first line, the number of moves, each move's new file and destination on lines of their
// own, then the lines of the new settings file.
const QString RECORD_HEADING = QStringLiteral("Sheldara database pair replacement");

QString Settings_folder()
{
    return QFileInfo(Settings_file_path()).absolutePath();
}

vb::RuntimeError Broken_record()
{
    return vb::RuntimeError(vb::err::PathFileAccessError,
                            QStringLiteral("The record of an unfinished restore is damaged: ") +
                                Pair_replacement_record_path());
}

Pair_replacement Read_record()
{
    const QStringList lines = os::ReadTextLines(Pair_replacement_record_path());
    bool counted = false;
    const int moves = lines.size() > 1 ? lines[1].toInt(&counted) : 0;
    if (lines.isEmpty() || lines[0] != RECORD_HEADING || !counted || moves < 0 || lines.size() < 2 + 2 * moves)
        throw Broken_record();
    Pair_replacement replacement;
    for (int m = 0; m < moves; ++m)
        replacement.moves.append({lines[2 + 2 * m], lines[3 + 2 * m]});
    const QStringList settings = lines.mid(2 + 2 * moves);
    // The lines were read without their ends, so each gets a CR LF again, the last one included.
    replacement.settings_text = settings.isEmpty() ? QString() : settings.join(CR_LF) + CR_LF;
    return replacement;
}

// Writes a file of the settings folder whole and durably; a failure is thrown as a failed write of the settings file.
void Write_durably_in_settings_folder(const QString& path, const QString& text)
{
    try {
        os::ReplaceTextFile(path, text);
        // The folder is synced as well, since a renamed file's new directory entry may otherwise
        // be lost in a crash.
        os::SyncFolder(Settings_folder());
    } catch (const vb::RuntimeError& error) {
        Throw_settings_write_error(error);
    }
}

void Remove_record()
{
    // A failed removal is an error only while the record still stands; one that is already gone is
    // the wanted result.
    if (!QFile::remove(Pair_replacement_record_path()) && os::FileStandsAt(Pair_replacement_record_path()))
        throw vb::RuntimeError(vb::err::PermissionDenied, QStringLiteral("Permission denied"));
    os::SyncFolder(Settings_folder());
}

} // namespace

QString Pair_replacement_record_path()
{
    return Settings_file_path() + QStringLiteral(".replacing");
}

void Record_pair_replacement(const Pair_replacement& replacement)
{
    QStringList lines = {RECORD_HEADING, QString::number(replacement.moves.size())};
    // Whichever program finishes the replacement reads the paths from its own working folder.
    for (const Database_move& move : replacement.moves)
        lines << QFileInfo(move.building).absoluteFilePath() << QFileInfo(move.destination).absoluteFilePath();
    Write_durably_in_settings_folder(Pair_replacement_record_path(),
                                     lines.join(CR_LF) + CR_LF + replacement.settings_text);
}

void Finish_pair_replacement()
{
    if (!os::FileStandsAt(Pair_replacement_record_path()))
        return;
    const Pair_replacement replacement = Read_record();
    for (const Database_move& move : replacement.moves) {
        // New file present: the move is still to be made. New file gone but destination present:
        // it was made by an earlier run. Neither present: the record cannot be followed.
        if (os::FileStandsAt(move.building)) {
            dao::DefaultWorkspace().ReplaceDatabaseFile(move.building, move.destination);
            os::SyncFolder(QFileInfo(move.destination).absolutePath());
        } else if (!os::FileStandsAt(move.destination)) {
            throw Broken_record();
        }
    }
    // The settings come after all the moves, so they never name a database that is not yet in
    // place.
    Write_durably_in_settings_folder(Settings_file_path(), replacement.settings_text);
    Remove_record();
}

bool Abandon_unstarted_pair_replacement()
{
    if (!os::FileStandsAt(Pair_replacement_record_path()))
        return true;
    // One missing new file is enough to show that the replacement has begun, and then the record
    // must stay.
    for (const Database_move& move : Read_record().moves)
        if (!os::FileStandsAt(move.building))
            return false;
    Remove_record();
    return true;
}

} // namespace sheld
