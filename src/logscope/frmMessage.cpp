/*
 * Builds a fixed-width message window from an icon, a wrapping label and a progress bar, leaving
 * the label's text and the bar's place and value to be set from outside.
 */
#include "frmMessage.h"

#include "platform/ui/classic_font.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips_placement.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>

namespace logscope {

frmMessage::frmMessage(QWidget* parent)
    : ui::Form(QStringLiteral("frmMessage"), parent),
      imgMsg(ui::New_control<QLabel>(this, QStringLiteral("imgMsg"))),
      lblMsg(ui::New_control<QLabel>(this, QStringLiteral("lblMsg"))),
      pnlProgress(ui::New_control<QProgressBar>(this, QStringLiteral("pnlProgress")))
{
    // CustomizeWindowHint drops the default title bar buttons, so with WindowTitleHint alone the
    // window has a title but no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetControlBox(false);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setFont(ui::Bold_sans_serif());

    const int icon_size = ui::Pixels_across(this, 480);
    imgMsg->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(icon_size));
    ui::Place(imgMsg, 150, 90, 480, 480);
    lblMsg->setWordWrap(true);
    // The label runs from 828 to 5595 twips, leaving 150 of the window's 5745 free on the right,
    // as the icon does on the left.
    ui::Place(lblMsg, 828, 204, 5745 - 828 - 150, 400);
    pnlProgress->setRange(0, 100);
    pnlProgress->setTextVisible(false);
    setFixedWidth(ui::Pixels_across(this, 5745));
}

}  // namespace logscope
