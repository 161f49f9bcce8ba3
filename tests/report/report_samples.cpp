// Prints a columnar report of the books and merge letters to the subscribers of an installation into two PDF
// files, through the report writer's own query source and printing, for looking at what Report prints
// (screenshots). The report's columns are the title, author, fee and loanable flag, the title trimmed to 20
// characters; the letters use the date format "d mmmm yyyy".
//
// Usage: report_samples <main database> <transactions database> <report PDF> <letters PDF>

#include "Column_table.h"
#include "Merge_template.h"
#include "Query_source.h"
#include "Report_printing.h"

#include "Shared_databases.h"

#include "platform/ui/qprinter_canvas.h"

#include <QApplication>
#include <cstdio>

using namespace report;

namespace {

QFont Heading_font()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(14);
    font.setBold(true);
    return font;
}

bool Open(QString statement)
{
    const ui::Ruling<bool> opened = Open_report_query(statement);
    if (opened.verdict)
        std::fprintf(stderr, "%s\n", qPrintable(opened.verdict->prompt));
    return opened.value;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("Usage: report_samples <main database> <transactions database> <report PDF> <letters PDF>\n",
                   stderr);
        return 2;
    }
    sheld::dbMain = dao::DefaultWorkspace().OpenDatabase(QString::fromLocal8Bit(argv[1]));
    sheld::dbTransactions = dao::DefaultWorkspace().OpenDatabase(QString::fromLocal8Bit(argv[2]));

    if (!Open(QStringLiteral("SELECT [Book Title], [Book author], [Borrowing fee], [Loanable] FROM [Books Table] "
                             "WHERE [Book Number] < 2000 ORDER BY [Book Title]\r\n")))
        return 1;
    Report_fields& fields = Session_fields();
    fields.Choose_all();
    fields.Apply_trim(0, 20);
    {
        ui::QPrinterCanvas printer(QString::fromLocal8Bit(argv[3]));
        Print_report(printer, QStringLiteral("Books of the library\r\nfees in cents"), Heading_font(),
                     Build_column_table(fields), rsReport_query);
    }

    if (!Open(QStringLiteral("SELECT [Subscriber title], [Surname], [Subscriber ID], [Expiry date] "
                             "FROM [Subscriber table] ORDER BY [Surname]\r\n")))
        return 1;
    const QString letter = QStringLiteral(
        "Dear {Subscriber title} {Surname},\r\n\r\nYour subscription, number {Subscriber ID}, runs until "
        "{Expiry date}.\r\nPlease call at the desk to renew it.\r\n\r\nThe Librarian");
    QFont letter_font(QStringLiteral("Times New Roman"));
    letter_font.setPointSizeF(12);
    ui::QPrinterCanvas printer(QString::fromLocal8Bit(argv[4]));
    Print_merge_letters(printer, letter_font, letter, Split_merge_text(letter), rsReport_query,
                        QStringLiteral("d mmmm yyyy"));
    return 0;
}
