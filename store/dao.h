// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The score table's data access: a database file and a keyed, scrollable record set over one
// query, named as the program's design names them, kept by SQLite through Qt SQL.
// Every failure throws a StoreError naming the operation, the file and why.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>

constexpr int dbOpenDynaset = 2;

class Database;
class QSqlDatabase;
class Recordset;
struct sqlite3;

namespace DBEngine {
// Opens the existing file shared, for reading and, once checkWritable allows it, writing; it
// is never created. A score file
// may come from anyone, so its schema holds only what the program makes (tables and their
// indexes): a trigger or a view in it is fatal before anything is read or written.
Database OpenDatabase(const QString& path);
}

// An order of a record set's rows by one field, over the query's own: rows that compare equal
// keep the query's order, and NULLs come first, as SQLite puts them.
struct FieldOrder {
    QString field;
    std::function<bool(const QString&, const QString&)> before;
};

namespace Dao {
// The open connection's SQLite handle, or null when the driver gives none.
sqlite3* handleOf(const QSqlDatabase& db);
// One named Qt SQL connection; a Database and the record sets opened on it share it, so it
// is removed only when the last of them has gone.
class Connection;
}

class Database {
public:
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Only a dynaset over "SELECT * FROM <table> ..." is supported; it stands on the first row.
    // Without an order given, the rows come in the query's order.
    Recordset OpenRecordset(const QString& sql, int type, const FieldOrder& order = {});

    // The open connection and its file, for the tables that the program keeps beside the
    // score table; any query on it goes out of scope before the Database does.
    QSqlDatabase connectionHandle() const;
    QString path() const;
    // Before a change: a file that cannot be written throws a StoreError naming the operation.
    // Reads never ask, since asking waits for the write lock.
    void checkWritable(const QString& operation) const;
    // The program's own change of a table's statement in the schema, which SQLite's defensive
    // mode refuses to any other statement: `change` runs with that mode off, and it is on again
    // afterwards, also when `change` throws.
    void changeSchema(const QString& operation, const std::function<void()>& change) const;

private:
    friend Database DBEngine::OpenDatabase(const QString& path);
    explicit Database(std::shared_ptr<Dao::Connection> connection);

    std::shared_ptr<Dao::Connection> connection;
};

class Field {
public:
    // The current row's value as text; a NULL, a missing field or no current row is fatal.
    QString Value() const;
    // Sets the field in the row begun by AddNew.
    void setValue(const QString& text);

private:
    friend class Recordset;
    Field(Recordset& owner, const QString& field)
        : set(&owner), name(field) {}

    Recordset* set;
    QString name;
};

class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    // Greater than 0 exactly when the set has a row that is not deleted.
    qint32 RecordCount() const;
    // A move on a set without rows leaves BOF and EOF true; moving on past the end keeps EOF.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    bool BOF() const { return bof; }
    // EOF of the design; the C library owns the name EOF.
    bool Eof() const { return eof; }

    Field Fields(const QString& name) { return Field(*this, name); }

    // Begins a new row; Update stores it in the table at once and adds it to the end of the set.
    void AddNew();
    void Update();
    // Deletes the current row from the table at once; the position stays until the next move.
    void Delete();

private:
    friend class Database;
    friend class Field;
    Recordset(std::shared_ptr<Dao::Connection> connection, QString table);

    struct Row {
        QList<QVariant> values; // one per column, in column order
        bool deleted = false;
    };

    qsizetype column(const QString& name) const;
    bool onRow() const;
    QString value(const QString& name) const;
    void setNewValue(const QString& name, const QString& text);
    [[noreturn]] void fail(const QString& operation, const QString& failure) const;
    // Fails if the file cannot be written or the table's tree is damaged; run once, before the
    // set first changes it.
    void checkTable(const QString& operation);
    // Whether a full scan of the table still finds a row with this key.
    bool stillStored(const QVariant& id) const;

    std::shared_ptr<Dao::Connection> connection;
    QString table;
    QStringList columns;
    QList<Row> rows;
    qsizetype live = 0;     // rows not deleted
    qsizetype position = 0; // the current row while neither BOF nor EOF
    bool bof = true;
    bool eof = true;
    bool adding = false;
    QStringList newNames; // the row begun by AddNew, in the order its fields were set
    QStringList newValues;
    bool tableChecked = false;
};
