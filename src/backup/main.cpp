// Backup: copies the four logs and the settings store into a new backup file. One copy runs at a time.
#include "frmBackup.h"

#include "platform/dao/workspace.h"
#include "platform/ui/application.h"
#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui_dao/workspace_step_transaction.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    ui::Use_metric_compatible_fonts();
    ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace());
    backup::frmBackup window;
    // However the window closes, the program ends with it.
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    window.show();
    // The start-up runs when the window first becomes active; a desktop without a window manager would never
    // make it so by itself.
    window.activateWindow();
    return app.exec();
}
