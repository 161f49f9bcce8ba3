// The real dialogs behind CommonDialog.
#include "platform/ui/common_dialog.h"

#include "platform/ui/message_box.h"
#include "platform/ui/qprinter_canvas.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

using testing::ScriptedDialogs;
using testing::ShownDialog;

namespace {

// Qt's own file dialog (never the desktop's, whose OK the program cannot check), refusing on OK what the
// properties' flags refuse, before its question about replacing a file; the name typed stays in its box.
class CheckedFileDialog : public QFileDialog {
public:
    explicit CheckedFileDialog(const CommonDialog& properties)
        : QFileDialog(QApplication::activeWindow(), properties.DialogTitle, properties.InitDir),
          properties_(properties)
    {
        setOption(QFileDialog::DontUseNativeDialog);
    }

    void accept() override
    {
        if (const auto refusal = properties_.FileRefusal(NameOnOK())) {
            ShowVerdict(*refusal);
            return;
        }
        QFileDialog::accept();
    }

private:
    // The name that OK would return. A typed name with a double quote is taken as it stands: the dialog would read
    // it as several quoted names and return another.
    QString NameOnOK() const
    {
        const auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (typed != nullptr && typed->text().contains(QLatin1Char('"')))
            return typed->text();
        return selectedFiles().value(0);
    }

    const CommonDialog& properties_;
};

}  // namespace

bool CommonDialog::ShowOpen()
{
    if (auto* script = ScriptedDialogs::Active())
        return script->Take(ShownDialog::Open, *this);
    return ShowFileDialog(false);
}

bool CommonDialog::ShowSave()
{
    if (auto* script = ScriptedDialogs::Active())
        return script->Take(ShownDialog::Save, *this);
    return ShowFileDialog(true);
}

bool CommonDialog::ShowFileDialog(bool save)
{
    const QStringList nameFilters = NameFiltersOf(Filter);
    CheckedFileDialog dialog(*this);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!save && (Flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(Flags & cdlOFNOverwritePrompt));
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.value(FilterIndex - 1, nameFilters.first()));
    }
    if (!DefaultExt.isEmpty())
        dialog.setDefaultSuffix(DefaultExt);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    TakeFile(dialog.selectedFiles().first(), static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())) + 1);
    return true;
}

bool CommonDialog::ShowPrinter()
{
    if (auto* script = ScriptedDialogs::Active())
        return script->Take(ShownDialog::Printer, *this);

    QPrinter& printer = SystemPrinter();
    QWidget* parent = QApplication::activeWindow();
    if (Flags & cdlPDPrintSetup) {
        QPageSetupDialog setup(&printer, parent);
        return setup.exec() == QDialog::Accepted;
    }
    // The printer dialog keeps its own title: DialogTitle is the file dialogs' (an Open's would mislead here).
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, !(Flags & (cdlPDHidePrintToFile | cdlPDDisablePrintToFile)));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, !(Flags & cdlPDNoSelection));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(Flags & cdlPDNoPageNums));
    // The option leaves Qt's list of pages ("1-3, 5") offered for a printer: without page numbers it goes too.
    if (Flags & cdlPDNoPageNums) {
        for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
            if (auto* pages = dialog.findChild<QWidget*>(QLatin1String(name)))
                pages->hide();
        }
    }
    if (Max > Min)
        dialog.setMinMax(Min, Max);
    if (FromPage > 0 && ToPage >= FromPage)
        printer.setFromTo(FromPage, ToPage);
    printer.setCopyCount(std::max(Copies, 1));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Copies = printer.copyCount();
    FromPage = printer.fromPage();
    ToPage = printer.toPage();
    Flags &= ~(cdlPDSelection | cdlPDPageNums);
    if (printer.printRange() == QPrinter::Selection)
        Flags |= cdlPDSelection;
    else if (printer.printRange() == QPrinter::PageRange)
        Flags |= cdlPDPageNums;
    return true;
}

QFont CommonDialog::StartingFont() const
{
    QFont font(FontName, FontSize > 0 ? static_cast<int>(FontSize) : 10);
    if (FontSize > 0)
        font.setPointSizeF(FontSize);
    font.setBold(FontBold);
    font.setItalic(FontItalic);
    font.setUnderline(FontUnderline);
    // The dialog lists installed families only: a name it does not list would leave it on the default font.
    font.setFamily(QFontInfo(font).family());
    return font;
}

bool CommonDialog::ShowFont()
{
    if (auto* script = ScriptedDialogs::Active())
        return script->Take(ShownDialog::Font, *this);

    QFontDialog dialog(StartingFont(), QApplication::activeWindow());
    if (!DialogTitle.isEmpty())
        dialog.setWindowTitle(DialogTitle);
    dialog.setOption(QFontDialog::ScalableFonts, (Flags & cdlCFScalableOnly) != 0);
    dialog.setOption(QFontDialog::MonospacedFonts, (Flags & cdlCFFixedPitchOnly) != 0);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    TakeFont(dialog.selectedFont());
    return true;
}

}  // namespace ui
