// A second process for the tests of the os layer.
//   os_test_helper hold NAME  prints "first" or "second" for the program NAME, keeps it until stdin closes
//   os_test_helper end CODE   registers end work that prints "closed", then ends the program with CODE
//   os_test_helper            (as started by StartDetached) creates the file named by $OS_TEST_MARKER
#include "platform/os/program_end.h"
#include "platform/os/single_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0) {
        const os::SingleInstance instance(QString::fromLocal8Bit(argv[2]));
        std::puts(instance.IsFirst() ? "first" : "second");
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) {
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "end") == 0) {
        os::AtProgramEnd([] {
            std::puts("closed");
            std::fflush(stdout);
        });
        os::EndProgram(std::atoi(argv[2]));
    }
    QFile marker(qEnvironmentVariable("OS_TEST_MARKER"));
    return marker.open(QIODevice::WriteOnly) ? 0 : 1;
}
