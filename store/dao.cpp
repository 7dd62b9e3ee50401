// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/dao.h"

#include "store/storeerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

namespace {
QString openingFile()
{
    return QCoreApplication::translate("Dao", "Opening the score file");
}
QString openingTable()
{
    return QCoreApplication::translate("Dao", "Opening the score table");
}
QString reading()
{
    return QCoreApplication::translate("Dao", "Reading the score table");
}
QString storing()
{
    return QCoreApplication::translate("Dao", "Storing a score");
}
QString deleting()
{
    return QCoreApplication::translate("Dao", "Deleting a score");
}
const QString keyField = QStringLiteral("ID");

// The words that open a statement, in lower case, past white space and comments as SQLite's
// own reader passes them; the first word that is not a plain keyword ends them.
QStringList leadingWords(QStringView sql, qsizetype count)
{
    const auto isSpace = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; };
    const auto isWordChar = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    };
    QStringList words;
    qsizetype i = 0;
    while (words.size() < count && i < sql.size()) {
        if (isSpace(sql[i])) {
            ++i;
        } else if (sql.mid(i, 2) == u"--") {
            i = sql.indexOf(u'\n', i);
            if (i < 0)
                break;
        } else if (sql.mid(i, 2) == u"/*") {
            i = sql.indexOf(u"*/", i + 2);
            if (i < 0)
                break;
            i += 2;
        } else if (isWordChar(sql[i]) && !sql[i].isDigit()) {
            const qsizetype start = i;
            while (i < sql.size() && isWordChar(sql[i]))
                ++i;
            words.append(sql.mid(start, i - start).toString().toLower());
        } else {
            break;
        }
    }
    return words;
}

// Why a schema row is not one the program makes, or nothing when it is: a table or an index.
// SQLite builds the object that the row's text creates, whatever its type column says, and
// reads the text only up to a NUL; a row without text is the index of a key.
QString foreignObject(const QString& name, const QString& sql)
{
    const QString text = sql.left(sql.indexOf(QChar(0)));
    if (text.isEmpty())
        return {};
    const QStringList words = leadingWords(text, 3);
    if (words.value(0) == QLatin1String("create")) {
        const QString kind = words.value(1);
        if (kind == QLatin1String("table") || kind == QLatin1String("index")
            || (kind == QLatin1String("unique") && words.value(2) == QLatin1String("index")))
            return {};
        if (!kind.isEmpty()) {
            const bool twoWords = kind == QLatin1String("virtual") || kind == QLatin1String("temp")
                                  || kind == QLatin1String("temporary") || kind == QLatin1String("unique");
            return QCoreApplication::translate("Dao", "The score file is damaged: it holds the %1 %2, which the program never makes.")
                .arg(twoWords ? kind + QLatin1Char(' ') + words.value(2) : kind, name);
        }
    }
    return QCoreApplication::translate("Dao", "The score file is damaged: its schema entry %1 is not a table or an index.").arg(name);
}

// SQLite's own busy wait sleeps ever longer between its tries, 100 ms from the first quarter
// second on. A copy that writes one short transaction after another gives the file back for
// only microseconds between them, so those tries can all miss and the waiting copy fails
// though no write took long. A try every millisecond takes the file in one of those gaps.
// The wait ends after 5 s of sleeps, counted as SQLite counts them, so that slow wake-ups on
// a loaded machine lengthen it rather than cut it short.
int tryAgainSoon(void*, int triesSoFar)
{
    constexpr int busyWaitMs = 5000;
    if (triesSoFar >= busyWaitMs)
        return 0;
    sqlite3_sleep(1);
    return 1;
}

const QString defensiveRefused = QStringLiteral("SQLite's defensive mode could not be set.");

bool setDefensive(sqlite3* connection, int on)
{
    int now = -1;
    return connection && sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, on, &now) == SQLITE_OK && now == on;
}

// SQLite's guards for a file from outside: no function of the file's schema runs unless it is
// harmless, and no statement can write the schema or other inner pages by hand.
QString guardAgainstTheFile(QSqlDatabase& db, sqlite3* connection)
{
    if (!setDefensive(connection, 1))
        return defensiveRefused;
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA trusted_schema = OFF")))
        return pragma.lastError().text();
    return {};
}

