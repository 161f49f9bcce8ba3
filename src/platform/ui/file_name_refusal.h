// What a file dialog says, by its flags, to a name it must not return. No widgets: the real dialog and the
// scripted one both ask it when OK is pressed, so the programs' tests meet the same refusals as their users.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>
#include <optional>

namespace ui {

// The box with which a file dialog titled `title` refuses `name` (the whole path that OK would return) under
// `flags`, or none when it may return it; the dialog then stays open with the name as typed. The box shows the
// name whole on its first line and the reason under it:
// - a double quote, whatever the flags: the dialog reads quotes as marks around several names, so it would return
//   another file than the one typed;
// - cdlOFNPathMustExist or cdlOFNFileMustExist: a folder that does not exist;
// - cdlOFNFileMustExist: a file that does not exist;
// - cdlOFNOverwritePrompt: a symbolic link to a file that does not exist;
// - cdlOFNNoReadOnlyReturn: a read-only file (one the user may not write, or one that nobody may write), or a new
//   file in a folder that the user may not write to.
// An empty name and the name of a folder are never refused: the dialog itself opens the folder.
std::optional<Verdict> FileNameRefusal(long flags, const QString& name, const QString& title);

}  // namespace ui
