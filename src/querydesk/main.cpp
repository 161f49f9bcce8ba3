// Querydesk, the SQL console. It starts on its console window, whose first activation logs the user in.
#include "Querydesk_program.h"

#include "platform/ui/application.h"

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    return querydesk::Run_Querydesk();
}
