/*
 * Finds the texts of a window that do not fit where they are drawn, by comparing the pixels each
 * needs with the pixels its widget leaves for it. Cut_texts walks the window's widgets and hands
 * each supported kind to a Collector, which asks the style for the text area and notes each text
 * that is too large. Sizes are taken as they stand at the call, so the window must already have
 * the size and layout to be judged. Described turns the findings into a message for a failing
 * test.
 */
#include "Window_text_fit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace test_support {

namespace {

// A caption shares the title bar with the window's icon and its buttons.
constexpr int TITLE_BAR_FURNITURE = 120;

// Falls back on the class name, so that a finding on an unnamed widget can still be placed.
QString Name_of(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// A caption's "&" marks its access key and is not shown ("&&" shows one).
QString Without_access_keys(QString text)
{
    // Each "&&" is set aside as a control character while the single marks are removed, then comes
    // back as one "&": "Save && &Close" becomes "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int Widest_line(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// How much of the widget's width its parents cut off, up to the window.
int Hidden_width(const QWidget* widget, const QWidget* window)
{
    // Carries the visible part into each parent's coordinates and clips it there. A widget 100
    // wide at x = 50 in a parent 120 wide keeps 70, so 30 are hidden.
    QRect shown = widget->rect();
    for (const QWidget* w = widget; w != window && w->parentWidget() != nullptr; w = w->parentWidget())
        shown = shown.translated(w->pos()) & w->parentWidget()->rect();
    // Nothing left in either direction counts as the whole width hidden.
    return shown.isEmpty() ? widget->width() : widget->width() - shown.width();
}

// Gathers the findings for one window. Each method for a kind of widget works out the needed and
// the available pixels and leaves the verdict to Check.
class Collector {
public:
    explicit Collector(const QWidget* window) : window_(window) {}

    void Check(const QString& name, const QString& text, int needed, int room)
    {
        // A text that needs exactly the room it has still fits.
        if (!text.isEmpty() && needed > room)
            cut_.append({name, text, needed, room});
    }

    void Check_widget(const QWidget* widget, const QString& text, int needed, int room)
    {
        // What the parents cut off is lost to the text, so it comes off the room.
        Check(Name_of(widget), text, needed, room - Hidden_width(widget, window_));
    }

    void Label(const QLabel* label)
    {
        // Rich text is passed over, since measuring its source would count the tags as well.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return;
        // QLabel treats "&" as an access key mark only when it has a buddy; otherwise the
        // character is shown and must be measured.
        const QString text = label->buddy() ? Without_access_keys(label->text()) : label->text();
        const QFontMetrics metrics = label->fontMetrics();
        const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                              -label->margin());
        // A framed label keeps its text half an "x" off the side it is aligned to.
        const int margin = label->indent() >= 0 ? label->indent()
                           : label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                                     : 0;
        // The indent applies only at a left or right edge; centred text has none.
        const int indent = label->alignment() & (Qt::AlignLeft | Qt::AlignRight) ? margin : 0;
        if (label->wordWrap()) {
            Check_widget(label, text, label->heightForWidth(label->width()), label->height());
            return;
        }
        Check_widget(label, text, Widest_line(metrics, text), contents.width() - indent);
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        // Height is judged apart from width, so one label can be listed twice. Two lines at 15 px
        // each need 30.
        Check(Name_of(label), text, lines * metrics.height(), contents.height());
    }

    void Button(const QAbstractButton* button, QStyle::SubElement contents_element)
    {
        // The option is filled in by hand because the widget's own initStyleOption is protected.
        // The style reads the state, rectangle and font from it to place the contents.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents = button->style()->subElementRect(contents_element, &option, button);
        // The icon takes its width and a gap of 4 before the text: a 16 px icon and 50 px of text
        // need 70.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        Check_widget(button, button->text(), icon + Widest_line(button->fontMetrics(), Without_access_keys(button->text())),
                     contents.width());
    }

    void Frame(const QGroupBox* box)
    {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int needed = box->fontMetrics().horizontalAdvance(Without_access_keys(box->title()));
        // The inset on the left is kept free on the right too: a box 200 wide whose title starts
        // at 8 has 184. A negative start counts as 0, as it would otherwise add room.
        Check_widget(box, box->title(), needed, box->width() - 2 * std::max(0, label.left()));
    }

    void Line_box(const QLineEdit* box)
    {
        QStyleOptionFrame option;
        option.initFrom(box);
        // The frame's width goes into the option because the style takes it off the contents; a
        // box without a frame loses nothing.
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                   .marginsRemoved(box->textMargins());
        const int side_margin = 2;  // the box's own, on each side of its text
        // Measures what is displayed, which in a password box is the mask characters, while the
        // finding quotes the text itself.
        Check_widget(box, box->text(), box->fontMetrics().horizontalAdvance(box->displayText()),
                     contents.width() - 2 * side_margin);
    }

    // The headers of a grid are its fixed row and fixed column.
    void Headers(const QTableView* grid)
    {
        for (const QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
            if (!header->isVisibleTo(window_) || grid->model() == nullptr)
                continue;
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const int count = header->orientation() == Qt::Horizontal ? grid->model()->columnCount()
                                                                      : grid->model()->rowCount();
            for (int section = 0; section < count; ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString text = grid->model()->headerData(section, header->orientation()).toString();
                // A column's heading has its own section's width, but the row headings all share
                // the width of the vertical header. Sections scrolled out of view are checked too.
                const int room = header->orientation() == Qt::Horizontal ? header->sectionSize(section)
                                                                         : header->width();
                Check(Name_of(grid) + QStringLiteral(" header"), text,
                      header->fontMetrics().horizontalAdvance(text) + 2 * margin, room);
            }
        }
    }

    // The cells of the rows and columns in view; a cell's text keeps a margin off each side of its column.
    void Cells(const QTableView* grid)
    {
        const QAbstractItemModel* model = grid->model();
        if (model == nullptr)
            return;
        const QRect view = grid->viewport()->rect();
        const int first_row = std::max(0, grid->rowAt(view.top()));
        // rowAt gives -1 below the last row, so when the rows end above the bottom edge the last
        // row of the model is taken: 3 rows in a tall grid give 2. An empty model gives -1, and
        // the loop below does not run.
        const int last_row = grid->rowAt(view.bottom()) < 0 ? model->rowCount() - 1 : grid->rowAt(view.bottom());
        // The margin that Qt's styles put beside an item's text.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (grid->isColumnHidden(column) || grid->columnViewportPosition(column) >= view.right())
                continue;
            for (int row = first_row; row <= last_row && row < model->rowCount(); ++row) {
                const QModelIndex cell = model->index(row, column);
                const QString text = cell.data(Qt::DisplayRole).toString();
                const QVariant font = cell.data(Qt::FontRole);
                // A cell may bring its own font, such as a bold one that needs more room than the
                // grid's.
                const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : grid->font());
                Check(Name_of(grid) + QStringLiteral(" cell"), text, metrics.horizontalAdvance(text) + 2 * margin,
                      grid->columnWidth(column));
            }
        }
    }

    void Caption()
    {
        const QFontMetrics metrics(QApplication::font());
        // Measured in the application's font. A window 400 wide leaves 280 for its caption.
        Check(Name_of(window_) + QStringLiteral(" caption"), window_->windowTitle(),
              metrics.horizontalAdvance(window_->windowTitle()), window_->width() - TITLE_BAR_FURNITURE);
    }

    QList<Cut_text> Result() const { return cut_; }

