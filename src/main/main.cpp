// Sheld, the circulation program. Until its windows are built it shows a window that says so.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Sheldara: the circulation program is being built."));
    window.setWindowTitle(QStringLiteral("Sheldara"));
    window.setMargin(24);
    window.show();
    return app.exec();
}
