// One of the system's programs under test (Program_under_test.h), built once for each program:
//   <Program>_under_test [PASSWORD...]
#include PROGRAM_HEADER
#include "Program_under_test.h"

#include "platform/ui/application.h"

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    const sheld::testing::Program_under_test under_test(app.arguments().mid(1));
    return RUN_PROGRAM();
}
