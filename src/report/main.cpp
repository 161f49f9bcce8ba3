// Report, the report and mail-merge writer. It starts on its main window, whose first activation logs the user in.
#include "frmReport.h"

#include "platform/ui/application.h"
#include "platform/ui/metric_compatible_fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    ui::Use_metric_compatible_fonts();
    report::frmReport main_window;
    // Closing the window, once its save question is answered, ends the program.
    QObject::connect(&main_window, &QDialog::finished, &app, &QApplication::quit);
    main_window.show();
    // The start-up runs when the window first becomes active; a desktop without a window manager would never
    // make it so by itself.
    main_window.activateWindow();
    return app.exec();
}
