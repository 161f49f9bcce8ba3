/*
 * Binds F1 to the help through a shortcut the window owns; the fixed-number form wraps its number
 * in a function, so both share one path.
 */
#include "platform/ui/help_key.h"

#include "platform/ui/help_window.h"

#include <QShortcut>

namespace ui {

void InstallHelpKey(QWidget* window, long context)
{
    InstallHelpKey(window, [context] { return context; });
}

void InstallHelpKey(QWidget* window, std::function<long()> context)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [context = std::move(context)] { ShowHelpTopic(context()); });
}

}  // namespace ui