private:
    const QWidget* window_;
    QList<Cut_text> cut_;
};

}  // namespace

QList<Cut_text> Cut_texts(const QWidget* window)
{
    Collector collector(window);
    collector.Caption();
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so this works on a
        // window never shown. Widgets in a separate window, such as a child dialog, are left out.
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        // None of these classes derives from another, so the order of the tests does not matter.
        // Subclasses are caught as well, a QTableWidget as a QTableView for one; other kinds of
        // widget are ignored.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            collector.Label(label);
        else if (const auto* check = qobject_cast<const QCheckBox*>(widget))
            collector.Button(check, QStyle::SE_CheckBoxContents);
        else if (const auto* option = qobject_cast<const QRadioButton*>(widget))
            collector.Button(option, QStyle::SE_RadioButtonContents);
        else if (const auto* button = qobject_cast<const QPushButton*>(widget))
            collector.Button(button, QStyle::SE_PushButtonContents);
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            collector.Frame(frame);
        else if (const auto* box = qobject_cast<const QLineEdit*>(widget))
            collector.Line_box(box);
        else if (const auto* grid = qobject_cast<const QTableView*>(widget)) {
            collector.Headers(grid);
            collector.Cells(grid);
        }
    }
    return collector.Result();
}

QString Described(const QList<Cut_text>& cut)
{
    // Gives one line per finding and an empty string for none, so a test can compare the result
    // with an empty text and show the findings when it fails.
    QStringList lines;
    for (const Cut_text& text : cut)
        lines << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(text.widget, text.text).arg(text.needed).arg(text.room);
    return lines.join(QLatin1Char('\n'));
}

void Add_window_rows(const QStringList& windows)
{
    QTest::addColumn<QString>("window");
    // The window's name serves as both the row's tag and its data, so a failure names the window.
    for (const QString& name : windows)
        QTest::newRow(qPrintable(name)) << name;
}

}  // namespace test_support
