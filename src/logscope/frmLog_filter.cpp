/*
 * Builds a log's filter dialog from the layout in its Log_view and turns the user's ticks and
 * texts into a Filter_choice. The constructor creates the controls in twips, then measures the
 * captions and widens everything by the pixels that the frame had to grow. The lists of controls
 * run parallel to the layout's lists, and Choice relies on the shared index to find a box's code.
 * The buttons only set the Tag and hide the dialog, so the caller reads the Tag to learn what was
 * asked and the controls keep their state.
 */
#include "frmLog_filter.h"

#include "Help.h"

#include "platform/ui/controls.h"
#include "platform/ui/help_picture.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips_placement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace logscope {

namespace {

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

// These are twips; Place and the Pixels functions turn them into pixels.
constexpr int MARGIN = 120;
constexpr int KEY_ROW_HEIGHT = 360;
constexpr int BOX_ROW_HEIGHT = 300;
constexpr int BUTTON_WIDTH = 1000;
constexpr int BUTTON_HEIGHT = 420;

}  // namespace

// The order of the steps matters: the frame and its boxes must be in place before
// Fit_frame_to_texts measures them, and its result is then applied to the controls outside the
// frame.
frmLog_filter::frmLog_filter(const Log_view& view, QWidget* parent)
    : ui::Form(view.filter.window_name, parent), view_(view)
{
    const Filter_dialog_layout& layout = view.filter;
    setWindowTitle(layout.caption);
    setModal(true);
    setFixedSize(ui::Pixels_across(this, layout.width), ui::Pixels_down(this, layout.height));
    const int inner_width = layout.width - 2 * MARGIN;

    int top = MARGIN;
    for (const Key_box& key : layout.keys) {
        auto* check = ui::New_control<QCheckBox>(this, key.check_name, key.check_caption);
        auto* text = ui::New_control<QLineEdit>(this, key.text_name);
        // A length of 0 leaves the line edit's own limit in force; setting 0 would let nothing be
        // typed.
        if (key.max_length > 0)
            text->setMaxLength(key.max_length);
        ui::Place(check, MARGIN, top, 1600, 285);
        // The text ends level with the frame below. For a layout 5610 wide the inner width is
        // 5370, so the text starts at 1820, is 2550 wide and ends at 4370; the buttons begin at
        // 4490, one margin further.
        ui::Place(text, MARGIN + 1700, top, inner_width - 1700 - BUTTON_WIDTH - MARGIN, 285);
        key_checks << check;
        key_texts << text;
        top += KEY_ROW_HEIGHT;
    }

    Frame1 = ui::New_control<QGroupBox>(this, QStringLiteral("Frame1"), layout.frame_caption);
    Frame1->setFont(Bold(Frame1->font()));
    // The boxes would take the frame's bold font; only its caption is bold.
    QFont plain = Frame1->font();
    plain.setBold(false);
    int rows = 0;
    // The next free row of each of the two columns, so a box's column must be 0 or 1.
    QList<int> next_row = {0, 0};
    for (const Type_box& box : layout.boxes) {
        auto* check = ui::New_control<QCheckBox>(Frame1, box.name, box.caption);
        check->setFont(plain);
        check->setVisible(box.visible);
        // A hidden box takes no row, so it leaves no gap between the others.
        if (box.visible) {
            const int row = next_row[box.column]++;
            rows = std::max(rows, row + 1);
            ui::Place(check, MARGIN + box.column * 1800, 300 + row * BOX_ROW_HEIGHT, 1700, 285);
        }
        // Hidden boxes are added too: leaving one out would shift the boxes after it onto the
        // wrong codes.
        type_boxes << check;
    }
    // The height follows the longer column: four rows give 420 + 4 * 300 = 1620.
    ui::Place(Frame1, MARGIN, top, inner_width - BUTTON_WIDTH - MARGIN, 420 + rows * BOX_ROW_HEIGHT);
    const int widened_by = Fit_frame_to_texts();

    cmdOK = ui::New_button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdReset = ui::New_button(this, QStringLiteral("cmdReset"), QStringLiteral("Reset"));
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QString());
    cmdHelp->setIcon(ui::Help_picture());
    int button_top = MARGIN;
    for (QPushButton* button : {cmdOK, cmdReset, cmdCancel, cmdHelp}) {
        button->setFont(Bold(button->font()));
        ui::Place(button, layout.width - MARGIN - BUTTON_WIDTH, button_top, BUTTON_WIDTH, BUTTON_HEIGHT);
        button_top += BUTTON_HEIGHT + 90;
    }
    // The growth is in pixels, while the controls were placed in twips, so it is added afterwards.
    // The buttons move right and the key texts widen by the same amount, which keeps the gap and
    // the common right edge.
    for (QWidget* control : std::initializer_list<QWidget*>{cmdOK, cmdReset, cmdCancel, cmdHelp})
        control->move(control->x() + widened_by, control->y());
    for (QLineEdit* text : key_texts)
        text->resize(text->width() + widened_by, text->height());
    // The size was fixed before the texts were measured, so it must be fixed again for the window
    // to grow.
    setFixedSize(width() + widened_by, height());
    cmdOK->setDefault(true);
    SetCancelButton(cmdCancel);
    SetHelpButton(cmdHelp);

    connect(cmdOK, &QPushButton::clicked, this, &frmLog_filter::cmdOK_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmLog_filter::cmdReset_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLog_filter::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmLog_filter::cmdHelp_Click);
}

