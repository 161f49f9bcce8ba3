/*
 * Reading turns the box's line feeds into CR_LF and writing turns them back, so stored text
 * survives the round trip.
 */
#include "main/Multi_line_text.h"

#include "New_line.h"

#include <QPlainTextEdit>

namespace sheld {

namespace {

const QString LF = QStringLiteral("\n");

}  // namespace

QString Box_text(const QPlainTextEdit* box)
{
    return box->toPlainText().replace(LF, CR_LF);
}

void Set_box_text(QPlainTextEdit* box, const QString& text)
{
    box->setPlainText(QString(text).replace(CR_LF, LF));
}

}  // namespace sheld
