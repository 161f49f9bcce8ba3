// The failures that end a program, as code without windows throws them (ui::FatalVerdict), caught for a test to
// compare with the box it expects.
#pragma once

#include "platform/ui/verdict.h"

#include <QTest>
#include <optional>
#include <utility>

namespace ui {

// How QCOMPARE prints a box when two differ.
inline char* toString(const Verdict& verdict)
{
    return QTest::toString(QStringLiteral("\"%1\" (title \"%2\", buttons and icon %3)")
                               .arg(verdict.prompt, verdict.title)
                               .arg(verdict.buttons));
}

}  // namespace ui

namespace sheld::testing {

// The box of the fatal verdict that the work throws; none when it throws none (other exceptions pass through).
template <typename Work>
std::optional<ui::Verdict> Fatal_verdict_of(Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (const ui::FatalVerdict& fatal) {
        return fatal.verdict;
    }
    return std::nullopt;
}

}  // namespace sheld::testing
