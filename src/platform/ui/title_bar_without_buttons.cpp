#include "platform/ui/title_bar_without_buttons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace ui {

namespace {

const QString KEEPER_NAME = QStringLiteral("title_bar_without_buttons");

bool Has_keeper(const QWidget& window)
{
    return window.findChild<QObject*>(KEEPER_NAME, Qt::FindDirectChildrenOnly) != nullptr;
}

// Writes the hints on the window's native window (X11 only; elsewhere the flags alone decide).
void Send_hints(QWidget& window, const Motif_hints& hints)
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (atom == nullptr)
        return;
    const quint32 property[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom->atom,
                        atom->atom, 32, 5, property);
    std::free(atom);
    xcb_flush(connection);
#else
    (void)window;
    (void)hints;
#endif
}

// Qt writes its own hints whenever it makes the native window or changes its flags; the show event comes after
// those and before the window is mapped, when a window manager reads the hints.
class Title_bar_keeper : public QObject {
public:
    explicit Title_bar_keeper(QWidget& window) : QObject(&window)
    {
        setObjectName(KEEPER_NAME);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            if (const std::optional<Motif_hints> hints = Title_bar_hints(*static_cast<QWidget*>(watched)))
                Send_hints(*static_cast<QWidget*>(watched), *hints);
        return false;
    }
};

}  // namespace

bool Title_bar_without_buttons(Qt::WindowFlags flags)
{
    return flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowTitleHint) &&
           !flags.testAnyFlags(Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

void Keep_title_bar_to_flags(QWidget& window)
{
    if (!Has_keeper(window))
        new Title_bar_keeper(window);
}

std::optional<Motif_hints> Title_bar_hints(const QWidget& window)
{
    if (!Has_keeper(window) || !Title_bar_without_buttons(window.windowFlags()))
        return std::nullopt;
    return TITLE_BAR_WITHOUT_BUTTONS;
}

}  // namespace ui
