#include "frmMessage.h"

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>

namespace logscope {

namespace {

int Pixels(const QWidget* widget, int twips)
{
    return ui::TwipsToPixels(twips, widget->logicalDpiX());
}

}  // namespace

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
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    const int icon_size = Pixels(this, 480);
    imgMsg->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(icon_size));
    imgMsg->setGeometry(Pixels(this, 150), Pixels(this, 90), icon_size, icon_size);
    lblMsg->setWordWrap(true);
    lblMsg->setGeometry(Pixels(this, 828), Pixels(this, 204), Pixels(this, 5745 - 828 - 150), Pixels(this, 400));
    pnlProgress->setRange(0, 100);
    pnlProgress->setTextVisible(false);
    setFixedWidth(Pixels(this, 5745));
}

}  // namespace logscope
