// Querydesk, the SQL console. It starts on its console window, whose first activation logs the user in.
#include "frmDirect_SQL.h"

#include "platform/ui/application.h"
#include "platform/ui/metric_compatible_fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    ui::Use_metric_compatible_fonts();
    querydesk::frmDirect_SQL window;
    // Closing the console, by Close, Esc or its close box, ends the program.
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    window.show();
    // The start-up runs when the window first becomes active; a desktop without a window manager would never
    // make it so by itself.
    window.activateWindow();
    return app.exec();
}
