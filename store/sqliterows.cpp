// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqliterows.h"

#include "store/dao.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <sqlite3.h>

SqliteRows::SqliteRows(const QSqlDatabase& db, const QString& sql)
    : handle(Dao::handleOf(db))
{
    if (!handle) {
        failure = QCoreApplication::translate("Dao", "The SQLite driver gives no connection handle.");
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
        failed();
}

SqliteRows::~SqliteRows()
{
    sqlite3_finalize(statement);
}

void SqliteRows::bind(int parameter, qint64 value)
{
    if (failure.isEmpty() && sqlite3_bind_int64(statement, parameter, value) != SQLITE_OK)
        failed();
}

bool SqliteRows::next()
{
    if (!failure.isEmpty())
        return false;
    const int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_ROW)
        return true;
    if (stepped != SQLITE_DONE)
        failed();
    return false;
}

QVariant SqliteRows::value(int column) const
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return {};
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)), sqlite3_column_bytes(statement, column));
    }
}

void SqliteRows::failed()
{
    failure = QString::fromUtf8(sqlite3_errmsg(handle));
}
