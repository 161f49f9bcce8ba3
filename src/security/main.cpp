// Security: user 1 grants users 2 and 3 their access rights. One copy runs at a time.
#include "Security_program.h"

#include "platform/ui/application.h"

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    return sheld::Run_Security();
}
