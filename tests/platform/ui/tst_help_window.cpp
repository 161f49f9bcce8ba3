/*
 * Builds a small help folder in a temporary directory, points SHELDARA_PROGRAM_DIR at it and
 * checks which page the help window opens for a topic number, a link or F1. The window is a single
 * object that outlives the separate tests, so they show a topic of their own choice instead of
 * relying on what the previous test left. initTestCase runs first and writes the pages that the
 * others look up.
 */
#include "platform/ui/help_key.h"
#include "platform/ui/help_window.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

using namespace ui;

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensTheTopicOfTheContext();
    void missingTopicOpensContents();
    void linksStayInsideTheHelpFolder_data();
    void linksStayInsideTheHelpFolder();
    void oneWindowServesEveryTopic();
    void f1OpensTheWindowsTopic();
    void usableFromAModalDialog();
    void noHelpFolderSaysSo();

private:
    void WritePage(const QString& name, const QString& body);
    // Instance() is used without a null check, so a topic must have been shown before this is
    // called.
    QString PageName() const { return QFileInfo(HelpWindow::Instance()->Source().toLocalFile()).fileName(); }

    QTemporaryDir programDir_;
};

// The name is relative to the program directory. Its folder must already exist, because QFile does
// not create folders.
void HelpWindowTest::WritePage(const QString& name, const QString& body)
{
    QFile file(programDir_.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><body>%1</body></html>").arg(body).toUtf8());
}

void HelpWindowTest::initTestCase()
{
    QVERIFY(programDir_.isValid());
    QVERIFY(QDir(programDir_.path()).mkdir("help"));
    qputenv("SHELDARA_PROGRAM_DIR", programDir_.path().toUtf8());
    WritePage("help/index.html", "<h1>Contents</h1>");
    WritePage("help/24100.html", "<h1>Books</h1><a href='24150.html'>registering</a>");
    WritePage("help/24150.html", "<h1>Registering a book</h1>");
    // This page really exists one level above the help folder, so a link to it is turned away for
    // its place and not because the file is missing.
    WritePage("secret.html", "not help");
}

void HelpWindowTest::opensTheTopicOfTheContext()
{
    ShowHelpTopic(24100);
    HelpWindow* window = HelpWindow::Instance();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->Context(), 24100L);
    QCOMPARE(PageName(), QStringLiteral("24100.html"));
    QVERIFY(window->Browser()->toPlainText().contains("Books"));
}

void HelpWindowTest::missingTopicOpensContents()
{
    ShowHelpTopic(77777);
    // The window keeps the number it was asked for, even though the page falls back to the
    // contents.
    QCOMPARE(HelpWindow::Instance()->Context(), 77777L);
    QCOMPARE(PageName(), QStringLiteral("index.html"));
}

void HelpWindowTest::linksStayInsideTheHelpFolder_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");
    QTest::newRow("topic") << "24150.html" << "24150.html";
    QTest::newRow("topic not written yet") << "31100.html" << "index.html";
    QTest::newRow("outside the help folder") << "../secret.html" << "index.html";
    QTest::newRow("web page") << "http://example.org/" << "index.html";
}

void HelpWindowTest::linksStayInsideTheHelpFolder()
{
    QFETCH(QString, link);
    QFETCH(QString, expected);
    // The starting page is none of the expected ones, so a link that did nothing would fail in
    // each row.
    ShowHelpTopic(24100);
    emit HelpWindow::Instance()->Browser()->anchorClicked(QUrl(link));
    QCOMPARE(PageName(), expected);
}

void HelpWindowTest::oneWindowServesEveryTopic()
{
    ShowHelpTopic(24100);
    HelpWindow* first = HelpWindow::Instance();
    // Closing hides the window without deleting it, so the pointer stays valid and the next topic
    // reuses it.
    first->close();
    ShowHelpTopic(24150);
    QCOMPARE(HelpWindow::Instance(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(PageName(), QStringLiteral("24150.html"));
}

void HelpWindowTest::f1OpensTheWindowsTopic()
{
    // Puts the shared window on another topic, so that 24150 below can come from the key press
    // alone.
    ShowHelpTopic(77777);
    QWidget form;
    long context = 24100;
    InstallHelpKey(&form, [&] { return context; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Changed after the key was installed: the function is asked at each press, not once at
    // installation.
    context = 24150;
    QTest::keyClick(&form, Qt::Key_F1);
    QCOMPARE(HelpWindow::Instance()->Context(), 24150L);
    QCOMPARE(PageName(), QStringLiteral("24150.html"));
}

void HelpWindowTest::usableFromAModalDialog()
{
    QDialog dialog;
    QWidget* helpParent = &dialog;  // anything but the dialog
    QTimer::singleShot(0, &dialog, [&] {
        // A modal dialog blocks windows that are not its children, so help has to become a child
        // of the dialog to be usable.
        ShowHelpTopic(24100);
        helpParent = HelpWindow::Instance()->parentWidget();
        dialog.reject();
    });
    dialog.exec();
    QCOMPARE(helpParent, &dialog);
    ShowHelpTopic(24100);  // without a modal dialog it is a window of its own again
    QCOMPARE(HelpWindow::Instance()->parentWidget(), nullptr);
}

void HelpWindowTest::noHelpFolderSaysSo()
{
    QTemporaryDir empty;
    // The help window already exists here, so this also shows that the folder is looked up again
    // for a new topic.
    qputenv("SHELDARA_PROGRAM_DIR", empty.path().toUtf8());
    ShowHelpTopic(24100);
    QVERIFY(HelpWindow::Instance()->Browser()->toPlainText().contains("could not be found"));
    qputenv("SHELDARA_PROGRAM_DIR", programDir_.path().toUtf8());
}

QTEST_MAIN(HelpWindowTest)
#include "tst_help_window.moc"
