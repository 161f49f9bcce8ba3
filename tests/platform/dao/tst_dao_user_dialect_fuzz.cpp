// Statements users might mistype: the dialect tests' statements, mutated at random (with a fixed seed, so a
// failure repeats), each run in a child process so that a crash shows as a failure naming the statement. Every
// statement must give rows or one of the engine's errors; nothing else.
#include "platform/dao/dao.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <random>

using namespace dao;

namespace {

// The parent sets this variable on the process it starts, and main only asks whether it is set, so
// its value does not matter. With it set in the shell, the test program would act as the child and
// wait on standard input.
constexpr char kChildVariable[] = "SHELDARA_FUZZ_CHILD";
// With at least 50 statements this gives 600 mutants or more, all run by one child within one time
// limit.
constexpr int kMutantsPerStatement = 12;

// The statements of the dialect tests: each run of string literals that follow one another, where it begins with
// SELECT.
QStringList DialectStatements() {
    // The statements are read out of the test source itself at run time. A file that does not open
    // gives an empty list, which the count check in mutated_statements turns into a failure.
    QFile source(QStringLiteral(DIALECT_TESTS_SOURCE));
    if (!source.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(source.readAll());
    // Matches literals with only white space between them, as C++ would join them. The branch for
    // a backslash takes the next character along with it, so an escaped quote does not end the
    // literal.
    static const QRegularExpression run(QStringLiteral(R"re((?:"(?:[^"\\]|\\.)*"\s*)+)re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList statements;
    for (auto runs = run.globalMatch(text); runs.hasNext();) {
        QString statement;
        for (auto parts = literal.globalMatch(runs.next().captured(0)); parts.hasNext();)
            statement += parts.next().captured(1);
        statement.replace(QStringLiteral("\\\\"), QStringLiteral("\\")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
        // Row names and expected results are literals too; this test drops those that do not begin
        // with SELECT in capitals.
        if (statement.startsWith(QLatin1String("SELECT"))) statements << statement;
    }
    return statements;
}

// Mutants of the statements, the same at every run.
QStringList Mutants(const QStringList& statements) {
    static const QStringList kPieces = {
        "(", ")", "'", "\"", "[", "]", "#", "#31/12/2026#", ",", " NOT ", "-", " SELECT ", "*", "&", " AND ", ".",
        "!", ";", " UNION SELECT 1", "Mid(", "?", "\\", " IN (", " LIKE '*'", " FROM ", " GROUP BY ", "Null", "^",
        " Mod ", "Count(", " ORDER BY ", " TOP 1 ", "0", "9999999999999999999", "1E308 * 1E308", "Format(", "%",
    };
    // The standard fixes the sequence of mt19937 but not the results of its distributions, so
    // plain % keeps the mutants the same across libraries.
    std::mt19937 random(27);
    // Gives 0 to n - 1. The lower bound of 1 avoids a division by zero when n is 0.
    const auto below = [&random](qsizetype n) { return qsizetype(random() % std::max<qsizetype>(n, 1)); };
    QStringList mutants;
    for (const QString& statement : statements) {
        for (int m = 0; m < kMutantsPerStatement; ++m) {
            QString mutant = statement;
            for (int edits = 1 + int(below(3)); edits > 0; --edits) {
                // May equal the size: an insertion then appends, while a removal or a cut does
                // nothing. It is drawn again for each edit because the edit before may have
                // changed the size.
                const qsizetype at = below(mutant.size() + 1);
                const qsizetype length = 1 + below(8);
                switch (below(8)) {
                case 0: mutant.remove(at, length); break;
                case 1: mutant.insert(at, kPieces[below(kPieces.size())]); break;
                // Doubles a stretch: at 0 with length 3, SELECT becomes SELSELECT.
                case 2: mutant.insert(at, mutant.mid(at, length)); break;
                case 3: mutant.truncate(at); break;
                case 4: mutant.insert(at, kPieces[below(kPieces.size())].repeated(int(1 + below(3000)))); break;
                case 5: {   // a stretch in parentheses, deep
                    const int depth = int(below(2) ? 1 + below(120) : 1 + below(5000));
                    // The closing ones go in first, since inserting at the front would shift the
                    // end position. With depth 2 around the last character, SELECT 1 becomes
                    // SELECT 1)) and then SELECT ((1)).
                    mutant.insert(std::min(at + length, mutant.size()), QString(depth, u')'));
                    mutant.insert(at, QString(depth, u'('));
                    break;
                }
                case 6: mutant.insert(at, QStringLiteral(" OR ProductID = 1").repeated(int(1 + below(1500)))); break;
                default:
                    // Two characters change places; at can lie one past the end, so it is clamped
                    // to the last character.
                    if (mutant.size() > 1) {
                        const qsizetype other = below(mutant.size());
                        const QChar swapped = mutant[other];
                        mutant[other] = mutant[std::min(at, mutant.size() - 1)];
                        mutant[std::min(at, mutant.size() - 1)] = swapped;
                    }
                }
            }
            mutants << mutant;
        }
    }
    return mutants;
}

// The child: statements on standard input, each ended by a zero byte; before running one it writes its number,
// and after it "ok" or what went wrong other than an engine error.
int RunChild() {
    // Declared before the workspace and the database, so it is destroyed after them and the
    // directory outlives their use of the file.
    QTemporaryDir dir;
    Workspace workspace;
    Database db = workspace.CreateDatabase(dir.filePath(QStringLiteral("Orders.mdb")));
    const auto table = [&db](const QString& name, const QList<std::pair<const char*, int>>& fields) {
        TableDef td = db.CreateTableDef(name);
        for (const auto& [field, type] : fields)
            td.Fields().Append(td.CreateField(QString::fromLatin1(field), type, type == dbText ? 40 : 0));
        db.TableDefs().Append(td);
    };
    table(QStringLiteral("Customers"), {{"CustomerID", dbText}, {"CompanyName", dbText}, {"Country", dbText}});
    table(QStringLiteral("Products"), {{"ProductID", dbLong}, {"ProductName", dbText}, {"UnitPrice", dbDouble}, {"Discontinued", dbBoolean}});
    table(QStringLiteral("Orders"), {{"OrderID", dbLong}, {"CustomerID", dbText}, {"OrderDate", dbDate}, {"ShippedDate", dbDate},
                                     {"Freight", dbDouble}, {"ProductID", dbLong}});
    // The Null price and the Null shipping date let expressions meet Null as well as values.
    for (const char* statement : {
             "INSERT INTO Customers VALUES ('ALFKI', 'Alfreds', 'Germany')",
             "INSERT INTO Products VALUES (1, 'Chai', 18, False)",
             "INSERT INTO Products VALUES (2, 'Chang', Null, True)",
             "INSERT INTO Orders VALUES (10248, 'ALFKI', #3/1/2026#, Null, 32.5, 1)",
         })
        db.Execute(QString::fromLatin1(statement));
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) return 2;
    // Returns once the parent closes its end of the pipe, so the whole input is in memory before
    // the first statement runs.
    const QList<QByteArray> statements = input.readAll().split('\0');
    // The zero byte after the last statement leaves one empty piece at the end of the split, which
    // i + 1 skips. An empty mutant before it still runs and keeps its number.
    for (qsizetype i = 0; i + 1 < statements.size(); ++i) {
        // endl flushes, so the number has left the process before the statement can crash it.
        std::cout << i << std::endl;
        try {
            Recordset rs = db.OpenUserStatement(QString::fromUtf8(statements[i]));
            // Reads the values for the errors they may raise and drops them. The cap of 100 rows
            // bounds the work when a mutant has lost its WHERE or join condition.
            for (int rows = 0; !rs.Eof() && rows < 100; ++rows) {
                for (int f = 0; f < rs.FieldCount(); ++f) rs.Fields(f).Value();
                rs.MoveNext();
            }
            if (rs.RecordCount() > 0) rs.MoveLast();
        } catch (const vb::RuntimeError&) {   // the engine's errors and the runtime's, as a box would show them
        } catch (const std::exception& e) {
            // Stops at the first such statement, so its number stays the last one written and this
            // line ends up in the parent's message.
            std::cout << "unexpected " << e.what() << std::endl;
            return 1;
        }
    }
    std::cout << "ok" << std::endl;
    return 0;
}

}  // namespace

class TestDaoUserDialectFuzz : public QObject {
    Q_OBJECT

private slots:
    void mutated_statements() {
        const QStringList statements = DialectStatements();
        // Without this check, a source that moved or changed its layout would leave few or no
        // mutants and the test would pass without testing much.
        QVERIFY2(statements.size() >= 50, "the dialect tests' statements were not found");
        const QStringList mutants = Mutants(statements);
        QByteArray input;
        // The order of the list is the child's numbering, which lets a number from the child index
        // mutants below.
        for (const QString& mutant : mutants) input += mutant.toUtf8() + '\0';

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // Standard output carries the numbers and the result, so only the error channel is passed
        // through to the test's own.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        child.write(input);
        // The child's readAll waits for the end of input; without this both processes would wait
        // until the time limit.
        child.closeWriteChannel();
        // Nine minutes for all mutants together, not for one.
        QVERIFY2(child.waitForFinished(540000), "the child did not finish");
        // Trimming takes off the final line break, which would otherwise make the last line empty
        // and never "ok".
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        const bool ran = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && lines.last() == "ok";
        if (!ran) {
            // The last number written is the statement that crashed or went wrong.
            qsizetype last = -1;
            for (const QByteArray& line : lines) {
                bool number = false;
                const qsizetype at = line.toLongLong(&number);
                if (number) last = at;
            }
            // Stays empty when no number was written, as when the child ends while still making
            // its tables.
            const QString statement = last >= 0 ? mutants[last] : QString();
            // A mutant can run to many thousands of characters, so the text is cut at 300 and the
            // full length given beside it. The last two values go in with one call, so a % sign in
            // the child's line is not taken for a place marker.
            QFAIL(qPrintable(QStringLiteral("statement %1 (%2 characters) ended the child (%3): %4")
                                 .arg(last)
                                 .arg(statement.size())
                                 .arg(QString::fromUtf8(lines.last()), statement.left(300))));
        }
    }
};

int main(int argc, char** argv) {
    // Decided before any test runs, or the child would start a child of its own.
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        QCoreApplication app(argc, argv);
        return RunChild();
    }
    QCoreApplication app(argc, argv);
    TestDaoUserDialectFuzz test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dao_user_dialect_fuzz.moc"
