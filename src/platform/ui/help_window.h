#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace ui {

// Opens the program's help window (or brings it to the front) at the topic of a context number: the page
// help/<context>.html of the program folder, or the contents page help/index.html when there is no such topic.
void ShowHelpTopic(long context);

// The one help window of a program: topics in a browser, with Contents, Back and Forward.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // The window, once a topic has been shown; nullptr before.
    static HelpWindow* Instance();

    long Context() const { return context_; }  // the context asked for last
    QUrl Source() const;                        // the page shown
    QTextBrowser* Browser() const { return browser_; }

    void ShowTopic(long context);
    void ShowContents();

private:
    explicit HelpWindow(QWidget* parent);
    friend void ShowHelpTopic(long context);

    void OpenPage(const QUrl& page);
    static QString HelpFolder();

    QTextBrowser* browser_;
    long context_ = 0;
    static inline QPointer<HelpWindow> instance_;
};

}  // namespace ui
