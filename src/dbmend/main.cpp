// Dbmend: compacts the main or transactions database, or deletes the working database. One copy runs at a time.
#include "frmDbmend.h"

#include "platform/ui/application.h"
#include "platform/ui/metric_compatible_fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    ui::Use_metric_compatible_fonts();
    dbmend::frmDbmend window;
    // Closing the window ends the program.
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    window.show();
    // The access code is asked when the window first becomes active; a desktop without a window manager would
    // never make it so by itself.
    window.activateWindow();
    return app.exec();
}
