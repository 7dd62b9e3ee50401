// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scorefile.h"

#include "scores/dao.h"
#include "ui/fatal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <unistd.h>

namespace {
const QString opening = QCoreApplication::translate("ScoreFile", "Opening the score file");

bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

QString missingFields(const Database& db)
{
    QSqlQuery fields(db.connectionHandle());
    fields.setForwardOnly(true);
    if (!fields.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)")))
        return fields.lastError().text();
    fields.addBindValue(QStringLiteral("highscores"));
    if (!fields.exec())
        return fields.lastError().text();
    QStringList found;
    while (fields.next())
        found.append(fields.value(0).toString());
    if (fields.lastError().type() != QSqlError::NoError)
        return fields.lastError().text();
    if (found.isEmpty())
        return QCoreApplication::translate("ScoreFile", "The score file has no table highscores.");
    // The key finds a row to delete; the other two are the design's.
    for (const QString& field : {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("score")}) {
        if (!found.contains(field, Qt::CaseInsensitive))
            return QCoreApplication::translate("ScoreFile", "The table highscores has no field %1.").arg(field);
    }
    return {};
}

// A score stored and taken back at once: SQLite then has to make its journal beside the file,
// which a read-only folder refuses although the file itself may be written.
QString storeRefused(const Database& db)
{
    QSqlQuery probe(db.connectionHandle());
    if (!probe.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return probe.lastError().text();
    QString failure;
    if (!probe.prepare(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)")))
        failure = probe.lastError().text();
    probe.addBindValue(QString(0, QChar()));
    probe.addBindValue(QString(0, QChar()));
    if (failure.isEmpty() && !probe.exec())
        failure = probe.lastError().text();
    // Given back before any message box, so that no lock is held while it waits.
    if (!probe.exec(QStringLiteral("ROLLBACK")) && failure.isEmpty())
        failure = probe.lastError().text();
    return failure;
}
}

void checkScoreFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return;
    if (file.size() == 0)
        fatalError(opening, path, QCoreApplication::translate("ScoreFile", "The score file is empty."));
    QString failure;
    {
        const Database db = DBEngine::OpenDatabase(path);
        failure = missingFields(db);
        if (failure.isEmpty())
            failure = storeRefused(db);
    }
    if (failure.isEmpty())
        return;
    if (!writable(path))
        failure = QCoreApplication::translate("ScoreFile", "The score file is read-only.");
    else if (!writable(file.absolutePath()))
        failure = QCoreApplication::translate("ScoreFile", "The folder of the score file is read-only, so no score can be stored in it.");
    fatalError(opening, path, failure);
}
