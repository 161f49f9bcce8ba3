// The search dialog of the circulation desk: a field to search, a search text and the search type. A whole-word
// search runs here and shows its rows in the results window; an embedded-string search is handed to the
// substring search window. Modeless; it stays loaded beside the desks until it is closed.
#pragma once

#include "main/Task_switch_menu.h"

#include "platform/ui/form.h"

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sheld {

class frmSearch : public ui::Form {
    Q_OBJECT

public:
    explicit frmSearch(QWidget* parent = nullptr);

    // Shows the window, or brings it forward when it is open.
    void Show_window();

    QComboBox* cboSearch_on;
    QLineEdit* txtSearch_string;
    QGroupBox* Frame1;
    QRadioButton* optWhole_word;
    QRadioButton* optEmbedded_string;
    QPushButton* cmdSearch;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;

    void cmdSearch_Click();
    void cmdHelp_Click();
    void CmdClose_Click();

    // The field of the last embedded-string search started here, or of the last whole-word search that found rows.
    std::int16_t Last_search_field() const { return intLast_search_field; }

    // The main window's task-switch menu, which F2 shows over the window; without it F2 does nothing.
    void Set_task_switch_menu(const Task_switch_menu& menu) { task_switch_menu_ = menu; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Whole_word_search();
    void Show_task_switch_menu();

    std::int16_t intLast_search_field = 0;
    Task_switch_menu task_switch_menu_;
};

// The program's one search window (ui::Single_window), a window of `owner`, the main window.
frmSearch& Search_window(QWidget* owner = nullptr);

}  // namespace sheld
