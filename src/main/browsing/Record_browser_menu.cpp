/*
 * Appends the shared commands to a browser's menu and switches them as the browser's state
 * changes. Add_browse_items returns the new actions in a plain struct, which the caller keeps and
 * passes to the other two functions.
 */
#include "main/browsing/Record_browser_menu.h"

#include "platform/ui/controls.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace sheld {

Browse_items Add_browse_items(QMenu* menu, const QString& locate_name)
{
    Browse_items items{};
    items.goto_first = ui::New_menu_item(menu, QStringLiteral("mnuGoto_first"), QStringLiteral("Go to &First"));
    items.goto_last = ui::New_menu_item(menu, QStringLiteral("mnuGoto_last"), QStringLiteral("Go to &Last"));
    menu->addSeparator();
    items.sort = ui::New_menu_item(menu, QStringLiteral("mnuSort"), QStringLiteral("&Sort"));
    // The caller chooses this item's object name, while its caption is the same for each browser.
    items.locate = ui::New_menu_item(menu, locate_name, QStringLiteral("Loca&te"));
    menu->addSeparator();
    items.report = ui::New_menu_item(menu, QStringLiteral("mnuReport"), QStringLiteral("&Report"));
    menu->addSeparator();
    items.help = ui::New_menu_item(menu, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    menu->addSeparator();
    items.close = ui::New_menu_item(menu, QStringLiteral("mnuClose"), QStringLiteral("&Close"));
    return items;
}

void Enable_record_commands(const Browse_items& items, QPushButton* previous, QPushButton* next, bool enabled)
{
    for (QAction* item : {items.goto_first, items.goto_last, items.sort, items.locate, items.report})
        item->setEnabled(enabled);
    // Both buttons get the same state wherever the recordset stands, so Enable_browse_buttons must
    // run after this call, or its result is overwritten.
    previous->setEnabled(enabled);
    next->setEnabled(enabled);
}

void Set_goto_shortcuts(const Browse_items& items, bool on)
{
    // An empty key sequence removes the shortcut; the item itself stays usable from the menu.
    items.goto_first->setShortcut(on ? QKeySequence(Qt::CTRL | Qt::Key_F) : QKeySequence());
    items.goto_last->setShortcut(on ? QKeySequence(Qt::CTRL | Qt::Key_L) : QKeySequence());
}

}  // namespace sheld
