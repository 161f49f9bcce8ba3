#include "Querydesk_program.h"

#include "frmDirect_SQL.h"

#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui/program_window.h"

#include <QApplication>

namespace querydesk {

int Run_Querydesk()
{
    ui::Use_metric_compatible_fonts();
    frmDirect_SQL window;
    // Closing the console, by Close, Esc or its close box, ends the program.
    QObject::connect(&window, &QDialog::finished, qApp, &QApplication::quit);
    return ui::RunProgramWindow(window);
}

}  // namespace querydesk
