// A second station for the concurrent loan test: opens the installation of the settings file as the main
// program does, says "ready", and on a line of its standard input commits a loan of the book to the subscriber
// given as arguments, as the borrow desk's confirming Enter does. Prints "lent", "refused: <message>" or
// "cancelled" (an error box, answered Cancel).
#include "Shared_databases.h"
#include "main/Start_up_sequence.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/desks/borrow/Loan_commit.h"

#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/step_transaction.h"
#include "platform/ui_dao/workspace_step_transaction.h"

#include <QApplication>
#include <QThread>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString subscriber_id = QString::fromLocal8Bit(argv[1]);
    const QString book = QString::fromLocal8Bit(argv[2]);
    ui::testing::ScriptedBoxes boxes{ui::vbCancel};
    sheld::Open_main_database();
    sheld::Open_transaction_logs();
    sheld::Initialise_recordsets();
    ui::InstallWorkspaceStepTransaction(*sheld::wsDefault);
    std::cout << "ready" << std::endl;
    std::string line;
    std::getline(std::cin, line);

    sheld::Loan_commit commit;
    const bool done = ui::TrapWriting([&] {
        // Both stations are inside their commit steps at once, whichever started first.
        QThread::msleep(300);
        commit = sheld::Commit_loan(subscriber_id, book.toInt(), book, 0);
    });
    if (!done)
        std::cout << "cancelled" << std::endl;
    else if (commit.refusal)
        std::cout << "refused: " << commit.refusal->verdicts.constLast().prompt.toStdString() << std::endl;
    else
        std::cout << "lent" << std::endl;
    ui::SetStepTransaction(nullptr);
    sheld::Close_shared_files();
    return 0;
}
