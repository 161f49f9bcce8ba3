// A window whose title bar carries its caption and no buttons: no minimise, maximise or close (a message window
// that the program takes down itself, a password prompt that only Enter ends, any window without a control box).
//
// Qt passes a window's button flags to an X11 window manager as Motif hints, except that a window with none of
// those flags is sent no limit at all, so the window manager shows every button. Such a window is sent hints that
// allow moving alone.
#pragma once

#include <QtGlobal>
#include <qnamespace.h>

#include <optional>

class QWidget;

namespace ui {

// The Motif window manager hints (the _MOTIF_WM_HINTS property): which of them are set, the functions the window
// manager offers, and the decorations it draws.
struct Motif_hints {
    quint32 flags = 0;
    quint32 functions = 0;
    quint32 decorations = 0;
    bool operator==(const Motif_hints&) const = default;
};

inline constexpr quint32 MWM_HINTS_FUNCTIONS = 1u << 0;
inline constexpr quint32 MWM_HINTS_DECORATIONS = 1u << 1;
inline constexpr quint32 MWM_FUNC_RESIZE = 1u << 1;
inline constexpr quint32 MWM_FUNC_MOVE = 1u << 2;
inline constexpr quint32 MWM_FUNC_MINIMIZE = 1u << 3;
inline constexpr quint32 MWM_FUNC_MAXIMIZE = 1u << 4;
inline constexpr quint32 MWM_FUNC_CLOSE = 1u << 5;
inline constexpr quint32 MWM_DECOR_BORDER = 1u << 1;
inline constexpr quint32 MWM_DECOR_TITLE = 1u << 3;

// A title bar and a border; the window can be moved, nothing else.
inline constexpr Motif_hints TITLE_BAR_WITHOUT_BUTTONS{MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS, MWM_FUNC_MOVE,
                                                       MWM_DECOR_BORDER | MWM_DECOR_TITLE};

// Whether flags ask for a title bar with a caption and no buttons: customised, with a title, without minimise,
// maximise or close buttons, and not frameless.
bool Title_bar_without_buttons(Qt::WindowFlags flags);

// Makes `window` (a top-level window) keep to its flags at each showing: when they ask for a title bar without
// buttons, the window manager is sent TITLE_BAR_WITHOUT_BUTTONS.
void Keep_title_bar_to_flags(QWidget& window);

// The hints `window` sends the window manager at its next showing beside Qt's own: TITLE_BAR_WITHOUT_BUTTONS when
// it keeps to its flags and they ask for that title bar, else none.
std::optional<Motif_hints> Title_bar_hints(const QWidget& window);

}  // namespace ui
