#include "platform/dao/workspace_anchor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace dao {

namespace {

const QString kPrefix = QStringLiteral("sheldara-ws-");

bool IsRunning(qint64 process) {
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
}

}  // namespace

QString NewAnchorPath() {
    return QDir::temp().filePath(kPrefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                                 QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".db"));
}

void RemoveStaleAnchors() {
    static const QRegularExpression name(QStringLiteral("^sheldara-ws-(\\d+)-[0-9a-f]+\\.db$"));
    const QDir folder = QDir::temp();
    for (const QString& file : folder.entryList({kPrefix + QStringLiteral("*.db")}, QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch()) continue;
        const qint64 process = match.captured(1).toLongLong();
        if (process == QCoreApplication::applicationPid() || IsRunning(process)) continue;
        QFile::remove(folder.filePath(file));
        QFile::remove(folder.filePath(file + QStringLiteral("-journal")));
    }
}

}  // namespace dao
