// Restore: rebuilds the main and transactions databases from a backup file. One copy runs at a time.
#include "Restore_program.h"

#include "platform/ui/application.h"

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    return restore::Run_Restore();
}
