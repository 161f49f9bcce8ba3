#include "platform/ui/help_window.h"

#include "platform/os/program_dir.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ui {

HelpWindow* HelpWindow::Instance()
{
    return instance_.data();
}

// The help topics are shipped in the help folder of the program folder.
QString HelpWindow::HelpFolder()
{
    return os::ProgramDir() + QStringLiteral("help");
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(New_control<QTextBrowser>(this, QStringLiteral("HelpBrowser")))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Sheldara Help"));
    // An open help window does not keep the program running once its own windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Links are followed here, so that a link to a topic not written yet leads to the contents page.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenPage);

    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* back = new QPushButton(tr("&Back"), this);
    auto* forward = new QPushButton(tr("&Forward"), this);
    connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 520);
}

QUrl HelpWindow::Source() const
{
    return browser_->source();
}

void HelpWindow::ShowTopic(long context)
{
    context_ = context;
    OpenPage(QUrl::fromLocalFile(QDir(HelpFolder()).filePath(QStringLiteral("%1.html").arg(context))));
}

void HelpWindow::ShowContents()
{
    OpenPage(QUrl::fromLocalFile(QDir(HelpFolder()).filePath(QStringLiteral("index.html"))));
}

// Only the help folder's own pages open here; anything else, or a missing page, shows the contents.
void HelpWindow::OpenPage(const QUrl& page)
{
    const QUrl resolved = browser_->source().resolved(page);
    const QString path = resolved.toLocalFile();
    const QString folder = QDir(HelpFolder()).canonicalPath();
    const QFileInfo file(path);
    if (resolved.isLocalFile() && file.isFile() && file.canonicalPath() == folder) {
        browser_->setSource(resolved);
        return;
    }
    const QString contents = QDir(folder).filePath(QStringLiteral("index.html"));
    if (!folder.isEmpty() && QFileInfo(contents).isFile()) {
        browser_->setSource(QUrl::fromLocalFile(contents));
        return;
    }
    browser_->setHtml(tr("<p>The help pages could not be found in the folder %1.</p>")
                          .arg(QDir::toNativeSeparators(HelpFolder()).toHtmlEscaped()));
}

void ShowHelpTopic(long context)
{
    // A window opened while a modal dialog is up would be blocked by it; made a window of that dialog, it is not.
    QWidget* modal = QApplication::activeModalWidget();
    HelpWindow* window = HelpWindow::instance_.data();
    if (window == nullptr) {
        window = new HelpWindow(modal);
        HelpWindow::instance_ = window;
    } else if (window->parentWidget() != modal) {
        window->setParent(modal, Qt::Window);
    }
    window->ShowTopic(context);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace ui
