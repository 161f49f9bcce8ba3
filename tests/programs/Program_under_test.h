// What turns one of the system's programs into a program under test, run as a process of its own: its password
// prompt is answered by typing the passwords given, one a showing, and its message boxes are scripted (each takes
// the next answer given as "--answer=N", else its default) and written to the standard output when the program
// ends, one line each, "title|prompt". Passwords are hashed at the cheapest cost, as the tests' installations
// store them. Everything else is the program's own, its exit status too.
#pragma once

#include "Password_hash_testing.h"
#include "Prompt_typist.h"

#include "platform/os/program_end.h"
#include "platform/ui/message_box.h"

#include <QStringList>
#include <cstdio>

namespace sheld::testing {

class Program_under_test {
public:
    explicit Program_under_test(const QStringList& arguments) : typist_(Passwords(arguments))
    {
        Use_cheap_password_hashing(true);
        for (const QString& argument : arguments) {
            if (argument.startsWith(ANSWER))
                boxes_.Answer(argument.mid(ANSWER.size()).toInt());
        }
        os::AtProgramEnd([this] {
            for (const ui::testing::ShownBox& box : boxes_.Shown())
                std::printf("%s|%s\n", qPrintable(box.title), qPrintable(box.prompt));
            std::fflush(stdout);
        });
    }

private:
    static inline const QString ANSWER = QStringLiteral("--answer=");

    static QStringList Passwords(QStringList arguments)
    {
        arguments.removeIf([](const QString& argument) { return argument.startsWith(ANSWER); });
        return arguments;
    }

    ui::testing::ScriptedBoxes boxes_;
    Prompt_typist typist_;
};

}  // namespace sheld::testing
