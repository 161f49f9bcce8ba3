// Second process for the lock tests: opens the database given as argument, prints "open", and keeps it
// open until its standard input closes.
#include "platform/dao/dao.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    try {
        dao::Database db = dao::DefaultWorkspace().OpenDatabase(QString::fromLocal8Bit(argv[1]), argc > 2);
        std::cout << "open" << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        db.Close();
    } catch (const dao::Error& error) {
        std::cout << "error " << error.Number() << std::endl;
        return 1;
    }
    return 0;
}
