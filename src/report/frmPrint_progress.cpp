/*
 * Shows how much of a document is printed and turns Cancel into the answer that stops the
 * printing. The button and the close box only set a flag, which Row_printed and the reading
 * watcher give back at their next call. Start has to come before the printing: without it there is
 * no responsive pass, and the window gets no turn to take a click.
 */
#include "frmPrint_progress.h"

#include "platform/ui/controls.h"
#include "platform/ui/painted_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace report {

namespace {

// A printed row takes about a tenth of a millisecond: the window takes its turn every few milliseconds.
constexpr int ROWS_BETWEEN_EVENTS = 50;

} // namespace

frmPrint_progress::frmPrint_progress(const QString& items, QWidget* parent)
    : ui::Form(QStringLiteral("frmPrint_progress"), parent), items_(items)
{
    setWindowTitle(QStringLiteral("Printing"));
    setWindowModality(Qt::WindowModal);
    lblProgress = ui::New_control<QLabel>(this, QStringLiteral("lblProgress"));
    pbrPrint = ui::New_control<QProgressBar>(this, QStringLiteral("pbrPrint"));
    pbrPrint->setRange(0, 100);
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    SetCancelButton(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProgress);
    layout->addWidget(pbrPrint);
    layout->addWidget(cmdCancel, 0, Qt::AlignHCenter);
    Show_count(0, 0);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

void frmPrint_progress::Start()
{
    ui::Show_painted(*this);
    responsive_.emplace(this, ROWS_BETWEEN_EVENTS);
}

bool frmPrint_progress::Row_printed(long printed, long total)
{
    // Multiplying first keeps the fraction: 50 of 200 is 5000 / 200 = 25. A total of 0 counts as
    // finished.
    const int percent = total > 0 ? static_cast<int>(printed * 100 / total) : 100;
    // Label and bar change only with the percentage; with 10000 rows that is about once in 100
    // rows.
    if (percent != percent_shown_) {
        percent_shown_ = percent;
        Show_count(printed, total);
    }
    if (responsive_)
        responsive_->Row_done();
    return !cancelled_;
}

void frmPrint_progress::Show_count(long printed, long total)
{
    lblProgress->setText(QStringLiteral("Printed %1 of %2 %3").arg(printed).arg(total).arg(items_));
    pbrPrint->setValue(percent_shown_ < 0 ? 0 : percent_shown_);
}

// The close box is Cancel: the window stays until the document is abandoned.
void frmPrint_progress::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == ui::vbFormControlMenu) {
        cancel = 1;
        cancelled_ = true;
    }
}

} // namespace report