// The first schema row that the program would not have made, in words; nothing when all are its own.
QString checkSchema(QSqlDatabase& db)
{
    QSqlQuery schema(db);
    schema.setForwardOnly(true);
    if (!schema.exec(QStringLiteral("SELECT name, CAST(sql AS TEXT) FROM main.sqlite_schema")))
        return schema.lastError().text();
    while (schema.next()) {
        if (QString foreign = foreignObject(schema.value(0).toString(), schema.value(1).toString()); !foreign.isEmpty())
            return foreign;
    }
    if (schema.lastError().type() != QSqlError::NoError)
        return schema.lastError().text();
    return {};
}

// A bound null QString becomes a database NULL, which no reader could turn back into text.
QString notNull(const QString& text)
{
    return text.isNull() ? QString(0, QChar()) : text;
}
}

sqlite3* Dao::handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

class Dao::Connection {
public:
    explicit Connection(const QString& file)
        : path(file), name(QStringLiteral("quillery-scores-%1").arg(++counter))
    {
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection()
    {
        // Every query and every copy of the handle is gone by now, so Qt has nothing to warn about.
        database().close();
        QSqlDatabase::removeDatabase(name);
    }

    QSqlDatabase database() const { return QSqlDatabase::database(name, false); }

    const QString path;
    const QString name;

private:
    static inline std::atomic<quint64> counter = 0;
};

Database DBEngine::OpenDatabase(const QString& path)
{
    auto connection = std::make_shared<Dao::Connection>(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name);
    if (!db.isValid())
        throw StoreError(openingFile(), path, QCoreApplication::translate("Dao", "Qt SQL has no SQLite driver (QSQLITE)."));
    // mode=rw: a missing file fails instead of being created.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                       + QStringLiteral("?mode=rw"));
    if (!db.open())
        throw StoreError(openingFile(), path, db.lastError().text());
    sqlite3* handle = Dao::handleOf(db);
    if (!handle)
        throw StoreError(openingFile(), path, QCoreApplication::translate("Dao", "The SQLite driver gives no connection handle."));
    // Set before the first statement, which reads the schema: a second copy of the program
    // waits for the first one's write instead of failing.
    if (sqlite3_busy_handler(handle, &tryAgainSoon, nullptr) != SQLITE_OK)
        throw StoreError(openingFile(), path, QString::fromUtf8(sqlite3_errmsg(handle)));
    // Checked before the first change, so that nothing in the file runs on the program's behalf.
    if (const QString failure = guardAgainstTheFile(db, handle); !failure.isEmpty())
        throw StoreError(openingFile(), path, failure);
    if (const QString failure = checkSchema(db); !failure.isEmpty())
        throw StoreError(openingFile(), path, failure);
    return Database(std::move(connection));
}

namespace {
// Why the file cannot be written, or nothing. SQLite quietly opens a write-protected file for
// reading only; a write statement that changes nothing (no auto-vacuum), rolled back at once,
// fails there. It waits for the write lock, so only a change asks it, never a read.
QString writeRefused(const QSqlDatabase& db, const QString& path)
{
    QString failure;
    {
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            failure = probe.lastError().text();
        } else {
            if (!probe.exec(QStringLiteral("PRAGMA main.incremental_vacuum(1)")))
                failure = probe.lastError().text();
            // Given back before any message box, so that no lock is held while it waits.
            if (!probe.exec(QStringLiteral("ROLLBACK")) && failure.isEmpty())
                failure = probe.lastError().text();
        }
    }
    // Root may write a write-protected file, so only a real refusal is read-only.
    if (!failure.isEmpty() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        failure = QCoreApplication::translate("Dao", "The score file is read-only.");
    return failure;
}
}

void Database::checkWritable(const QString& operation) const
{
    if (const QString failure = writeRefused(connectionHandle(), path()); !failure.isEmpty())
        throw StoreError(operation, path(), failure);
}

void Database::changeSchema(const QString& operation, const std::function<void()>& change) const
{
    sqlite3* handle = Dao::handleOf(connectionHandle());
    if (!setDefensive(handle, 0))
        throw StoreError(operation, path(), defensiveRefused);
    struct Defended {
        sqlite3* handle;
        ~Defended() { setDefensive(handle, 1); }
    } defended{handle};
    change();
    if (!setDefensive(handle, 1))
        throw StoreError(operation, path(), defensiveRefused);
}

Database::Database(std::shared_ptr<Dao::Connection> c)
    : connection(std::move(c)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

QSqlDatabase Database::connectionHandle() const
{
    return connection ? connection->database() : QSqlDatabase();
}

QString Database::path() const
{
    return connection ? connection->path : QString();
}

Recordset Database::OpenRecordset(const QString& sql, int type, const FieldOrder& order)
{
    if (!connection)
        throw StoreError(openingTable(), QString(), QCoreApplication::translate("Dao", "No database is open."));
    const QString& path = connection->path;
    if (type != dbOpenDynaset)
        throw StoreError(openingTable(), path, QCoreApplication::translate("Dao", "Record set type %1 is not supported.").arg(type));
    // Additions and deletions go to the one table the query reads.
    static const QRegularExpression selectAll(
        QStringLiteral(R"(^\s*SELECT\s+\*\s+FROM\s+([A-Za-z_][A-Za-z0-9_]*)(\s|;|$))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = selectAll.match(sql);
    if (!match.hasMatch())
        throw StoreError(openingTable(), path, QCoreApplication::translate("Dao", "Not a query of all fields of one table: %1").arg(sql));

    Recordset set(connection, match.captured(1));
    QSqlQuery query(connection->database());
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw StoreError(openingTable(), path, query.lastError().text());
    const QSqlRecord record = query.record();
    const int count = record.count();
    for (int i = 0; i < count; ++i)
        set.columns.append(record.fieldName(i));
    // The whole set is read now: the positions and deletions below need no open statement.
    while (query.next()) {
        Recordset::Row row;
        row.values.reserve(count);
        for (int i = 0; i < count; ++i)
            row.values.append(query.value(i));
        set.rows.append(std::move(row));
    }
    if (query.lastError().type() != QSqlError::NoError)
        throw StoreError(openingTable(), path, query.lastError().text());
    if (order.before) {
        const qsizetype c = set.column(order.field);
        if (c < 0)
            throw StoreError(openingTable(), path, QCoreApplication::translate("Dao", "The table has no field %1.").arg(order.field));
        std::stable_sort(set.rows.begin(), set.rows.end(), [&](const Recordset::Row& a, const Recordset::Row& b) {
            const QVariant& x = a.values.at(c);
            const QVariant& y = b.values.at(c);
            if (x.isNull() || y.isNull())
                return x.isNull() && !y.isNull();
            return order.before(x.toString(), y.toString());
        });
    }
    set.live = set.rows.size();
    set.MoveFirst();
    return set;
}

Recordset::Recordset(std::shared_ptr<Dao::Connection> c, QString t)
    : connection(std::move(c)), table(std::move(t)) {}
// A set that was moved from is empty, with BOF and EOF true.
Recordset::Recordset(Recordset&& other) noexcept
    : connection(std::move(other.connection)), table(std::exchange(other.table, {})),
      columns(std::exchange(other.columns, {})), rows(std::exchange(other.rows, {})),
      live(std::exchange(other.live, 0)), position(std::exchange(other.position, 0)),
      bof(std::exchange(other.bof, true)), eof(std::exchange(other.eof, true)),
      adding(std::exchange(other.adding, false)), newNames(std::exchange(other.newNames, {})),
      newValues(std::exchange(other.newValues, {})), tableChecked(std::exchange(other.tableChecked, false))
{
}

Recordset& Recordset::operator=(Recordset&& other) noexcept
{
    if (this != &other) {
        Recordset taken(std::move(other));
        std::swap(connection, taken.connection);
        std::swap(table, taken.table);
        std::swap(columns, taken.columns);
        std::swap(rows, taken.rows);
        std::swap(live, taken.live);
        std::swap(position, taken.position);
        std::swap(bof, taken.bof);
        std::swap(eof, taken.eof);
        std::swap(adding, taken.adding);
        std::swap(newNames, taken.newNames);
        std::swap(newValues, taken.newValues);
        std::swap(tableChecked, taken.tableChecked);
    }
    return *this;
}
Recordset::~Recordset() = default;

qint32 Recordset::RecordCount() const
{
    return static_cast<qint32>(std::min<qsizetype>(live, std::numeric_limits<qint32>::max()));
}

void Recordset::MoveFirst()
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).deleted) {
            position = i;
            bof = eof = false;
            return;
        }
    }
    bof = eof = true;
}

