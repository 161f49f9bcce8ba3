// A program on ui::Application for the tests of its event loop.
//   application_test_helper HOW WHAT
// An event handler (HOW "event") or a slot (HOW "slot") run by the event loop throws WHAT: "runtime" (a runtime
// error), "standard" (another standard exception), "allocation" (a failed allocation), "unknown" (no standard
// exception) or "fatal" (a fatal verdict). Its message boxes are scripted; its end work prints each box shown as
// one line "title|prompt|icon and buttons", then "end work ran". Should the program outlive the exception, the
// event loop is left and the program returns 0.
#include "platform/os/program_end.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/verdict.h"
#include "platform/vb/runtime_error.h"

#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <new>
#include <stdexcept>

namespace {

[[noreturn]] void Throw(const QString& what)
{
    if (what == QLatin1String("runtime"))
        throw vb::RuntimeError(3051, QStringLiteral("The database engine could not open the file."));
    if (what == QLatin1String("standard"))
        throw std::runtime_error("The cryptographic library could not be started.");
    if (what == QLatin1String("allocation"))
        throw std::bad_alloc();
    if (what == QLatin1String("fatal"))
        throw ui::Fatal(QStringLiteral("Unable to determine LOGSCOPE_DB_PATH"), QStringLiteral("Initialisation Error"));
    throw 42;
}

class Throwing_object : public QObject {
public:
    explicit Throwing_object(QString what) : what_(std::move(what)) {}

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            Throw(what_);
        return QObject::event(event);
    }

private:
    QString what_;
};

}  // namespace

int main(int argc, char** argv)
{
    ui::Application application(argc, argv);
    if (argc != 3)
        return 2;
    const QString how = QString::fromLocal8Bit(argv[1]);
    const QString what = QString::fromLocal8Bit(argv[2]);

    ui::testing::ScriptedBoxes boxes;
    os::AtProgramEnd([&boxes] {
        for (const ui::testing::ShownBox& box : boxes.Shown())
            std::printf("%s|%s|%d\n", qPrintable(box.title), qPrintable(box.prompt), box.icon | box.buttons);
        std::puts("end work ran");
        std::fflush(stdout);
    });

    Throwing_object thrower(what);
    if (how == QLatin1String("event"))
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    else
        QTimer::singleShot(0, &application, [&what] { Throw(what); });
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
