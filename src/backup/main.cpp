// Backup: copies the four logs and the settings store into a new backup file. One copy runs at a time.
#include "Backup_program.h"

#include "platform/ui/application.h"

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    return backup::Run_Backup();
}
