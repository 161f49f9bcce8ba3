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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetControlBox(false);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setFont(ui::Bold_sans_serif());

    const int icon_size = ui::Pixels(this, 480);
    imgMsg->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(icon_size));
    imgMsg->setGeometry(ui::Pixels(this, 150), ui::Pixels(this, 90), icon_size, icon_size);
    lblMsg->setWordWrap(true);
    lblMsg->setGeometry(ui::Pixels(this, 828), ui::Pixels(this, 204), ui::Pixels(this, 5745 - 828 - 150), ui::Pixels(this, 400));
    pnlProgress->setRange(0, 100);
    pnlProgress->setTextVisible(false);
    setFixedWidth(ui::Pixels(this, 5745));
}

}  // namespace logscope
