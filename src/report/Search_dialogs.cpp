/*
 * Builds the editor's two search boxes on one shared base, which lays out the search text, the
 * optional replacement row, the check boxes and the buttons. Help and Cancel are wired in the
 * base. OK is not: the find dialog hides itself on it, while the replace dialog leaves it to the
 * window that owns it. Cancelling sets a tag and hides the dialog, and the tag stays until the
 * caller clears it or the dialog is loaded anew.
 */
#include "Search_dialogs.h"

#include "Help_contexts.h"

#include "Help.h"

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace report {

Search_dialog::Search_dialog(const QString& name, const QString& caption, long help_context, bool with_replacement,
                             QWidget* parent)
    : ui::Form(name, parent)
{
    setWindowTitle(caption);
    auto* boxes = new QGridLayout;
    boxes->addWidget(ui::New_control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Text")), 0, 0);
    txtFind_Text = ui::New_control<QLineEdit>(this, QStringLiteral("txtFind_Text"));
    boxes->addWidget(txtFind_Text, 0, 1);
    // Without this row replacement_ stays null, which Form_Load checks before clearing it.
    if (with_replacement) {
        boxes->addWidget(ui::New_control<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Replace with")), 1, 0);
        replacement_ = ui::New_control<QLineEdit>(this, QStringLiteral("txtReplacement"));
        boxes->addWidget(replacement_, 1, 1);
    }
    auto* frame = ui::New_control<QGroupBox>(this, QStringLiteral("Frame1"));
    chkWholeWord = ui::New_control<QCheckBox>(frame, QStringLiteral("chkWholeWord"), QStringLiteral("Whole word"));
    chkCaseSensitive = ui::New_control<QCheckBox>(frame, QStringLiteral("chkCaseSensitive"), QStringLiteral("Match Case"));
    auto* checks = new QVBoxLayout(frame);
    checks->addWidget(chkWholeWord);
    checks->addWidget(chkCaseSensitive);

    cmdOK = ui::New_control<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    SetHelpButton(cmdHelp);
    SetCancelButton(cmdCancel);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(boxes);
    left->addWidget(frame);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // The topic is captured by value, because the button is pressed long after the constructor's
    // argument is gone.
    connect(cmdHelp, &QPushButton::clicked, this, [help_context] { sheld::Show_help(help_context); });
    connect(cmdCancel, &QPushButton::clicked, this, &Search_dialog::cmdCancel_Click);
}

void Search_dialog::cmdCancel_Click()
{
    // A caller waiting in exec sees the dialog hidden after OK and after Cancel alike; the tag
    // tells the two apart.
    SetTag(QStringLiteral("Cancel"));
    hide();
}

// A dialog loaded anew (after its close box unloaded it) comes up empty.
void Search_dialog::Form_Load()
{
    txtFind_Text->clear();
    if (replacement_ != nullptr)
        replacement_->clear();
    chkWholeWord->setChecked(false);
    chkCaseSensitive->setChecked(false);
    // A "Cancel" left here would make the next OK read as cancelled.
    SetTag({});
}

Search_options Search_dialog::Options() const
{
    return {chkWholeWord->isChecked(), chkCaseSensitive->isChecked()};
}

frmFind_text::frmFind_text(QWidget* parent)
    : Search_dialog(QStringLiteral("frmFind_text"), QStringLiteral("Find"), HELP_FIND, false, parent)
{
    // An empty search text leaves the dialog open.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (!txtFind_Text->text().isEmpty())
            hide();
    });
}

// The close box is Cancel: the dialog is hidden with its text and boxes, and nothing is searched.
void frmFind_text::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Other reasons for unloading, such as the owner closing, are let through.
    if (unloadMode == ui::vbFormControlMenu) {
        cancel = 1;
        cmdCancel_Click();
    }
}

// txtReplacement copies the pointer that the base constructor has just set, so the base must be
// asked for the replacement row; with false it would be null.
frmSearch_and_replace::frmSearch_and_replace(QWidget* parent)
    : Search_dialog(QStringLiteral("frmSearch_and_replace"), QStringLiteral("Search And Replace"),
                    HELP_SEARCH_AND_REPLACE, true, parent),
      txtReplacement(replacement_)
{
}

} // namespace report
