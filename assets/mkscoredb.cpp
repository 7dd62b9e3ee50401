// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the empty score file from its schema, unless the file is already there. A journal
// of an earlier file of that name is moved aside first, with a line in the build output.

#include "store/scorefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: quillery_mkscoredb SCHEMA.sql DATABASE\n");
        return 2;
    }
    const QString& schemaPath = args.at(1);
    const QString& databasePath = args.at(2);
    if (QFileInfo::exists(databasePath))
        return 0;
    for (const StaleJournal& journal : moveStaleJournalsAside(databasePath)) {
        if (journal.aside.isEmpty()) {
            std::fprintf(stderr, "%s was left by an earlier score file and cannot be moved aside: "
                                 "move or delete it, then build again\n",
                         qPrintable(journal.path));
            return 1;
        }
        std::printf("Moved %s, left by an earlier score file, aside to %s\n", qPrintable(journal.path), qPrintable(journal.aside));
    }

    QFile schemaFile(schemaPath);
    if (!schemaFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(schemaPath));
        return 1;
    }
    const QString schema = QString::fromUtf8(schemaFile.readAll());

    // Build into a side file and rename it, so that a failed build leaves no half-made database.
    const QString partialPath = databasePath + QStringLiteral(".partial");
    QFile::remove(partialPath);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mkscoredb"));
        db.setDatabaseName(partialPath);
        ok = db.open();
        for (const QString& statement : schema.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!ok || statement.trimmed().isEmpty())
                continue;
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mkscoredb"));
    if (!ok || !QFile::rename(partialPath, databasePath)) {
        QFile::remove(partialPath);
        std::fprintf(stderr, "cannot create %s\n", qPrintable(databasePath));
        return 1;
    }
    return 0;
}
