// Security: user 1 grants users 2 and 3 their access rights. One copy runs at a time.
#include "frmSecurity_settings.h"

#include "platform/dao/workspace.h"
#include "platform/ui/application.h"
#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui_dao/workspace_step_transaction.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    ui::Use_metric_compatible_fonts();
    // Each trapped step of a handler is one transaction of the workspace that the set-up opens the databases in.
    ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace());
    sheld::frmSecurity_settings window;
    // However the window closes, the program ends with it.
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    window.show();
    // The set-up runs when the window first becomes active; a desktop without a window manager would never make
    // it so by itself.
    window.activateWindow();
    return app.exec();
}
