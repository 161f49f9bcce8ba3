#include "Report_program.h"

#include "frmReport.h"

#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui/program_window.h"

#include <QApplication>

namespace report {

int Run_Report()
{
    ui::Use_metric_compatible_fonts();
    frmReport window;
    // Closing the window, once its save question is answered, ends the program.
    QObject::connect(&window, &QDialog::finished, qApp, &QApplication::quit);
    return ui::RunProgramWindow(window);
}

}  // namespace report
