// Primewell, the set-up program: the database initialisation wizard. `Primewell --set-maintenance-code` sets the
// installation's maintenance access code, which the wizard asks for, and ends.
#include "Maintenance_code_setter.h"
#include "frmDB_Initialisation.h"

#include "platform/ui/application.h"
#include "platform/ui/metric_compatible_fonts.h"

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

    ui::Application app(argc, argv);
    ui::Use_metric_compatible_fonts();
    sheld::frmDB_Initialisation window;
    window.show();
    // Ask for activation: the maintenance code is asked for at the first activation, and a desktop without a
    // window manager activates nothing by itself.
    window.activateWindow();
    return app.exec();
}
