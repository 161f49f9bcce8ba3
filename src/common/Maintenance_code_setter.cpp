/*
 * Reads the code twice from the input and stores it only when both entries are equal and not
 * empty. Prompts and results go to the separate message stream. The status is 0 once the code is
 * stored and 1 when an entry is missing, the two differ or the store throws a runtime error.
 */
#include "Maintenance_code_setter.h"

#include "Maintenance_code.h"
#include "platform/vb/runtime_error.h"

#include <QString>
#include <termios.h>
#include <unistd.h>

#include <optional>

namespace sheld {

namespace {

// Turns echo off on a terminal for as long as it lives.
class Echo_off {
public:
    explicit Echo_off(int fd) : fd_(fd)
    {
        // With a pipe or a file as input this stays false, and neither the constructor nor the
        // destructor touches any terminal settings.
        active_ = ::isatty(fd_) && ::tcgetattr(fd_, &saved_) == 0;
        if (active_) {
            termios quiet = saved_;
            // Just the echo bit is cleared, so line editing such as backspace works as before.
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            ::tcsetattr(fd_, TCSAFLUSH, &quiet);
        }
    }
    ~Echo_off()
    {
        if (active_)
            ::tcsetattr(fd_, TCSAFLUSH, &saved_);
    }
    // A copy would restore the terminal a second time.
    Echo_off(const Echo_off&) = delete;
    Echo_off& operator=(const Echo_off&) = delete;

private:
    int fd_;
    bool active_ = false;
    termios saved_{};
};

// One line of input without its line end; nothing at the end of the input.
std::optional<QString> Read_code(std::FILE* input, std::FILE* messages, const char* prompt)
{
    std::fputs(prompt, messages);
    std::fflush(messages);
    QByteArray line;
    {
        Echo_off quiet(fileno(input));
        // An int, so that EOF differs from every byte value.
        int ch;
        while ((ch = std::fgetc(input)) != EOF && ch != '\n')
            line += static_cast<char>(ch);
        // A last line without a line end still counts: "abc" followed by EOF gives "abc".
        if (ch == EOF && line.isEmpty())
            return std::nullopt;
    }
    // The Enter key was not echoed either, so the line break is written here.
    std::fputs("\n", messages);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace

int Set_maintenance_code_from_input(std::FILE* input, std::FILE* messages)
{
    const auto code = Read_code(input, messages, "New maintenance access code: ");
    if (!code || code->isEmpty()) {
        std::fputs("No code was given; nothing was changed.\n", messages);
        return 1;
    }
    const auto again = Read_code(input, messages, "Type it again: ");
    if (!again || *again != *code) {
        std::fputs("The two entries differ; nothing was changed.\n", messages);
        return 1;
    }
    try {
        Set_maintenance_code(*code);
    } catch (const vb::RuntimeError& error) {
        std::fprintf(messages, "%s\n", qPrintable(error.Description()));
        return 1;
    }
    std::fprintf(messages, "The maintenance access code is set (%s).\n", qPrintable(Maintenance_code_file()));
    return 0;
}

} // namespace sheld
