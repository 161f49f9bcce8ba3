// The result window: the console's last result, 1000 rows a page in one grid (field names on top, row numbers of
// the page at the left), paged with Back and Next. It only reads the result, and leaves it open.
#pragma once

#include "platform/ui/form.h"

#include <QList>
#include <QStringList>

#include <cstdint>

class QLabel;
class QToolButton;
class QWidget;

namespace ui {
class FlexGrid;
}

namespace querydesk {

class frmSQL_results : public ui::Form {
    Q_OBJECT

public:
    explicit frmSQL_results(QWidget* parent = nullptr);

    std::int16_t Current_page() const { return intCurrent_page; }
    std::int16_t Total_pages() const { return intTotal_pages; }
    // Shows a page (1 to Total_pages) in place of the one shown, as Back and Next do. The page is read whole before
    // it is shown: a read that fails or is cancelled leaves the page shown as it was.
    void Show_page(std::int16_t page);

    ui::FlexGrid* Grid1;
    QWidget* SSPanel1;
    QToolButton* cmdBack;
    QToolButton* cmdNext;
    QToolButton* cmdHelp;
    QToolButton* cmdClose;
    QLabel* pnlPage;

    void cmdBack_Click();
    void cmdNext_Click();
    void cmdHelp_Click();
    void cmdClose_Click();

protected:
    // Sets up the grid and shows page 1. Errors reach the console's command that opened the window.
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Set_up_grid();
    QList<QStringList> Read_page(std::int16_t page) const;   // the texts of the page's cells
    void Update_page_buttons();
    QStringList Row_cells() const;   // the current row's cells as the grid shows them
    void Form_Resize();

    std::int16_t intCurrent_page = 1;
    std::int16_t intTotal_pages = 1;
};

} // namespace querydesk
