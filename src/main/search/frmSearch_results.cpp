#include "main/search/frmSearch_results.h"

#include "Help.h"
#include "New_line.h"
#include "main/Text_saving_and_printing.h"
#include "main/frmSheldmain.h"
#include "main/search/Modeless_showing.h"
#include "main/search/Search_result_pages.h"

#include "platform/ui/error_trap.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sheld {

namespace {

QPushButton* Make_button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QAction* Make_item(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

const QString BOOK_PAGE = QStringLiteral("Book");

}  // namespace

frmSearch_results::frmSearch_results(QWidget* parent) : ui::Form(QStringLiteral("frmSearch_results"), parent)
{
    setWindowTitle(QStringLiteral("Search Results"));
    SetHelpContext(HELP_SEARCH);
    resize(560, 480);

    auto* menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSave = Make_item(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuPrint = Make_item(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    mnuFile->addSeparator();
    mnuHelp = Make_item(mnuFile, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    mnuFile->addSeparator();
    mnuClose = Make_item(mnuFile, QStringLiteral("mnuClose"), QStringLiteral("&Close"));

    // The page is not locked: what the user types into it is saved and printed.
    txtResults = new QPlainTextEdit(this);
    txtResults->setObjectName(QStringLiteral("txtResults"));
    txtResults->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    cmdPrevious = Make_button(QStringLiteral("cmdPrevious"), QStringLiteral("<< Previous"), SSPanel1);
    cmdNext = Make_button(QStringLiteral("cmdNext"), QStringLiteral("Next >>"), SSPanel1);
    CmdClose = Make_button(QStringLiteral("CmdClose"), QStringLiteral("Close"), SSPanel1);
    auto* buttons = new QHBoxLayout(SSPanel1);
    buttons->addStretch();
    buttons->addWidget(cmdPrevious);
    buttons->addWidget(cmdNext);
    buttons->addWidget(CmdClose);
    buttons->addStretch();

    // The page takes the whole window above the button panel, however the window is sized.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(txtResults, 1);
    layout->addWidget(SSPanel1);

    connect(cmdPrevious, &QPushButton::clicked, this, &frmSearch_results::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmSearch_results::cmdNext_Click);
    connect(CmdClose, &QPushButton::clicked, this, &frmSearch_results::CmdClose_Click);
    connect(mnuSave, &QAction::triggered, this, &frmSearch_results::mnuSave_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmSearch_results::mnuPrint_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmSearch_results::mnuHelp_Click);
    connect(mnuClose, &QAction::triggered, CmdClose, &QPushButton::click);
}

void frmSearch_results::Show_result(dao::Recordset& result, const QString& kind)
{
    if (!ui::Trap([&] { result_ = Kept_search_result::Copy_of(result); }))
        return;
    SetTag(kind);
    // The first page is shown here as well as at the activation, since a window that is already the active one
    // gets no new activation.
    Form_Activate();
    Show_centred_or_bring_forward(this);
}

QString frmSearch_results::Results_text() const
{
    // The text box keeps its lines apart as paragraphs and gives them back joined by line feeds.
    return txtResults->toPlainText().replace(QLatin1Char('\n'), CR_LF);
}

void frmSearch_results::Form_Activate()
{
    ui::Trap([this] { Show_match(1); });
}

void frmSearch_results::Show_match(long number)
{
    if (number < 1 || number > result_.Count())
        return;
    const long index = number - 1;
    txtResults->setPlainText(Tag() == BOOK_PAGE ? Book_match_page(result_, index)
                                                : Subscriber_match_page(result_, index));
    lngMatch_number = number;
    Enable_match_buttons();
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
    static frmSearch_results* window = new frmSearch_results;
    return *window;
}

}  // namespace sheld
