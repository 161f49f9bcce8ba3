// The find dialog and the search-and-replace dialog of the editor. Both are hidden, not unloaded, by OK and
// Cancel, so they keep their texts and check boxes from one search to the next; the find dialog's close box is its
// Cancel, the replace dialog's unloads it and it comes back empty. The main window acts on their OK.
#pragma once

#include "Text_search.h"

#include "platform/ui/form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace report {

// What the two dialogs share: the search text, the two check boxes and OK, Help and Cancel.
class Search_dialog : public ui::Form {
    Q_OBJECT

public:
    Search_options Options() const;

    QLineEdit* txtFind_Text;
    QCheckBox* chkWholeWord;
    QCheckBox* chkCaseSensitive;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

protected:
    Search_dialog(const QString& name, const QString& caption, long help_context, bool with_replacement,
                  QWidget* parent);
    void Form_Load() override;
    void cmdCancel_Click();

    QLineEdit* replacement_ = nullptr;
};

// "Find": OK with a search text hides it for the search to start from the top; Cancel, and the close box, tag it
// "Cancel".
class frmFind_text : public Search_dialog {
    Q_OBJECT

public:
    explicit frmFind_text(QWidget* parent = nullptr);

protected:
    void Form_QueryUnload(int& cancel, int unloadMode) override;
};

// "Search And Replace": the window replaces on OK, then hides it.
class frmSearch_and_replace : public Search_dialog {
    Q_OBJECT

public:
    explicit frmSearch_and_replace(QWidget* parent = nullptr);

    QLineEdit* const txtReplacement;
};

} // namespace report
