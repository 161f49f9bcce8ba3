// Logscope, the transaction log viewer. It starts on its main window, whose first activation runs the start-up;
// several copies may run side by side.
#include "Logscope_program.h"

#include "platform/ui/application.h"

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    return logscope::Run_Logscope();
}
