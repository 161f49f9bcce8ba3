/*
 * Builds four framed labels in a two-by-two grid and makes them, with the menu bar, the window's
 * layout. The text functions only compose strings from the login globals: the caller puts them on
 * the labels, and must ask again if those globals change.
 */
#include "Status_panels.h"

#include "Login_context.h"

#include "platform/ui/classic_font.h"
#include "platform/ui/controls.h"
#include "platform/ui/font_scaled_twips.h"
#include "platform/vb/number_conversion.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace sheld {

namespace {

constexpr double PANEL_HEIGHT_TWIPS = 375;

QLabel* Make_panel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* panel = ui::New_control<QLabel>(parent, name, caption);
    panel->setFrameShape(QFrame::Box);
    panel->setFrameShadow(QFrame::Plain);
    panel->setFont(ui::Bold_sans_serif());
    panel->setFixedHeight(ui::Pixels_down(panel, PANEL_HEIGHT_TWIPS));
    return panel;
}

} // namespace

Status_panels New_status_panels(QWidget* window, QMenuBar* menu_bar)
{
    // The values fill the struct in member order, so two swapped lines would still compile but put
    // a panel under another's name.
    const Status_panels panels{
        Make_panel(window, QStringLiteral("Pnl_Licensed_to"), QStringLiteral("Licensed to :")),
        Make_panel(window, QStringLiteral("Pnl_Time"), QStringLiteral("Time    :")),
        Make_panel(window, QStringLiteral("Pnl_Date"), QStringLiteral("Date           :")),
        Make_panel(window, QStringLiteral("pnl_User"), QStringLiteral("User    :")),
    };

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(panels.Pnl_Licensed_to, 0, 0);
    grid->addWidget(panels.Pnl_Time, 0, 1);
    grid->addWidget(panels.Pnl_Date, 1, 0);
    grid->addWidget(panels.pnl_User, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // Given the window as parent, this becomes its top-level layout; a widget holds only one, so
    // the window must arrive without any.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu_bar);
    layout->addLayout(grid);
    return panels;
}

QString Licensed_to_panel_text()
{
    return QStringLiteral("Licensed to  : ") + strLicensed_to;
}

QString User_panel_text()
{
    // Str puts a blank before a number that is not negative, so user 2 gives two blanks between
    // "User" and the digit.
    return QStringLiteral("User ") + vb::Str(intUser_number) + QStringLiteral("  : ") + strUser_name;
}

} // namespace sheld
