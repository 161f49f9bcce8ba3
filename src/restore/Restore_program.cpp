#include "Restore_program.h"

#include "frmRestore.h"

#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui/program_window.h"

#include <QApplication>

namespace restore {

int Run_Restore()
{
    ui::Use_metric_compatible_fonts();
    frmRestore window;
    // Closing the window writes the session row and ends the program.
    QObject::connect(&window, &QDialog::finished, qApp, &QApplication::quit);
    return ui::RunProgramWindow(window);
}

}  // namespace restore
