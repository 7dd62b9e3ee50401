// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// A forward-only read straight through SQLite on a Qt SQL connection, for the read that walks
// every click of a long history: a row through Qt SQL costs several times SQLite's own step.
// Values come as Qt SQL gives them (an integer as qint64, a real as double, text as QString,
// NULL as a null QVariant), so that the same checks read them.
class SqliteRows {
public:
    SqliteRows(const QSqlDatabase& db, const QString& sql);
    SqliteRows(const SqliteRows&) = delete;
    SqliteRows& operator=(const SqliteRows&) = delete;
    ~SqliteRows();

    // Empty when the statement was prepared, bound and stepped without fault.
    QString error() const { return failure; }
    void bind(int parameter, qint64 value);
    // The next row; false at the end or on a fault, which error() then names.
    bool next();
    QVariant value(int column) const;

private:
    void failed();

    sqlite3* handle = nullptr;
    sqlite3_stmt* statement = nullptr;
    QString failure;
};
