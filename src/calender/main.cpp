// Calender: the month calendar. No database, settings or login; several copies may run side by side.
#include "frmCalender.h"

#include "platform/ui/application.h"
#include "platform/ui/metric_compatible_fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    ui::Use_metric_compatible_fonts();
    frmCalender window;
    // Closing the calendar, by Close, Exit or its close box, ends the program.
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    window.show();
    return app.exec();
}
