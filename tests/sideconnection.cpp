// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/sideconnection.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Lets a test open an SQLite file beside the program and run statements and queries on it. Each
// call fetches the connection from Qt's registry by the object's name, and the counter here keeps
// those names apart, so that several objects can be open at once. A failure leaves its text in
// error, which no later success clears.
int connectionsMade = 0;
}

TestSupport::SideConnection::SideConnection(const QString& path, int busyTimeoutMs)
    : name(QStringLiteral("side-%1").arg(++connectionsMade))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    db.setDatabaseName(path);
    if (!db.open())
        error = db.lastError().text();
}

TestSupport::SideConnection::~SideConnection()
{
    // The handle is a temporary that is gone before the next line: removeDatabase warns of a
    // connection still in use while a copy of it lives.
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

bool TestSupport::SideConnection::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(name, false));
    if (!query.prepare(sql)) {
        error = query.lastError().text();
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

QList<QVariantList> TestSupport::SideConnection::select(const QString& sql)
{
    QList<QVariantList> result;
    QSqlQuery query(QSqlDatabase::database(name, false));
    if (!query.exec(sql)) {
        error = query.lastError().text();
        return result;
    }
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        result.append(row);
    }
    // next() returns false at the end of the rows and on an error alike; only lastError tells them
    // apart. The rows read before an error are still returned.
    if (query.lastError().type() != QSqlError::NoError)
        error = query.lastError().text();
    return result;
}

bool TestSupport::SideConnection::applySchema()
{
    QFile file(QStringLiteral(QUILLERY_SCORE_SCHEMA));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    // The schema file holds plain statements, each ended by a semicolon.
    for (const QString& statement : QString::fromUtf8(file.readAll()).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!statement.trimmed().isEmpty() && !exec(statement))
            return false;
    }
    return true;
}

qsizetype TestSupport::SideConnection::rootPageOffset(const QString& table)
{
    const QList<QVariantList> root = select(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table));
    const QList<QVariantList> size = select(QStringLiteral("PRAGMA page_size"));
    if (root.size() != 1 || size.size() != 1) {
        if (error.isEmpty())
            error = QStringLiteral("no table %1").arg(table);
        return -1;
    }
    const qsizetype page = root.first().first().toLongLong();
    // Pages count from 1: with pages of 4096 bytes, root page 3 begins at (3 - 1) * 4096 = 8192.
    // Page 1 begins with the 100-byte file header, so its tree starts at 100.
    return (page - 1) * size.first().first().toLongLong() + (page == 1 ? 100 : 0);
}
