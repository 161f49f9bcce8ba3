// Test fixture of the log viewer: a new installation with both databases open, the viewer's stored queries taken
// as its start-up takes them, message boxes scripted, beeps counted and the end of the program turned into
// os::ProgramEnded for as long as the fixture lives; log rows are added through it.
#pragma once

#include "Test_installation.h"

#include "platform/dao/dao.h"
#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/message_box.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QVariantMap>
#include <optional>

namespace logscope {
struct Log_view;
}

namespace logscope::testing {

class Log_fixture {
public:
    Log_fixture();
    ~Log_fixture();

    const sheld::testing::Installation& Files() const { return installation_; }
    ui::testing::ScriptedBoxes& Boxes() { return *boxes_; }
    ui::testing::RecordedFeedback& Feedback() { return *feedback_; }

    // One row of a log with these fields.
    void Add(const QString& table, const QVariantMap& fields);
    // `count` Main log rows of one subscriber, books 1 to count, each a loan of a fee of 1.
    void Add_loans(int count, const QString& subscriber = QStringLiteral("00001ABC"));

private:
    QTemporaryDir folder_;
    sheld::testing::Installation installation_;
    std::optional<ui::testing::ScriptedBoxes> boxes_;
    std::optional<ui::testing::RecordedFeedback> feedback_;
};

// The view whose window has this name.
const Log_view* View_named(const QString& window_name);

// A fixed moment, for rows whose date matters.
QDateTime At(int day, int hour = 10, int minute = 30);

}  // namespace logscope::testing
