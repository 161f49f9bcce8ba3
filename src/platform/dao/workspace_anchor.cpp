#include "platform/dao/workspace_anchor.h"

#include "platform/os/process_alive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace dao {

namespace {

const QString kPrefix = QStringLiteral("sheldara-ws-");

// A super-journal lists, each ended by a NUL, the journals of a commit across several files. SQLite needs it while
// any of them may still be rolled back, and removes it itself after the last one; a commit killed before the
// journals named it leaves one that nothing ever removes. While a journal it lists stands, it is kept.
bool SuperJournalStillNeeded(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QFile::exists(path);
    const QByteArray names = file.readAll();
    if (file.error() != QFileDevice::NoError) return true;
    for (const QByteArray& journal : names.split('\0'))
        if (!journal.isEmpty() && QFileInfo::exists(QFile::decodeName(journal))) return true;
    return false;
}

}  // namespace

QString NewAnchorPath() {
    return QDir::temp().filePath(kPrefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                                 QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".db"));
}

void RemoveStaleAnchors() {
    static const QRegularExpression name(QStringLiteral("^sheldara-ws-(\\d+)-[0-9a-f]+\\.db(-mj[0-9A-F]+)?$"));
    const QDir folder = QDir::temp();
    const QStringList candidates = {kPrefix + QStringLiteral("*.db"), kPrefix + QStringLiteral("*.db-mj*")};
    for (const QString& file : folder.entryList(candidates, QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch()) continue;
        const qint64 process = match.captured(1).toLongLong();
        if (process == QCoreApplication::applicationPid() || os::ProcessIsRunning(process)) continue;
        const QString path = folder.filePath(file);
        if (match.hasCaptured(2)) {
            if (!SuperJournalStillNeeded(path)) QFile::remove(path);
            continue;
        }
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
}

}  // namespace dao
