// Report, the report and mail-merge writer. It starts on its main window, whose first activation logs the user in.
#include "Report_program.h"

#include "platform/ui/application.h"

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    return report::Run_Report();
}
