// The mail merge's template: the references' checks with their messages and the caret, the segments, and the
// letters made from them.
#include "Merge_template.h"

#include "platform/ui/message_box_buttons.h"

#include <QTest>

using namespace report;

namespace {

// The names are in mixed case, while the data below also refers to {subscriber id}: a reference
// matches whatever its case.
const QStringList FIELDS{QStringLiteral("Surname"), QStringLiteral("Subscriber ID"), QStringLiteral("Expiry date")};

// Segments hold only positions, so the text that was split must also be the one merged. Names are
// looked up in capitals, so the keys of `values` must be in capitals; a name that is not there
// gives an empty text.
QString Letter(const QString& text, const QMap<QString, QString>& values)
{
    return Merge_letter(text, Split_merge_text(text), [&](const QString& name) { return values.value(name.toUpper()); });
}

} // namespace

// Lets a list of segments travel in a QVariant, which the test data's columns and QFETCH need.
Q_DECLARE_METATYPE(QList<Merge_segment>)

class TestMergeTemplate : public QObject {
    Q_OBJECT
private slots:
    // An empty message means the text is accepted; title and caret are then not compared.
    void checksEveryReference_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("caret");
        QTest::newRow("all known") << "Dear {Surname}, your {subscriber id}" << "" << "" << 0;
        QTest::newRow("no reference") << "Dear reader" << "" << "" << 0;
        QTest::newRow("a closing brace alone") << "a}b" << "" << "" << 0;
        // The caret is the number of characters before it. "Dear {" has 6, so it stands right
        // after the opening brace, at the start of the name.
        QTest::newRow("a blank is part of the name") << "Dear { Surname}" << "The field name you specified is invalid"
                                                     << "Checking Merge letter" << 6;
        QTest::newRow("empty braces") << "x {} y" << "Field name not specified." << "Error" << 3;
        QTest::newRow("brace last") << "Dear {" << "Field name not specified." << "Error" << 6;
        QTest::newRow("never closed") << "To {Surname and more text" << "End of field name not found" << "Error" << 4;
        // The caret goes to the first brace, the one left open, and not to the second.
        QTest::newRow("opened twice") << "{Sur{name}" << "New field encountered before the end of previous field"
                                      << "Error" << 1;
        // Checking stops at the first bad reference: "{Surname} {" is 11 characters. The lone
        // brace at the end would have given another message.
        QTest::newRow("the first failing one") << "{Surname} {Bad} {" << "The field name you specified is invalid"
                                               << "Checking Merge letter" << 11;
    }
    void checksEveryReference()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, caret);
        const std::optional<Merge_refusal> refusal = Check_merge_text(text, FIELDS);
        QCOMPARE(refusal.has_value(), !message.isEmpty());
        if (!refusal)
            return;
        QCOMPARE(refusal->verdict, (ui::Verdict{message, ui::vbExclamation, title}));
        QCOMPARE(refusal->caret, caret);
    }

    // Positions count from 1 and include both ends. In "Dear {Surname}," the braces are characters
    // 6 and 14 and belong to no segment, so the field is 7 to 13.
    void splitsIntoSegments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Merge_segment>>("segments");
        using S = Merge_segment;
        QTest::newRow("literal, field, literal")
            << "Dear {Surname}," << QList<S>{{S::Literal, 1, 5}, {S::Field, 7, 13}, {S::Literal, 15, 15}};
        // A text that begins with a field still gets a literal first, an empty one whose end, 0,
        // lies before its start, 1.
        QTest::newRow("beginning with a field")
            << "{Surname} x" << QList<S>{{S::Literal, 1, 0}, {S::Field, 2, 8}, {S::Literal, 10, 11}};
        // Nothing follows the last field here, and no empty literal is added at the end.
        QTest::newRow("ending with a field") << "x {Surname}" << QList<S>{{S::Literal, 1, 2}, {S::Field, 4, 10}};
        // The stray brace at position 2 falls between two literals, so it drops out of the letter:
        // "a}b" becomes "ab".
        QTest::newRow("a closing brace alone") << "a}b" << QList<S>{{S::Literal, 1, 1}, {S::Literal, 3, 3}};
    }
    void splitsIntoSegments()
    {
        QFETCH(QString, text);
        QFETCH(QList<Merge_segment>, segments);
        QCOMPARE(Split_merge_text(text), segments);
    }

    void lettersTakeTheRowsValues()
    {
        // The keys are in capitals because Letter looks names up that way.
        const QMap<QString, QString> row{{"SURNAME", "Banda"}, {"SUBSCRIBER ID", "12345ABC"}};
        QCOMPARE(Letter("Dear {Surname},\r\nyour number is {subscriber id}.", row),
                 QStringLiteral("Dear Banda,\r\nyour number is 12345ABC."));
        QCOMPARE(Letter("a}b", row), QStringLiteral("ab"));
        QCOMPARE(Letter("{Surname}", row), QStringLiteral("Banda"));
    }
};

// No application object is created; the template's functions work on strings alone.
QTEST_APPLESS_MAIN(TestMergeTemplate)
#include "tst_merge_template.moc"
