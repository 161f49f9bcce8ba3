// Sheld, the circulation program. It starts on its main window, whose first activation runs the start-up.
#include "main/frmSheldmain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    sheld::frmSheldmain main_window;
    main_window.show();
    // The start-up runs when the window first becomes active; a desktop without a window manager would never
    // make it so by itself.
    main_window.activateWindow();
    return app.exec();
}
