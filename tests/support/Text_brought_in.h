// Test helper: the ways other than typed keys by which text comes into a one-line box, for tables of cases over
// the boxes that must refuse some of it.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace sheld::testing {

// The columns "box" and "way": a row for each way into each of the boxes named.
inline void Add_ways_text_comes_in(const QStringList& boxes)
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way");
    for (const QString& box : boxes)
        for (const char* way : {"selection paste", "clipboard paste", "input method"})
            QTest::addRow("%s, %s", qPrintable(box), way) << box << QString::fromLatin1(way);
}

// Brings `text` into the box at its caret. A selection paste is what the middle button does with the X11
// selection: the box's own insert of the selected text (a platform without a selection, as the tests' offscreen
// one, cannot click it).
inline void Bring_in(QLineEdit* box, const QString& way, const QString& text)
{
    if (way == QLatin1String("selection paste")) {
        box->insert(text);
    } else if (way == QLatin1String("clipboard paste")) {
        QApplication::clipboard()->setText(text);
        box->paste();
    } else {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(box, &composed);
    }
}

// In a box of digits alone, as the user meets it: 1 typed, then "3x", " 4" and "2" brought in by the way; only
// the digits come in, and the box holds 12.
inline void Check_only_digits_come_in(QLineEdit* box, const QString& way)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QStringLiteral("1"));
    Bring_in(box, way, QStringLiteral("3x"));
    QCOMPARE(box->text(), QStringLiteral("1"));
    Bring_in(box, way, QStringLiteral(" 4"));
    QCOMPARE(box->text(), QStringLiteral("1"));
    Bring_in(box, way, QStringLiteral("2"));
    QCOMPARE(box->text(), QStringLiteral("12"));
}

}  // namespace sheld::testing
