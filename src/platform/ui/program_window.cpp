/*
 * Shows a program's first window and runs the event loop, with the handler for outside end
 * requests set before the window appears.
 */
#include "platform/ui/program_window.h"

#include "platform/ui/end_request.h"
#include "platform/ui/form.h"

#include <QApplication>

namespace ui {

int RunProgramWindow(Form& window)
{
    EndOnRequest([&window] { window.Unload(); });
    window.show();
    window.activateWindow();
    return QApplication::exec();
}

int RunProgramDialog(Form& window)
{
    QObject::connect(&window, &QDialog::finished, qApp, &QApplication::quit);
    return RunProgramWindow(window);
}

}  // namespace ui
