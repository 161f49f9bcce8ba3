/*
 * Asks which kind of session to run, as one choice out of four radio buttons. The buttons
 * themselves hold the answer: OK only unloads the form, and the caller then reads the choice
 * through Chosen().
 */
#include "frmSession.h"

#include "Help_contexts.h"

#include "Help.h"

#include "platform/ui/controls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace report {

frmSession::frmSession(QWidget* parent) : ui::Form(QStringLiteral("frmSession"), parent)
{
    setWindowTitle(QStringLiteral("Specify Session"));
    auto* frame = ui::New_control<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("What do you want to do?"));
    // The four options share the frame as parent, which makes Qt keep them exclusive: checking one
    // unchecks the others.
    optText_editing = ui::New_control<QRadioButton>(frame, QStringLiteral("optText_editing"),
                                                    QStringLiteral("Create or Edit a text file"));
    optMail_merge = ui::New_control<QRadioButton>(frame, QStringLiteral("optMail_merge"), QStringLiteral("Mail merge"));
    optReport = ui::New_control<QRadioButton>(frame, QStringLiteral("optReport"), QStringLiteral("Create a report"));
    optExit = ui::New_control<QRadioButton>(frame, QStringLiteral("optExit"), QStringLiteral("Exit the Report Tool"));
    optText_editing->setChecked(true);
    auto* options = new QVBoxLayout(frame);
    for (QRadioButton* option : {optText_editing, optMail_merge, optReport, optExit})
        options->addWidget(option);

    cmdOK = ui::New_control<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    SetHelpButton(cmdHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // Nothing is stored here, so the form object must still exist when Chosen() is called.
    connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { sheld::Show_help(HELP_SESSION); });
}

// Text editing has no test of its own: it is the result when none of the other three is checked. A
// new option needs its own test here, or choosing it would start text editing.
Session frmSession::Chosen() const
{
    if (optMail_merge->isChecked())
        return Session::Mail_merge;
    if (optReport->isChecked())
        return Session::Report;
    if (optExit->isChecked())
        return Session::Exit;
    return Session::Text_editing;
}

} // namespace report
