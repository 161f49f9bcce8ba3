// Restore: rebuilds the main and transactions databases from a backup file. One copy runs at a time.
#include "frmRestore.h"

#include "platform/ui/application.h"
#include "platform/ui/metric_compatible_fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    ui::Use_metric_compatible_fonts();
    restore::frmRestore window;
    // Closing the window writes the session row and ends the program.
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    window.show();
    // The access code is asked when the window first becomes active; a desktop without a window manager would
    // never make it so by itself.
    window.activateWindow();
    return app.exec();
}
