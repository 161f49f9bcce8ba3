#pragma once

#include "platform/ui/message_box.h"

namespace ui {

// The real, modal message box window of MsgBox.
int ShowMessageBoxWindow(const QString& prompt, const MessageBoxStyle& style, const QString& title);

}  // namespace ui
