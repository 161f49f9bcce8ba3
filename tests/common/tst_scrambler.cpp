#include "Scrambler.h"

#include <QTest>

using namespace sheld;

class TestScrambler : public QObject {
    Q_OBJECT
private slots:
    void roundTripsEveryPrintableCodeAtEveryKeyPosition()
    {
        // 51 copies of one character meet every key character once.
        for (int code = 32; code <= 126; ++code) {
            const QString plain(SCRAMBLE_KEY_LENGTH, QChar(code));
            const QString scrambled = Scramble(plain);
            QCOMPARE(Unscramble(scrambled), plain);
            QVERIFY2(Scrambler_keeps(scrambled.mid(1, scrambled.size() - 2)), qPrintable(QString::number(code)));
        }
    }

    void framesTheScrambledText()
    {
        const QString value(31, QLatin1Char('x'));
        const QString scrambled = Scramble(value);
        QCOMPARE(scrambled.size(), 33);
        QCOMPARE(scrambled.front(), SCRAMBLE_FRAME);
        QCOMPARE(scrambled.back(), SCRAMBLE_FRAME);
        QCOMPARE(Unscramble(scrambled), value);
    }

    void storesTheEmptyTextAsTwoFrameCharacters()
    {
        QCOMPARE(Scramble(QString()), QString(2, SCRAMBLE_FRAME));
        QCOMPARE(Unscramble(QString(2, SCRAMBLE_FRAME)), QString());
        QCOMPARE(Unscramble(QStringLiteral("x")), QString());
    }

    void usesTheKeyCyclically()
    {
        const QString scrambled = Scramble(QString(60, QLatin1Char('A')));
        // Characters 1 and 52 pair with the same key character; 1 and 2 do not (the key has no repeat there).
        QCOMPARE(scrambled[52], scrambled[1]);
        QVERIFY(scrambled[2] != scrambled[1]);
    }

    void aCharacterOutsideThePrintableRangeDoesNotReadBack()
    {
        // A tab (9) reads back as the printable character congruent to it modulo 95.
        QCOMPARE(Unscramble(Scramble(QStringLiteral("a\tb"))), QStringLiteral("ahb"));
        QVERIFY(!Scrambler_keeps(QStringLiteral("a\tb")));
        QVERIFY(!Scrambler_keeps(QStringLiteral("caf\u00e9")));
        QVERIFY(Scrambler_keeps(QStringLiteral(" ~")));
    }
};

QTEST_GUILESS_MAIN(TestScrambler)
#include "tst_scrambler.moc"
