// A file's bytes as a test writes them (a file a window opens) and reads them back (a file a window saved).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace sheld::testing {

// Writes the file anew with exactly these bytes; fails the test when it cannot.
inline void Write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Writes these bytes over the file's own from `at` on, the rest left as it was (a file damaged in place).
inline void Overwrite_bytes(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's bytes; none when it cannot be read.
inline QByteArray Saved_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace sheld::testing
