// Fills the main database of a new installation with the small sample library (Sample_library.h), so that the
// windows can be seen at work, optionally with many more books.
//
// Usage: sample_library <main database> [number of further books]

#include "Sample_library.h"

#include "platform/dao/dao.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool count_read = arguments.size() < 3;
    const int generated_books = count_read ? 0 : arguments[2].toInt(&count_read);
    if (arguments.size() < 2 || arguments.size() > 3 || !count_read || generated_books < 0) {
        std::fprintf(stderr, "Usage: sample_library <main database> [number of further books]\n");
        return 2;
    }
    try {
        dao::Database database = dao::DefaultWorkspace().OpenDatabase(arguments[1]);
        sheld::testing::Fill_sample_library(database, generated_books);
        database.Close();
    } catch (const dao::Error& error) {
        std::fprintf(stderr, "sample_library: %s\n", qPrintable(error.Description()));
        return 1;
    }
    return 0;
}