void Recordset::MoveLast()
{
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (!rows.at(i).deleted) {
            position = i;
            bof = eof = false;
            return;
        }
    }
    bof = eof = true;
}

void Recordset::MoveNext()
{
    if (eof)
        return;
    for (qsizetype i = bof ? 0 : position + 1; i < rows.size(); ++i) {
        if (!rows.at(i).deleted) {
            position = i;
            bof = false;
            return;
        }
    }
    eof = true;
    bof = live == 0;
}

qsizetype Recordset::column(const QString& name) const
{
    // Field names are matched as SQLite matches column names: without regard to case.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool Recordset::onRow() const
{
    return !bof && !eof && !rows.at(position).deleted;
}

void Recordset::fail(const QString& operation, const QString& failure) const
{
    throw StoreError(operation, connection ? connection->path : QString(), failure);
}

QString Recordset::value(const QString& name) const
{
    const qsizetype c = column(name);
    if (c < 0)
        fail(reading(), QCoreApplication::translate("Dao", "The table has no field %1.").arg(name));
    if (adding) {
        const qsizetype n = newNames.indexOf(columns.at(c));
        if (n < 0)
            fail(reading(), QCoreApplication::translate("Dao", "The field %1 of the new row holds no value.").arg(name));
        return newValues.at(n);
    }
    if (!onRow())
        fail(reading(), QCoreApplication::translate("Dao", "There is no current row to read the field %1 from.").arg(name));
    const QVariant& stored = rows.at(position).values.at(c);
    if (stored.isNull())
        fail(reading(), QCoreApplication::translate("Dao", "The field %1 of the current row holds no value (NULL).").arg(name));
    return stored.toString();
}

void Recordset::setNewValue(const QString& name, const QString& text)
{
    const qsizetype c = column(name);
    if (c < 0)
        fail(storing(), QCoreApplication::translate("Dao", "The table has no field %1.").arg(name));
    if (!adding)
        fail(storing(), QCoreApplication::translate("Dao", "The field %1 was set without a new row being begun.").arg(name));
    const qsizetype n = newNames.indexOf(columns.at(c));
    if (n >= 0) {
        newValues[n] = notNull(text);
    } else {
        newNames.append(columns.at(c));
        newValues.append(notNull(text));
    }
}

void Recordset::AddNew()
{
    adding = true;
    newNames.clear();
    newValues.clear();
}

void Recordset::Update()
{
    if (!adding)
        fail(storing(), QCoreApplication::translate("Dao", "No new row was begun."));
    checkTable(storing());
    QSqlDatabase db = connection->database();
    const QSqlDriver* driver = db.driver();
    QStringList quotedNames;
    for (const QString& name : std::as_const(newNames))
        quotedNames.append(driver->escapeIdentifier(name, QSqlDriver::FieldName));
    const QString into = driver->escapeIdentifier(table, QSqlDriver::TableName);
    const QString sql = newNames.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(into)
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(into, quotedNames.join(QLatin1String(", ")),
                                       QStringList(newNames.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    QVariant id;
    {
        QSqlQuery insert(db);
        if (!insert.prepare(sql))
            fail(storing(), insert.lastError().text());
        for (const QString& text : std::as_const(newValues))
            insert.addBindValue(text);
        if (!insert.exec())
            fail(storing(), insert.lastError().text());
        id = insert.lastInsertId();
    }
    // Like a dynaset, the set shows the added row at its end; fields that were not set read as NULL.
    Row row;
    row.values.resize(columns.size());
    for (qsizetype n = 0; n < newNames.size(); ++n)
        row.values[column(newNames.at(n))] = newValues.at(n);
    if (const qsizetype key = column(keyField); key >= 0 && row.values.at(key).isNull())
        row.values[key] = id;
    rows.append(std::move(row));
    ++live;
    adding = false;
    newNames.clear();
    newValues.clear();
}

void Recordset::Delete()
{
    if (!onRow())
        fail(deleting(), QCoreApplication::translate("Dao", "There is no current row to delete."));
    const qsizetype key = column(keyField);
    if (key < 0)
        fail(deleting(), QCoreApplication::translate("Dao", "The table has no field %1 to find the row by.").arg(keyField));
    const QVariant id = rows.at(position).values.at(key);
    if (id.isNull())
        fail(deleting(), QCoreApplication::translate("Dao", "The field %1 of the current row holds no value (NULL).").arg(keyField));
    checkTable(deleting());
    {
        QSqlDatabase db = connection->database();
        const QSqlDriver* driver = db.driver();
        QSqlQuery remove(db);
        if (!remove.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                .arg(driver->escapeIdentifier(table, QSqlDriver::TableName),
                                     driver->escapeIdentifier(columns.at(key), QSqlDriver::FieldName))))
            fail(deleting(), remove.lastError().text());
        remove.addBindValue(id);
        if (!remove.exec())
            fail(deleting(), remove.lastError().text());
        // Nothing removed is right when the row is gone already (another copy of the program,
        // or a key that two rows share); not when the key failed to match a row that is there.
        if (remove.numRowsAffected() == 0 && stillStored(id))
            fail(deleting(), QCoreApplication::translate("Dao", "The row with %1 %2 could not be deleted: it is still in the table.")
                                 .arg(columns.at(key), id.toString()));
    }
    rows[position].deleted = true;
    --live;
}

void Recordset::checkTable(const QString& operation)
{
    // A damaged tree takes changes without an error and gets them wrong: a deletion can miss its
    // row or remove another one. An index that disagrees with its table does the same while every
    // tree is whole, which only the full check compares; it reads this table and its indexes
    // alone, so it is quick.
    if (tableChecked)
        return;
    QSqlDatabase db = connection->database();
    if (const QString failure = writeRefused(db, connection->path); !failure.isEmpty())
        fail(operation, failure);
    QSqlQuery check(db);
    check.setForwardOnly(true);
    if (!check.exec(QStringLiteral("PRAGMA main.integrity_check(%1)")
                        .arg(db.driver()->escapeIdentifier(table, QSqlDriver::TableName))))
        fail(operation, check.lastError().text());
    QStringList findings;
    while (check.next()) {
        // SQLite heads its findings with the schema they are in; the file is named already.
        const QString finding = check.value(0).toString();
        if (!finding.startsWith(QLatin1String("*** in database ")))
            findings.append(finding);
    }
    if (check.lastError().type() != QSqlError::NoError)
        fail(operation, check.lastError().text());
    if (findings != QStringList{QStringLiteral("ok")})
        fail(operation, QCoreApplication::translate("Dao", "The score file is damaged: %1").arg(findings.join(QLatin1Char('\n'))));
    tableChecked = true;
}

bool Recordset::stillStored(const QVariant& id) const
{
    // Compared here, not in SQL: a key that is not valid text reads back as other text than it
    // was stored as, so the lookup by key missed it.
    QSqlDatabase db = connection->database();
    const QSqlDriver* driver = db.driver();
    QSqlQuery scan(db);
    scan.setForwardOnly(true);
    if (!scan.exec(QStringLiteral("SELECT %2 FROM %1 NOT INDEXED")
                       .arg(driver->escapeIdentifier(table, QSqlDriver::TableName),
                            driver->escapeIdentifier(columns.at(column(keyField)), QSqlDriver::FieldName))))
        fail(deleting(), scan.lastError().text());
    while (scan.next()) {
        if (scan.value(0) == id)
            return true;
    }
    if (scan.lastError().type() != QSqlError::NoError)
        fail(deleting(), scan.lastError().text());
    return false;
}

QString Field::Value() const
{
    return set->value(name);
}

void Field::setValue(const QString& text)
{
    set->setNewValue(name, text);
}
