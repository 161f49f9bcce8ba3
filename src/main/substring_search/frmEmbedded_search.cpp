#include "frmEmbedded_search.h"

#include "Search_statement.h"
#include "Substring_search_pass.h"
#include "Working_database.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/search/frmSearch_results.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace sheld {

namespace {

const QString CAPTION = QStringLiteral("Embedded Search");

// Thrown from the row test to stop the copy statement when Cancel has been pressed.
struct Pass_cancelled : std::exception {
    const char* what() const noexcept override { return "The search was cancelled."; }
};

void Show_match_not_found()
{
    ui::MsgBox(QStringLiteral("Match not found"), ui::vbExclamation, CAPTION);
}

}  // namespace

frmEmbedded_search::frmEmbedded_search(QWidget* parent) : ui::Form(QStringLiteral("frmEmbedded_search"), parent)
{
    setWindowTitle(CAPTION);
    SetHelpContext(HELP_SEARCH);
    lblSearching =
        ui::New_control<QLabel>(this, QStringLiteral("lblSearching"), QStringLiteral("Searching database..."));
    pbrSearch = ui::New_control<QProgressBar>(this, QStringLiteral("pbrSearch"));
    pbrSearch->setRange(0, 100);
    pbrSearch->setValue(0);
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    SetCancelButton(cmdCancel);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEmbedded_search::cmdCancel_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSearching);
    layout->addWidget(pbrSearch);
    layout->addWidget(cmdCancel, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
}

bool frmEmbedded_search::Start(const QString& search_text, int field_position)
{
    if (pass_running_) {
        ui::Show_centred_or_bring_forward(this);
        return false;
    }
    search_text_ = search_text;
    field_position_ = field_position;
    pass_asked_ = true;
    const bool was_active = isVisible() && isActiveWindow();
    ui::Show_centred_or_bring_forward(this);
    // An open window that is already active gets no activation: its pass starts from here.
    if (was_active)
        Run_pass_soon();
    return true;
}

void frmEmbedded_search::Form_Activate()
{
    Run_pass_soon();
}

// The pass starts at the next turn of the events, not inside the handling of the event that asked for it: the
// turns of the events that the pass takes meanwhile can then bring in the window system's own events (painting,
// the click on Cancel), which it would not hand on while one of them is still being handled.
void frmEmbedded_search::Run_pass_soon()
{
    QMetaObject::invokeMethod(this, &frmEmbedded_search::Run_pass, Qt::QueuedConnection);
}

void frmEmbedded_search::Form_Unload(int&)
{
    cancelled_ = pass_running_;
}

void frmEmbedded_search::cmdCancel_Click()
{
    Unload();
}

void frmEmbedded_search::Run_pass()
{
    if (pass_running_ || !pass_asked_ || !IsLoaded())
        return;
    pass_running_ = true;
    cancelled_ = false;
    Pass_end end = Pass_end::Left_at_error;
    try {
        end = Run_trapped_pass();
    } catch (...) {
        pass_running_ = false;
        throw;
    }
    pass_running_ = false;
    // A pass left at the error box runs again at the window's next activation; any other was the one asked for.
    if (end != Pass_end::Left_at_error)
        pass_asked_ = false;
    if (end == Pass_end::Done)
        Unload();
}

// The pass runs its own transactions and lets the events run meanwhile: it is trapped without a step transaction
// of its own, so that the handlers those events reach keep theirs.
frmEmbedded_search::Pass_end frmEmbedded_search::Run_trapped_pass()
{
    Pass_end end = Pass_end::Left_at_error;
    if (!ui::RetryOnError([&] { end = Run_substring_search(); }))
        return Pass_end::Left_at_error;
    return end;
}

frmEmbedded_search::Pass_end frmEmbedded_search::Run_substring_search()
{
    lngRow_total = 0;
    lngRows_done = 0;
    pbrSearch->setValue(0);
    repaint();

    Create_working_database(Working_database_path());
    std::optional<Kept_search_result> result;
    {
        responsive_.emplace(this);
        const auto input_handed_on = qScopeGuard([this] { responsive_.reset(); });
        if (Build_recordset() && !cancelled_)
            result = Read_result();
    }
    if (cancelled_)
        return Pass_end::Cancelled;
    if (!result)
        Show_match_not_found();
    else
        Search_results_window().Show_result(std::move(*result), strResult_kind);
    return Pass_end::Done;
}

// The keys of the matches, which is all the results window keeps of them: the bar starts again and shows how far
// the reading has come. None when Cancel stopped it.
std::optional<Kept_search_result> frmEmbedded_search::Read_result()
{
    long read = 0;
    pbrSearch->setValue(0);
    return Kept_search_result::Keys_of(rsSearch_results, strResult_kind == RESULT_KIND_BOOK, [&] {
        ++read;
        pbrSearch->setValue(static_cast<int>(std::min<qint64>(100, qint64(read) * 100 / std::max(1L, matches_))));
        responsive_->Row_done();
        return !cancelled_;
    });
}

// The rows are tested as the copy reads them, in one statement: the bar moves as they go, and a Cancel pressed
// meanwhile stops the copy at the next turn of the events (its transaction rolled back); one pressed in the last
// rows is seen once the copy is made, before the result is opened. True when rows matched and Search is open as
// rsSearch_results; false, with rsSearch_results left as it was, when none matched or on Cancel.
bool frmEmbedded_search::Build_recordset()
{
    Substring_search_pass pass(search_text_, field_position_);
    long matches = 0;
    try {
        matches = pass.Copy_matching_rows([&] {
            lngRow_total = static_cast<std::int32_t>(pass.Row_total());
            Advance_progress();
            responsive_->Row_done();
            if (cancelled_)
                throw Pass_cancelled();
        });
    } catch (...) {
        if (cancelled_)
            return false;
        throw;
    }
    strResult_kind = pass.Result_kind();
    lngRow_total = static_cast<std::int32_t>(pass.Row_total());
    matches_ = matches;

    QCoreApplication::processEvents();
    return !cancelled_ && matches > 0 && pass.Open_result();
}

void frmEmbedded_search::Advance_progress()
{
    ++lngRows_done;
    if (lngRow_total > 0)
        pbrSearch->setValue(static_cast<int>(std::min<qint64>(100, qint64(lngRows_done) * 100 / lngRow_total)));
}

frmEmbedded_search& Embedded_search_window()
{
    return ui::Single_window<frmEmbedded_search>();
}

}  // namespace sheld
