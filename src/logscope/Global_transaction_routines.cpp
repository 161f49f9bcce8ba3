#include "Global_transaction_routines.h"

#include "Log_pages.h"
#include "frmLocate_pages.h"
#include "frmMessage.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/painted_window.h"
#include "platform/ui/single_window.h"
#include "platform/ui/font_scaled_twips.h"
#include "platform/vb/number_conversion.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>

namespace logscope {

namespace {

QPointer<frmMessage> message_window;

frmMessage& The_message_window()
{
    if (message_window.isNull()) {
        message_window = new frmMessage;
        ui::Destroy_at_application_end(message_window);
    }
    return *message_window;
}

}  // namespace

void Set_grid_cell(ui::FlexGrid& grid, const QString& text, int column)
{
    grid.SetCol(column);
    grid.SetText(text);
}

void Set_row_number(ui::FlexGrid& grid, int row_number)
{
    Set_grid_cell(grid, QStringLiteral(" ") + QString::number(row_number) + QStringLiteral(" "), 0);
}

void Show_message(const QString& text, bool with_progress)
{
    frmMessage& window = The_message_window();
    window.lblMsg->setText(text);
    const int height = ui::Pixels_down(&window, with_progress ? 1080 : 685);
    const int bar_height = ui::Pixels_down(&window, 330);
    window.pnlProgress->setVisible(with_progress);
    window.pnlProgress->setGeometry(0, height - bar_height, window.width(), bar_height);
    window.pnlProgress->setValue(0);
    window.setFixedHeight(height);
    if (const QWidget* owner = QApplication::activeWindow(); owner != nullptr && owner != &window)
        window.move(owner->geometry().center() - window.rect().center());
    ui::Show_painted(window);
}

// The bar is painted as it moves: the work that moves it lets no paint event through.
void Set_progress(int value)
{
    QProgressBar* bar = The_message_window().pnlProgress;
    if (bar->value() == value)
        return;
    bar->setValue(value);
    bar->repaint();
}

void Hide_message()
{
    if (!message_window.isNull())
        message_window->hide();
}

QWidget* Message_window()
{
    return message_window.data();
}

void Clear_grid(ui::FlexGrid& grid)
{
    grid.SetRows(ROWS_PER_PAGE + 1);
    ui::Hourglass busy;
    grid.SetRows(2);
    grid.SetRow(1);
    for (int column = 1; column < grid.Cols(); ++column)
        Set_grid_cell(grid, QString(), column);
    grid.repaint();
    Hide_message();
}

int Ask_page_number(int total_pages, QWidget* owner)
{
    if (total_pages < 2)
        return 0;
    frmLocate_pages& dialog = frmLocate_pages::Instance(owner);
    dialog.txtTotal_pages->setText(vb::Str(total_pages));
    dialog.exec();
    if (dialog.Tag() == QStringLiteral("Cancel"))
        return 0;
    return static_cast<int>(vb::Val(dialog.txtJump_to_page->text()));
}

}  // namespace logscope
