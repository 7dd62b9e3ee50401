// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/scorefile.h"

#include "store/dao.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

namespace {
// Translated when it is shown, not at start-up, when no translation is installed yet.
QString opening()
{
    return QCoreApplication::translate("ScoreFile", "Opening the score file");
}
const QString scoreFileName = QStringLiteral("highscores.mdb");
QString playerFolder;

bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// The players' names and games are theirs alone: nobody else may read the folder or the file.
// The owner's own rights stay as they are, so a folder the player made read-only stays so.
void keepPrivate(const QString& path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QFile::setPermissions(path, QFile::permissions(path) & ~others);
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

QList<StaleJournal> moveStaleJournalsAside(const QString& databasePath)
{
    QList<StaleJournal> journals;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString stale = databasePath + QLatin1String(suffix);
        if (!QFileInfo(stale).isFile())
            continue;
        QString aside = stale + QStringLiteral(".stale");
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = stale + QStringLiteral(".stale%1").arg(n);
        journals.append({stale, QFile::rename(stale, aside) ? aside : QString()});
    }
    return journals;
}

Folders foldersOf(const QString& programFolder)
{
    const QString installed = QDir(programFolder).filePath(QStringLiteral("../share/games/quillery"));
    if (QDir(programFolder).dirName() == QLatin1String("games") && QFileInfo(installed).isDir())
        return {QDir::cleanPath(installed), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
    return {programFolder, programFolder};
}

QString scoreFile(const QString& appDir)
{
    return (playerFolder.isEmpty() ? appDir : playerFolder) + QLatin1Char('/') + scoreFileName;
}

void keepScoresIn(const QString& folder)
{
    playerFolder = folder;
}

void prepareDataFolder(const Folders& folders)
{
    if (!QDir().mkpath(folders.scores))
        throw StoreError(QCoreApplication::translate("ScoreFile", "Making the data folder"), folders.scores,
                         QCoreApplication::translate("ScoreFile", "The data folder cannot be made, so no score can be stored."));
    if (!writable(folders.scores))
        throw StoreError(QCoreApplication::translate("ScoreFile", "Opening the data folder"), folders.scores,
                         QCoreApplication::translate("ScoreFile", "The data folder is read-only, so no score can be stored in it."));
    keepPrivate(folders.scores);
    const QString player = folders.scores + QLatin1Char('/') + scoreFileName;
    if (QFileInfo::exists(player)) {
        keepPrivate(player);
        return;
    }
    for (const StaleJournal& journal : moveStaleJournalsAside(player)) {
        if (journal.aside.isEmpty())
            throw StoreError(QCoreApplication::translate("ScoreFile", "Moving aside the journal of an earlier score file"), journal.path,
                             QCoreApplication::translate("ScoreFile", "It would be played back into the new score file."));
    }
    QFile empty(folders.files + QLatin1Char('/') + scoreFileName);
    // The copy is made aside and renamed, so a second copy of the program started at the same
    // time finds either no file or a whole one.
    if (!empty.copy(player) && !QFileInfo::exists(player))
        throw StoreError(QCoreApplication::translate("ScoreFile", "Copying the empty score file"), player, empty.errorString());
    // The installed file is read-only for the player; the copy is the player's own.
    QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner);
}

void checkScoreFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return;
    if (file.size() == 0)
        throw StoreError(opening(), path, QCoreApplication::translate("ScoreFile", "The score file is empty."));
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
    throw StoreError(opening(), path, failure);
}
