// Test helper: answers the password prompt each time it is shown modally, typing the next entry and Enter.
#pragma once

#include "frmEnter_password.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QRect>
#include <QTimer>

namespace sheld {

class Prompt_typist : public QObject {
public:
    explicit Prompt_typist(QStringList entries) : entries_(std::move(entries))
    {
        connect(&timer_, &QTimer::timeout, this, &Prompt_typist::Answer_shown_prompt);
        timer_.start(5);
    }

    QStringList captions;         // the prompt's caption at each showing
    QStringList texts_on_show;    // what the box held when it was shown
    QStringList displayed;        // what the box showed once the entry was typed
    QList<QRect> frames;          // where the prompt stood at each showing
    int Unused_entries() const { return entries_.size(); }

private:
    void Answer_shown_prompt()
    {
        auto* window = qobject_cast<frmEnter_password*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible())
            return;
        captions << window->windowTitle();
        frames << window->frameGeometry();
        texts_on_show << window->txtPassword->text();
        // More showings than entries is a fault of the code under test: Enter on an empty box ends the showing.
        QTest::keyClicks(window->txtPassword, entries_.isEmpty() ? QString() : entries_.takeFirst());
        displayed << window->txtPassword->displayText();
        QTest::keyClick(window->txtPassword, Qt::Key_Return);
    }

    QStringList entries_;
    QTimer timer_;
};

} // namespace sheld
