// The page-jump dialog: the page count and a box for the page to jump to. Its page box takes digits only, and
// only while they make a page that exists. It is hidden after use, never unloaded, so the box keeps its text into
// the next use, in whichever view that comes. Its Tag reads "Cancel" when it is cancelled, else it is empty.
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace logscope {

class frmLocate_pages : public ui::Form {
    Q_OBJECT

public:
    // The program's one dialog, placed centred on `owner` at each call.
    static frmLocate_pages& Instance(QWidget* owner);

    QLabel* Label1;
    QLineEdit* txtTotal_pages;
    QLabel* Label2;
    QLineEdit* txtJump_to_page;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

    long lngTotal_pages = 0;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    // A key typed into the page box; true when the dialog took it (every key but those that move the caret).
    bool txtJump_to_page_KeyPress(int key, const QString& text);

protected:
    explicit frmLocate_pages(QWidget* parent = nullptr);
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace logscope
