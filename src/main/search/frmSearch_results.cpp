#include "main/search/frmSearch_results.h"

#include "Help.h"
#include "main/Text_saving_and_printing.h"
#include "main/frmSheldmain.h"
#include "main/search/Search_result_pages.h"

#include "platform/os/freed_memory.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/single_window.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sheld {

namespace {

const QString BOOK_PAGE = QStringLiteral("Book");

}  // namespace

// The page is not locked: what the user types into it is saved and printed.
frmSearch_results::frmSearch_results(QWidget* parent)
    : Text_window(QStringLiteral("frmSearch_results"), QStringLiteral("txtResults"),
                  {QStringLiteral("cmdPrevious"), QStringLiteral("<< Previous")},
                  {QStringLiteral("cmdNext"), QStringLiteral("Next >>")}, parent),
      txtResults(text_box_),
      cmdPrevious(first_button_),
      cmdNext(second_button_)
{
    setWindowTitle(QStringLiteral("Search Results"));
    SetHelpContext(HELP_SEARCH);
    resize(560, 480);

    connect(cmdPrevious, &QPushButton::clicked, this, &frmSearch_results::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmSearch_results::cmdNext_Click);
    connect(CmdClose, &QPushButton::clicked, this, &frmSearch_results::CmdClose_Click);
    connect(mnuSave, &QAction::triggered, this, &frmSearch_results::mnuSave_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmSearch_results::mnuPrint_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmSearch_results::mnuHelp_Click);
}

void frmSearch_results::Show_result(Kept_search_result result, const QString& kind)
{
    result_ = std::move(result);
    SetTag(kind);
    // The first page is shown here as well as at the activation, since a window that is already the active one
    // gets no new activation.
    Form_Activate();
    ui::Show_centred_or_bring_forward(this);
}

QString frmSearch_results::Results_text() const
{
    return Text_with_CR_LF();
}

void frmSearch_results::Form_Activate()
{
    ui::Trap([this] { Show_match(1); });
}

// A closed window keeps no result: a result can be large, and the next search brings its own. Its memory goes
// back to the system, not only to the allocator, which would keep it.
void frmSearch_results::Form_Unload(int&)
{
    result_ = {};
    os::Return_freed_memory();
}

void frmSearch_results::Show_match(long number)
{
    if (number < 1 || number > result_.Count())
        return;
    const std::optional<Search_match> match = result_.Match(number - 1);
    if (!match)
        txtResults->setPlainText(Deleted_match_page(number, result_.Count()));
    else if (Tag() == BOOK_PAGE)
        Show_book_match(*match, number);
    else
        Show_subscriber_match(*match, number);
    lngMatch_number = number;
    Enable_match_buttons();
}

void frmSearch_results::Show_book_match(const Search_match& match, long number)
{
    txtResults->setPlainText(Book_match_page(match, number, result_.Count()));
}

void frmSearch_results::Show_subscriber_match(const Search_match& match, long number)
{
    txtResults->setPlainText(Subscriber_match_page(match, number, result_.Count()));
}

void frmSearch_results::Enable_match_buttons()
{
    cmdNext->setEnabled(lngMatch_number != result_.Count());
    cmdPrevious->setEnabled(lngMatch_number != 1);
}

void frmSearch_results::cmdNext_Click()
{
    ui::Trap([this] { Show_match(lngMatch_number + 1); });
}

void frmSearch_results::cmdPrevious_Click()
{
    ui::Trap([this] { Show_match(lngMatch_number - 1); });
}

void frmSearch_results::CmdClose_Click()
{
    Unload();
}

ui::CommonDialog& frmSearch_results::Common_dialog()
{
    if (frmSheldmain* main_window = frmSheldmain::Instance())
        return main_window->SheldCommonDialog;
    return own_dialog_;
}

void frmSearch_results::mnuSave_Click()
{
    Save_text_as(Common_dialog(), QStringLiteral("Save Search Results"), Results_text());
}

// The page goes out in the printer's own font.
void frmSearch_results::mnuPrint_Click()
{
    Print_text(Common_dialog(),
               ui::cdlPDNoPageNums | ui::cdlPDUseDevModeCopies | ui::cdlPDHidePrintToFile | ui::cdlPDNoSelection
                   | ui::cdlPDDisablePrintToFile,
               Results_text());
}

void frmSearch_results::mnuHelp_Click()
{
    Show_help(HELP_SEARCH);
}

frmSearch_results& Search_results_window()
{
    return ui::Single_window<frmSearch_results>();
}

}  // namespace sheld
