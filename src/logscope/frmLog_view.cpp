#include "frmLog_view.h"

#include "Global_transaction_routines.h"
#include "frmLog_filter.h"

#include "Help.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/classic_font.h"
#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/help_picture.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_window.h"
#include "platform/ui/twips_placement.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>

namespace logscope {

namespace {

constexpr int PANEL_HEIGHT = 780;
constexpr int BUTTON_SIZE_WIDTH = 600;
constexpr int BUTTON_SIZE_HEIGHT = 555;
constexpr int BUTTON_TOP = 90;
constexpr int BUTTON_STEP = 765;   // 180, 945, 1710, ... twips from the left
constexpr int FIRST_BUTTON_LEFT = 180;
constexpr int PAGE_LABEL_LEFT = 4815;
constexpr int PAGE_LABEL_TOP = 270;

// The filter dialogs, one per view, by the view's window name.
QHash<QString, QPointer<frmLog_filter>>& Filter_dialogs()
{
    static QHash<QString, QPointer<frmLog_filter>> dialogs;
    return dialogs;
}

QPushButton* Picture_button(QWidget* panel, const QString& name, const QIcon& picture, const QString& tip, int place)
{
    QPushButton* button = ui::New_button(panel, name, QString());
    button->setIcon(picture);
    button->setToolTip(tip);
    ui::Place(button, FIRST_BUTTON_LEFT + place * BUTTON_STEP, BUTTON_TOP, BUTTON_SIZE_WIDTH, BUTTON_SIZE_HEIGHT);
    return button;
}

// The views whose kept rows are a filter's result, by the view's window name; the others' kept rows are the whole
// log.
QSet<QString>& Views_showing_a_filter()
{
    static QSet<QString> views;
    return views;
}

}  // namespace

void Drop_filter_dialog(const Log_view& view)
{
    if (QPointer<frmLog_filter> dialog = Filter_dialogs().take(view.window_name))
        delete dialog.data();
}

frmLog_view::frmLog_view(const Log_view& view, QWidget* parent) : ui::Form(view.window_name, parent), view_(view)
{
    setWindowTitle(view.caption);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    SetHelpContext(view.help_context);
    resize(ui::Pixels_across(this, view.width), ui::Pixels_down(this, view.height));

    Grid1 = ui::New_control<ui::FlexGrid>(this, QStringLiteral("Grid1"));
    SSPanel1 = ui::New_control<QWidget>(this, QStringLiteral("SSPanel1"));
    SSPanel1->setFixedHeight(ui::Pixels_down(this, PANEL_HEIGHT));
    const QStyle* pictures = style();
    cmdBack = Picture_button(SSPanel1, QStringLiteral("cmdBack"), pictures->standardIcon(QStyle::SP_ArrowBack),
                             QStringLiteral("Previous page"), 0);
    cmdJump_to_page = Picture_button(SSPanel1, QStringLiteral("cmdJump_to_page"),
                                     pictures->standardIcon(QStyle::SP_FileDialogContentsView),
                                     QStringLiteral("Jump to a page"), 1);
    cmdNext = Picture_button(SSPanel1, QStringLiteral("cmdNext"), pictures->standardIcon(QStyle::SP_ArrowForward),
                             QStringLiteral("Next page"), 2);
    cmdHelp = Picture_button(SSPanel1, QStringLiteral("cmdHelp"), ui::Help_picture(), QStringLiteral("Help"), 3);
    cmdFilter = Picture_button(SSPanel1, QStringLiteral("cmdFilter"),
                               pictures->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Filter"), 4);
    cmdClose = Picture_button(SSPanel1, QStringLiteral("cmdClose"), pictures->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("Close"), 5);
    pnlPage = ui::New_control<QLabel>(SSPanel1, QStringLiteral("pnlPage"), QStringLiteral("Page 1 of 1"));
    pnlPage->setFrameShape(QFrame::Box);
    pnlPage->setFont(ui::Bold_sans_serif());
    pnlPage->move(ui::Pixels_across(this, PAGE_LABEL_LEFT), ui::Pixels_down(this, PAGE_LABEL_TOP));
    pnlPage->adjustSize();
    SetHelpButton(cmdHelp);
    // The window opens wide enough for the longest page label, of a set of 32767 pages.
    const int widest_label = pnlPage->fontMetrics().horizontalAdvance(QStringLiteral("Page  32767 of  32767")) +
                             2 * pnlPage->frameWidth() + pnlPage->margin();
    resize(std::max(width(), pnlPage->x() + widest_label + cmdBack->x()), height());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Grid1, 1);
    layout->addWidget(SSPanel1);

    connect(cmdBack, &QPushButton::clicked, this, &frmLog_view::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmLog_view::cmdNext_Click);
    connect(cmdJump_to_page, &QPushButton::clicked, this, &frmLog_view::cmdJump_to_page_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmLog_view::cmdHelp_Click);
    connect(cmdFilter, &QPushButton::clicked, this, &frmLog_view::cmdFilter_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmLog_view::cmdClose_Click);
}

// The boxes that a step's work has to show come after its transaction has ended.
bool frmLog_view::Run_step(const std::function<void()>& step)
{
    const bool done = ui::Trap([this, &step] {
        boxes_.clear();
        step();
    });
    const ui::Verdicts boxes = std::exchange(boxes_, {});
    if (done)
        ui::ShowVerdicts(boxes);
    return done;
}

frmLog_filter& frmLog_view::Filter_dialog()
{
    QPointer<frmLog_filter>& dialog = Filter_dialogs()[view_.window_name];
    if (dialog.isNull()) {
        // A window of the viewer's main window, so that it outlives this view; without one, of the application.
        dialog = new frmLog_filter(view_, parentWidget());
        if (parentWidget() == nullptr)
            ui::Destroy_at_application_end(dialog);
    }
    return *dialog;
}

// The main log view takes up the last filter's result it kept; otherwise a view reads its whole log afresh, with
// the rows written since it last showed it.
bool frmLog_view::FirstActivation()
{
    return Run_step([this] {
        const bool keeps_filter = view_.keeps_rows_across_openings && view_.rows->IsOpen() &&
                                  Views_showing_a_filter().contains(view_.window_name);
        if (!keeps_filter) {
            Views_showing_a_filter().remove(view_.window_name);
            if (!view_.messages.opening.isEmpty())
                Show_message(view_.messages.opening);
            *view_.rows = Open_whole_log(view_);
        }
        Verify_table_data_and_load_first_page();
    });
}

void frmLog_view::Verify_table_data_and_load_first_page(bool filtered)
{
    pages_.Take(*view_.rows);
    if (!pages_.Has_rows()) {
        Show_empty_state(filtered);
        return;
    }
    Set_up_grid();
    Load_page();
}

void frmLog_view::Show_empty_state(bool filtered)
{
    pages_.Clear();
    Set_up_grid();
    Clear_grid(*Grid1);
    Show_first_cell();
    boxes_.append({filtered ? view_.messages.no_match : view_.messages.no_rows, ui::vbInformation,
                   view_.messages.title});
    Update_page_buttons();
    pnlPage->setText(QStringLiteral("Page 0 of 0"));
    pnlPage->adjustSize();
}

void frmLog_view::Set_up_grid()
{
    ui::Hourglass busy;
    const int columns = int(view_.columns.size()) + 1;
    Grid1->SetCols(columns);
    Grid1->SetColWidth(0, 560);
    if (view_.fixed_alignment >= 0)
        Grid1->SetFixedAlignment(0, view_.fixed_alignment);
    Grid1->SetRow(0);
    for (int column = 1; column < columns; ++column) {
        const Grid_column& layout = view_.columns[column - 1];
        Grid1->SetColWidth(column, layout.width);
        Grid1->SetColAlignment(column, layout.alignment);
        Set_grid_cell(*Grid1, layout.header, column);
        Grid1->WidenColToContents(column);
    }
}

// A page is quick work: the message window comes up, and the view is painted, only if it takes long (see
// Show_message), so paging costs about what reading the page costs.
void frmLog_view::Load_page()
{
    ui::Hourglass busy;
    Show_message(QStringLiteral("Loading and displaying page data"), true, Work_length::Short);
    Grid1->SetRows(ROWS_PER_PAGE + 1);
    const QList<QStringList> rows = pages_.Read_page(view_.cells);
    // The page read, or the one still shown when the rows have gone.
    pnlPage->setText(pages_.Label());
    pnlPage->adjustSize();
    if (rows.isEmpty()) {
        boxes_.append({view_.messages.lost_rows, ui::vbExclamation, view_.messages.lost_rows_title});
        Clear_grid(*Grid1);
        Show_first_cell();
    } else {
        Grid1->SetRedraw(false);
        for (int row = 1; row <= rows.size(); ++row) {
            Grid1->SetRow(row);
            Set_row_number(*Grid1, row);
            const QStringList& cells = rows[row - 1];
            for (int column = 1; column < Grid1->Cols(); ++column)
                Set_grid_cell(*Grid1, column - 1 < cells.size() ? cells[column - 1] : QString(), column);
            Set_progress(row);
        }
        Grid1->SetRows(int(rows.size()) + 1);
        for (int column = 1; column < Grid1->Cols(); ++column)
            Grid1->WidenColToContents(column);
        Grid1->SetRedraw(true);
        Set_progress(ROWS_PER_PAGE);
        Show_first_cell();
    }
    Hide_message();
    Update_page_buttons();
}

// A page, or the empty state, opens at its first row and its first column, not at the last cell written.
void frmLog_view::Show_first_cell()
{
    Grid1->SetRow(1);
    Grid1->SetCol(1);
    Grid1->SetTopRow(1);
}

void frmLog_view::Update_page_buttons()
{
    const Page_buttons buttons = pages_.Buttons();
    cmdBack->setEnabled(buttons.back);
    cmdNext->setEnabled(buttons.next);
    cmdJump_to_page->setEnabled(buttons.jump);
}

void frmLog_view::cmdBack_Click()
{
    Run_step([this] {
        if (!pages_.Back()) {
            ui::Beep();
            return;
        }
        Load_page();
    });
}

void frmLog_view::cmdNext_Click()
{
    Run_step([this] {
        if (!pages_.Next()) {
            ui::Beep();
            return;
        }
        Load_page();
    });
}

void frmLog_view::cmdJump_to_page_Click()
{
    // The dialog waits for the user outside the trap's transaction; only the page loading is trapped.
    const int page = Ask_page_number(pages_.Total_pages(), this);
    if (page == 0)
        return;
    Run_step([this, page] {
        if (pages_.Go_to(page))
            Load_page();
    });
}

void frmLog_view::cmdHelp_Click()
{
    sheld::Show_help(view_.help_context);
}

void frmLog_view::cmdFilter_Click()
{
    frmLog_filter& dialog = Filter_dialog();
    dialog.move(frameGeometry().center() - dialog.rect().center());
    dialog.exec();
    repaint();
    const QString choice = dialog.Tag();
    // The dialog belongs to the viewer's main window, which the window system activates as the dialog goes, and
    // the message window takes the activation while it is up: the user goes on in this view.
    const auto back_to_the_view = qScopeGuard([this] { activateWindow(); });
    if (choice == QStringLiteral("Cancel"))
        return;
    Run_step([this, &choice] {
        if (choice == QStringLiteral("Reset")) {
            Show_message(view_.messages.resetting);
            *view_.rows = Open_whole_log(view_);
            Views_showing_a_filter().remove(view_.window_name);
            Clear_grid(*Grid1);
            Verify_table_data_and_load_first_page();
            Hide_message();
            return;
        }
        Apply_filter();
        Clear_grid(*Grid1);
        Verify_table_data_and_load_first_page(true);
    });
}

// The typed values reach the query only as its parameters' values. When the query cannot be opened, the view
// keeps its rows.
void frmLog_view::Apply_filter()
{
    Show_message(QStringLiteral("Building query"), view_.messages.progress_while_building);
    const Filter_statement statement = Build_filter_statement(view_.shape, Filter_dialog().Choice());
    strFilter_SQL = statement.sql;
    Show_message(view_.messages.executing, view_.messages.progress_while_executing);
    *view_.rows = Open_filter(*view_.query, statement);
    Views_showing_a_filter().insert(view_.window_name);
    Hide_message();
}

void frmLog_view::cmdClose_Click()
{
    if (!view_.keeps_rows_across_openings)
        Drop_filter_dialog(view_);
    Unload();
}

}  // namespace logscope
