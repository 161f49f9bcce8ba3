// Sheld, the circulation program. It starts on its main window, whose first activation runs the start-up.
#include "main/program/Sheld_program.h"

#include "platform/ui/application.h"

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    return sheld::Run_Sheld();
}
