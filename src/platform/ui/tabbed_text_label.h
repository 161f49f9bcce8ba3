// A label of plain text whose tabs stop at a distance given in twips of the label's own font, so that a text that
// lines its columns up with tabs keeps them lined up whatever the font; Qt's labels keep stops 80 pixels apart.
#pragma once

#include <QLabel>

class QTextLayout;

namespace ui {

class Tabbed_text_label : public QLabel {
public:
    Tabbed_text_label(const QString& text, double tab_stop_twips, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text broken only at its line ends, with the tab stops of the label's font; gives the size it takes.
    QSizeF Lay_out(QTextLayout& layout) const;

    double tab_stop_twips_;
};

}  // namespace ui
