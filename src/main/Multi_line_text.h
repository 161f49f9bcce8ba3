// The text of a multi-line box (an address) as the databases and the reports hold it: lines separated by
// carriage return and line feed.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace sheld {

QString Box_text(const QPlainTextEdit* box);
void Set_box_text(QPlainTextEdit* box, const QString& text);

}  // namespace sheld
