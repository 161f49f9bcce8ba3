// Primewell, the set-up program. `Primewell --set-maintenance-code` sets the installation's maintenance access
// code; the set-up wizard itself is still being built, so without that option a window says so.
#include "Maintenance_code_setter.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--set-maintenance-code") == 0)
        return sheld::Set_maintenance_code_from_input(stdin, stderr);
    if (argc > 1) {
        std::fputs("Usage: Primewell [--set-maintenance-code]\n", stderr);
        return 2;
    }

    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Sheldara set-up: the wizard is being built.\n"
                                 "To set the maintenance access code, run: Primewell --set-maintenance-code"));
    window.setWindowTitle(QStringLiteral("Primewell"));
    window.setMargin(24);
    window.show();
    return app.exec();
}