// The boxes are as wide as their captions, the frame as wide as its bold caption and its boxes; the box to the
// right of one that grew moves along. Gives how much the frame grew.
int frmLog_filter::Fit_frame_to_texts()
{
    const int gap = ui::Pixels_across(this, MARGIN);
    int right_column_shift = 0;
    // The largest growth in the left column decides how far the right column moves: if a box 100
    // pixels wide needs 130, the right boxes all shift by 30 and stay in line.
    for (qsizetype b = 0; b < type_boxes.size(); ++b) {
        QCheckBox* box = type_boxes[b];
        if (view_.filter.boxes[b].column == 0 && box->sizeHint().width() > box->width())
            right_column_shift = std::max(right_column_shift, box->sizeHint().width() - box->width());
    }
    int needed = Frame1->minimumSizeHint().width();
    for (qsizetype b = 0; b < type_boxes.size(); ++b) {
        QCheckBox* box = type_boxes[b];
        if (view_.filter.boxes[b].column == 1)
            box->move(box->x() + right_column_shift, box->y());
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        // Asks whether the box would show if the frame did. The dialog is not on the screen yet,
        // so isVisible would be false for every box and none would count.
        if (box->isVisibleTo(Frame1))
            needed = std::max(needed, box->geometry().right() + gap);
    }
    // The frame never shrinks: captions that fit give 0, and the layout keeps its planned size.
    const int grown = std::max(0, needed - Frame1->width());
    Frame1->resize(Frame1->width() + grown, Frame1->height());
    return grown;
}

// Gives one key entry per key box, in layout order. An unticked key is nullopt, whereas a ticked
// one with nothing typed is an empty string, so the two can be told apart.
Filter_choice frmLog_filter::Choice() const
{
    Filter_choice choice;
    for (qsizetype k = 0; k < key_checks.size(); ++k)
        choice.keys << (key_checks[k]->isChecked() ? std::optional<QString>(key_texts[k]->text()) : std::nullopt);
    for (qsizetype b = 0; b < type_boxes.size(); ++b) {
        if (type_boxes[b]->isChecked())
            choice.ticked_codes << view_.filter.boxes[b].code;
    }
    return choice;
}

void frmLog_filter::cmdOK_Click()
{
    const Filter_choice choice = Choice();
    // Ticks are checked before keys, so the user sees one message at a time. Either refusal leaves
    // the dialog open with its entries.
    if (choice.ticked_codes.isEmpty()) {
        ui::ShowVerdict(view_.filter.none_ticked);
        return;
    }
    if (const auto refusal = Key_refusal(view_.shape, choice)) {
        ui::ShowVerdict(*refusal);
        return;
    }
    // Clears a "Reset" or "Cancel" that may remain from an earlier use; an empty Tag means the
    // choice was accepted.
    SetTag(QString());
    hide();
}

// Only reports the wish to reset: the ticks and texts are neither checked nor changed here.
void frmLog_filter::cmdReset_Click()
{
    SetTag(QStringLiteral("Reset"));
    hide();
}

void frmLog_filter::cmdCancel_Click()
{
    SetTag(QStringLiteral("Cancel"));
    hide();
}

void frmLog_filter::cmdHelp_Click()
{
    sheld::Show_help(view_.filter.help_context);
}

// The close box is Cancel: the dialog is hidden with its ticks and texts, and the view changes nothing.
void frmLog_filter::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == ui::vbFormControlMenu) {
        // Stops the unload, so the dialog and its controls live on for the next use.
        cancel = 1;
        cmdCancel_Click();
    }
}

}  // namespace logscope
