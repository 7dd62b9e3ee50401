// SPDX-License-Identifier: GPL-3.0-or-later
#include "classdb/classdatabase.h"

#include "classdb/classschema.h"
#include "learn/gamefigures.h"
#include "learn/learncatalogue.h"
#include "store/storeerror.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <limits>

namespace {

// A PostgreSQL array of numbers in its text form, bound as one value and cast by the server.
template <typename List>
QString arrayText(const List& values)
{
    QStringList items;
    for (const auto value : values)
        items.append(QString::number(value));
    return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Codes are typed by children from a sheet of paper: no letters that look alike.
QString newCode()
{
    static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString code;
    for (int n = 0; n < 12; ++n)
        code.append(alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size()))));
    return code;
}

QString newRolePrefix()
{
    return QStringLiteral("quillery_%1").arg(QRandomGenerator::system()->generate64() & 0xffffffffffffULL, 12, 16, QLatin1Char('0'));
}

// Only the role names and codes this code makes ever reach a statement's text.
const QRegularExpression ourRole(QStringLiteral("^quillery_[0-9a-f]{12}_(pupils|teachers)$"));
const QRegularExpression ourCode(QStringLiteral("^[A-Z2-9]{12}$"));
}

ClassDb::Connection::Connection(const ConnInfo::Keys& keys, const QString& operation_, const QString& password)
    : operation(operation_), server(ConnInfo::text(keys))
{
    static QAtomicInteger<int> made;
    name = QStringLiteral("quillery-class-%1").arg(made.fetchAndAddRelaxed(1));
    db = ConnInfo::connection(keys, name, password);
    if (!db.open()) {
        // No destructor runs after a throw from here: the connection is forgotten first.
        const QString failure = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        fail(failure);
    }
}

ClassDb::Connection::~Connection()
{
    if (inTransaction)
        db.rollback();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void ClassDb::Connection::fail(const QString& failure)
{
    // Given back first, so that the driver can still free its statements as the error passes.
    if (inTransaction)
        db.rollback();
    inTransaction = false;
    throw StoreError(operation, server, failure.trimmed());
}

QSqlQuery ClassDb::Connection::run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The driver prepares through PREPARE, which takes no CREATE or GRANT: a statement without
    // values runs as it is.
    if (values.isEmpty()) {
        if (!query.exec(sql))
            fail(query.lastError().text());
        return query;
    }
    if (!query.prepare(sql))
        fail(query.lastError().text());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(query.lastError().text());
    return query;
}

void ClassDb::Connection::transaction()
{
    // The driver sets no error when the connection was lost before the transaction.
    if (!db.transaction())
        fail(db.lastError().isValid() ? db.lastError().text() : QCoreApplication::translate("ClassDb", "The connection to the server was lost."));
    inTransaction = true;
}

void ClassDb::Connection::rollback()
{
    db.rollback();
    inTransaction = false;
}

void ClassDb::Connection::commit()
{
    if (!db.commit())
        fail(db.lastError().text());
    inTransaction = false;
}

QString ClassDb::nameRefusal(const QString& name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("ClassDb", "a name is blank");
    if (name.size() > longestName)
        return QCoreApplication::translate("ClassDb", "a name is longer than %n characters", nullptr, longestName);
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QCoreApplication::translate("ClassDb", "a name holds a control or format character");
    }
    if (name.contains(QLatin1Char('<')) || name.contains(QLatin1Char('>')) || name.contains(QLatin1Char('&')))
        return QCoreApplication::translate("ClassDb", "a name holds markup (<, > or &)");
    return {};
}

ClassDb::PupilList ClassDb::readPupils(const QByteArray& csv)
{
    PupilList list;
    QStringList problems;
    const QStringList lines = QString::fromUtf8(csv).split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().trimmed().remove(QLatin1Char('"')).compare(QLatin1String("name"), Qt::CaseInsensitive) != 0) {
        list.refusal = QCoreApplication::translate("ClassDb", "The pupils' file must begin with the line \"name\".");
        return list;
    }
    QSet<QString> seen;
    for (qsizetype n = 1; n < lines.size(); ++n) {
        QString name = lines.at(n);
        if (name.endsWith(QLatin1Char('\r')))
            name.chop(1);
        // The last line's end, not a row.
        if (n == lines.size() - 1 && name.isEmpty())
            break;
        name = name.trimmed();
        if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
            name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")).trimmed();
        QString refusal = nameRefusal(name);
        if (refusal.isEmpty() && seen.contains(name.toCaseFolded()))
            refusal = QCoreApplication::translate("ClassDb", "the name \"%1\" is there twice").arg(name);
        if (!refusal.isEmpty())
            problems.append(QCoreApplication::translate("ClassDb", "line %1: %2").arg(n + 1).arg(refusal));
        seen.insert(name.toCaseFolded());
        list.names.append(name);
    }
    if (!problems.isEmpty()) {
        list.names.clear();
        list.refusal = QCoreApplication::translate("ClassDb", "No pupil was added, because of these lines of the pupils' file:") + QLatin1Char('\n') + problems.join(QLatin1Char('\n'));
    }
    return list;
}

namespace {
// Brings the class tables to this build's version, inside the transaction of the caller.
void prepareTables(ClassDb::Connection& admin)
{
    admin.run(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('quillery classes'))"));
    QSqlQuery schema = admin.run(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = 'quillery'"));
    schema.next();
    if (schema.value(0).toInt() == 0) {
        admin.run(QStringLiteral("CREATE SCHEMA quillery"));
        for (const QString& statement : ClassSchema::versionOneTables())
            admin.run(statement);
        admin.run(QStringLiteral("GRANT SELECT ON quillery.version TO PUBLIC"));
        return;
    }
    QSqlQuery table = admin.run(QStringLiteral("SELECT to_regclass('quillery.version') IS NOT NULL"));
    table.next();
    if (!table.value(0).toBool())
        admin.fail(QCoreApplication::translate("ClassDb", "The class tables are damaged: their version is missing."));
    QSqlQuery version = admin.run(QStringLiteral("SELECT version FROM quillery.version"));
    QList<int> versions;
    while (version.next())
        versions.append(version.value(0).toInt());
    if (versions.size() != 1)
        admin.fail(QCoreApplication::translate("ClassDb", "The class tables are damaged: their version is not one number."));
    if (versions.first() > ClassDb::schemaVersion)
        admin.fail(QCoreApplication::translate("ClassDb", "The class tables have version %1, made by a later build of Quillery; this one knows version %2.")
                       .arg(versions.first())
                       .arg(ClassDb::schemaVersion));
    if (versions.first() < 1)
        admin.fail(QCoreApplication::translate("ClassDb", "The class tables are damaged: their version is %1.").arg(versions.first()));
    // Every pupil's copy reads the version before it joins or sends; tables made before it could
    // are given the right here.
    admin.run(QStringLiteral("GRANT SELECT ON quillery.version TO PUBLIC"));
}

QString identifier(ClassDb::Connection& connection, const QString& role)
{
    if (!ourRole.match(role).hasMatch())
        connection.fail(QCoreApplication::translate("ClassDb", "The class tables are damaged: a role of a class is named \"%1\".").arg(role));
    return connection.database().driver()->escapeIdentifier(role, QSqlDriver::TableName);
}

QString literal(ClassDb::Connection& connection, const QString& code)
{
    if (!ourCode.match(code).hasMatch())
        connection.fail(QCoreApplication::translate("ClassDb", "The class tables are damaged: a code is not one that Quillery makes."));
    QSqlField field(QStringLiteral("code"), QMetaType(QMetaType::QString));
    field.setValue(code);
    return connection.database().driver()->formatValue(field);
}

void makeRoles(ClassDb::Connection& admin, const QString& pupils, const QString& teachers, const QString& code)
{
    const QString pupilRole = identifier(admin, pupils);
    const QString teacherRole = identifier(admin, teachers);
    for (const QString& statement : {
             QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT PASSWORD %2").arg(pupilRole, literal(admin, code)),
             QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(teacherRole),
             QStringLiteral("GRANT USAGE ON SCHEMA quillery TO %1, %2").arg(pupilRole, teacherRole),
             QStringLiteral("GRANT SELECT ON quillery.classes, quillery.pupils TO %1, %2").arg(pupilRole, teacherRole),
             QStringLiteral("GRANT INSERT ON quillery.games TO %1").arg(pupilRole),
             QStringLiteral("GRANT SELECT ON quillery.games, quillery.class_codes TO %1").arg(teacherRole),
             QStringLiteral("GRANT %1 TO CURRENT_USER").arg(teacherRole)})
        admin.run(statement);
}
}

ClassDb::MadeClass ClassDb::createClass(Connection& admin, const QString& className, const QStringList& pupils)
{
    const QString refusal = nameRefusal(className);
    if (!refusal.isEmpty())
        admin.fail(QCoreApplication::translate("ClassDb", "The class's name is refused: %1.").arg(refusal));
    admin.transaction();
    prepareTables(admin);
    QSqlQuery existing = admin.run(
        QStringLiteral("SELECT c.id, c.pupil_role, k.code FROM quillery.classes c JOIN quillery.class_codes k ON k.class = c.id WHERE c.name = ?"),
        {className});
    qint64 id = 0;
    QString pupilRole;
    QString code;
    if (existing.next()) {
        id = existing.value(0).toLongLong();
        pupilRole = existing.value(1).toString();
        code = existing.value(2).toString();
    } else {
        const QString prefix = newRolePrefix();
        pupilRole = prefix + QStringLiteral("_pupils");
        code = newCode();
        QSqlQuery made = admin.run(QStringLiteral("INSERT INTO quillery.classes (name, pupil_role, teacher_role) VALUES (?, ?, ?) RETURNING id"),
                                   {className, pupilRole, QString(prefix + QStringLiteral("_teachers"))});
        made.next();
        id = made.value(0).toLongLong();
        admin.run(QStringLiteral("INSERT INTO quillery.class_codes (class, code) VALUES (?, ?)"), {id, code});
        makeRoles(admin, pupilRole, prefix + QStringLiteral("_teachers"), code);
    }
    MadeClass made;
    for (const QString& pupil : pupils) {
        QSqlQuery added = admin.run(QStringLiteral("INSERT INTO quillery.pupils (class, name) VALUES (?, ?) ON CONFLICT DO NOTHING"), {id, pupil});
        made.pupilsAdded += added.numRowsAffected();
    }
    admin.commit();

    ConnInfo::Keys address = *ConnInfo::parse(admin.server);
    address.insert(QStringLiteral("user"), pupilRole);
    made.address = ConnInfo::text(address);
    made.code = code;
    return made;
}

ClassDb::ClassView ClassDb::classView(Connection& pupil)
{
    ClassView view;
    QSqlQuery name = pupil.run(QStringLiteral("SELECT name FROM quillery.classes WHERE pupil_role = current_user"));
    if (!name.next())
        pupil.fail(QCoreApplication::translate("ClassDb", "This connection belongs to no class."));
    view.name = name.value(0).toString();
    QSqlQuery pupils = pupil.run(QStringLiteral("SELECT id, name FROM quillery.pupils ORDER BY name"));
    while (pupils.next())
        view.pupils.append({pupils.value(0).toLongLong(), pupils.value(1).toString()});
    return view;
}

QString ClassDb::tablesFault(Connection& pupil)
{
    // A server gone since the connection was made (as a crash leaves it) is no finding.
    if (!pupil.database().isOpen())
        pupil.fail(QCoreApplication::translate("ClassDb", "The connection to the server was lost."));
    // The version table is readable by every role; the columns are read from the catalogue,
    // which shows a pupils' role the tables it may only add to.
    QSqlQuery version(pupil.database());
    if (!version.exec(QStringLiteral("SELECT version FROM quillery.version"))) {
        // Told by their SQLSTATE: no right to read it, no such table; anything else is the
        // connection's failure, not the tables'.
        const QSqlError error = version.lastError();
        if (error.nativeErrorCode() == QLatin1String("42501"))
            return QCoreApplication::translate("ClassDb", "The class database was made by an earlier build of Quillery: "
                                                          "the teacher brings it up to date by running quillery --create-class again.");
        if (error.nativeErrorCode() == QLatin1String("42P01"))
            return QCoreApplication::translate("ClassDb", "The class database is damaged: its version cannot be read (%1).")
                .arg(error.databaseText().trimmed());
        pupil.fail(error.text());
    }
    QList<int> versions;
    while (version.next())
        versions.append(version.value(0).toInt());
    if (versions.size() != 1 || versions.first() < 1)
        return QCoreApplication::translate("ClassDb", "The class database is damaged: its version is not one number.");
    if (versions.first() > schemaVersion)
        return QCoreApplication::translate("ClassDb", "The class database has version %1, made by a later build of Quillery; this one knows "
                                                      "version %2. Install the later build on this computer.")
            .arg(versions.first())
            .arg(schemaVersion);
    const QList<std::pair<QString, QStringList>> used = {
        {QStringLiteral("quillery.classes"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("pupil_role")}},
        {QStringLiteral("quillery.pupils"), {QStringLiteral("id"), QStringLiteral("class"), QStringLiteral("name")}},
        {QStringLiteral("quillery.games"),
         {QStringLiteral("id"), QStringLiteral("pupil"), QStringLiteral("finished"), QStringLiteral("seconds"), QStringLiteral("kind"),
          QStringLiteral("bible"), QStringLiteral("first_book"), QStringLiteral("last_book"), QStringLiteral("click_seconds"),
          QStringLiteral("due"), QStringLiteral("clicked"), QStringLiteral("missed")}}};
    for (const auto& [table, columns] : used) {
        QSqlQuery found = pupil.run(QStringLiteral("SELECT to_regclass(?) IS NOT NULL, (SELECT count(*) FROM pg_attribute WHERE attrelid = "
                                                   "to_regclass(?) AND NOT attisdropped AND attname = ANY(?::name[]))"),
                                    {table, table, QString(QLatin1Char('{') + columns.join(QLatin1Char(',')) + QLatin1Char('}'))});
        found.next();
        if (!found.value(0).toBool())
            //: %1 is a table of the class database, as quillery.games.
            return QCoreApplication::translate("ClassDb", "The class database is damaged: the table %1 is missing.").arg(table);
        if (found.value(1).toInt() != columns.size())
            return QCoreApplication::translate("ClassDb", "The class database is damaged: the table %1 lacks columns that Quillery needs.").arg(table);
    }
    return {};
}

namespace {
// A statement the server refused for what it was given (a value out of a check, a rule of its
// own, no right to add it), rather than because the connection failed.
bool refusedByServer(const QSqlError& error)
{
    const QString state = error.nativeErrorCode();
    return state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23")) || state == QLatin1String("42501")
           || state.startsWith(QLatin1String("P0"));
}

// Adds the games in the connection's transaction: none refused, or the error of the first, the
// transaction then given back.
std::optional<QSqlError> insertGames(ClassDb::Connection& pupil, const QList<ClassDb::SentGame>& games)
{
    QSqlQuery insert(pupil.database());
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO quillery.games (id, pupil, finished, seconds, kind, bible, first_book, last_book, "
            "click_seconds, due, clicked, missed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?::real[], ?::smallint[], ?::smallint[], ?::smallint[]) "
            "ON CONFLICT DO NOTHING")))
        pupil.fail(insert.lastError().text());
    for (const ClassDb::SentGame& game : games) {
        QList<float> seconds;
        QList<int> due;
        QList<int> clicked;
        QList<int> missed;
        for (const Click& click : game.clicks) {
            seconds.append(click.seconds);
            due.append(click.due);
            clicked.append(click.clicked);
            if (click.due != click.clicked)
                missed.append(click.due);
        }
        for (const QVariant& value : QVariantList{game.id.toString(QUuid::WithoutBraces), game.pupil, game.finished.toUTC(),
                                                  double(game.seconds), int(game.kind), int(game.bible), game.range.first,
                                                  game.range.last, arrayText(seconds), arrayText(due), arrayText(clicked),
                                                  arrayText(missed)})
            insert.addBindValue(value);
        if (!insert.exec()) {
            // Given back while the statement lives, so that the driver can free it.
            const QSqlError error = insert.lastError();
            pupil.rollback();
            return error;
        }
    }
    return std::nullopt;
}
}

QList<ClassDb::Refused> ClassDb::send(Connection& pupil, const QList<SentGame>& games)
{
    if (const QString fault = tablesFault(pupil); !fault.isEmpty())
        pupil.fail(fault);
    pupil.transaction();
    const std::optional<QSqlError> failed = insertGames(pupil, games);
    if (!failed) {
        pupil.commit();
        return {};
    }
    if (!refusedByServer(*failed))
        pupil.fail(failed->text());
    // One game the server will never take must not hold the others: each is tried alone, and
    // those it refuses are named.
    QList<Refused> refused;
    for (const SentGame& game : games) {
        pupil.transaction();
        if (const std::optional<QSqlError> error = insertGames(pupil, {game})) {
            if (!refusedByServer(*error))
                pupil.fail(error->text());
            refused.append({game.id, error->databaseText().trimmed()});
            continue;
        }
        pupil.commit();
    }
    return refused;
}

QList<ClassDb::PupilFigures> ClassDb::classFigures(Connection& teacher, const QDate& weekStart)
{
    const QDateTime since = weekStart.startOfDay().toUTC();
    QSqlQuery rows = teacher.run(QStringLiteral(
                                     "SELECT p.id, c.name, p.name, "
                                     "count(g.id) FILTER (WHERE g.kind = 0 AND g.finished >= ?), count(g.id) FILTER (WHERE g.kind <> 0 AND g.finished >= ?), "
                                     "count(g.id) FILTER (WHERE g.kind = 0), count(g.id) FILTER (WHERE g.kind <> 0), "
                                     "min(g.seconds) FILTER (WHERE g.kind = 0), max(g.finished), (array_agg(g.bible ORDER BY g.finished DESC))[1] "
                                     "FROM quillery.pupils p JOIN quillery.classes c ON c.id = p.class LEFT JOIN quillery.games g ON g.pupil = p.id "
                                     "WHERE pg_has_role(c.teacher_role, 'MEMBER') GROUP BY p.id, c.name, p.name ORDER BY c.name, p.name"),
                                 {since, since});
    QList<PupilFigures> figures;
    QHash<qint64, qsizetype> rowOf;
    while (rows.next()) {
        PupilFigures row;
        row.pupil = rows.value(0).toLongLong();
        row.className = rows.value(1).toString();
        row.name = rows.value(2).toString();
        row.gamesThisWeek = rows.value(3).toInt();
        row.drillsThisWeek = rows.value(4).toInt();
        row.games = rows.value(5).toInt();
        row.drills = rows.value(6).toInt();
        row.bestSeconds = rows.value(7).toFloat();
        if (!rows.value(8).isNull()) {
            row.lastPlayed = rows.value(8).toDateTime().toLocalTime().date();
            row.lastBible = Bible(rows.value(9).toInt());
        }
        rowOf.insert(row.pupil, figures.size());
        figures.append(row);
    }
    if (rows.lastError().isValid())
        teacher.fail(rows.lastError().text());
    QSqlQuery missed = teacher.run(QStringLiteral(
        "SELECT pupil, bible, book FROM ("
        "SELECT g.pupil, g.bible, m.book, row_number() OVER (PARTITION BY g.pupil ORDER BY count(*) DESC, g.bible, m.book) AS r "
        "FROM quillery.games g CROSS JOIN LATERAL unnest(g.missed) AS m(book) GROUP BY g.pupil, g.bible, m.book) AS counted "
        "WHERE r <= 3 ORDER BY pupil, r"));
    while (missed.next()) {
        const auto row = rowOf.constFind(missed.value(0).toLongLong());
        if (row != rowOf.constEnd())
            figures[*row].mostMissed.append({Bible(missed.value(1).toInt()), missed.value(2).toInt()});
    }
    if (missed.lastError().isValid())
        teacher.fail(missed.lastError().text());
    return figures;
}

QHash<qint64, QList<ClassDb::PupilGame>> ClassDb::pupilGames(Connection& teacher, std::optional<qint64> pupil)
{
    // The clicks come as three lists of numbers in their text form, which a float4 keeps exactly.
    QSqlQuery rows = teacher.run(QStringLiteral("SELECT pupil, finished, seconds, kind, bible, first_book, last_book, "
                                                "array_to_string(click_seconds, ','), array_to_string(due, ','), array_to_string(clicked, ',') "
                                                "FROM quillery.games WHERE pupil = coalesce(?, pupil) ORDER BY pupil, finished, id"),
                                 {pupil ? QVariant(*pupil) : QVariant(QMetaType(QMetaType::LongLong))});
    QHash<qint64, QList<PupilGame>> games;
    // The numbers of a list as views into its text: a school's games are millions of them.
    const auto numbers = [](const QString& text) {
        QList<QStringView> parts;
        for (const QStringView part : QStringView(text).tokenize(u',', Qt::SkipEmptyParts))
            parts.append(part);
        return parts;
    };
    while (rows.next()) {
        QList<PupilGame>& ofPupil = games[rows.value(0).toLongLong()];
        PupilGame game;
        History::GameSummary& summary = game.played.summary;
        summary.id = ofPupil.size() + 1;
        summary.finished = History::finishText(rows.value(1).toDateTime().toLocalTime());
        summary.seconds = rows.value(2).toFloat();
        summary.kind = History::Kind(rows.value(3).toInt());
        const int bible = rows.value(4).toInt();
        summary.range = {rows.value(5).toInt(), rows.value(6).toInt()};
        const QString lists[] = {rows.value(7).toString(), rows.value(8).toString(), rows.value(9).toString()};
        const QList<QStringView> seconds = numbers(lists[0]);
        const QList<QStringView> due = numbers(lists[1]);
        const QList<QStringView> clicked = numbers(lists[2]);
        // The table's checks keep the Bible and the books within bounds; a value outside them is
        // damage, read no further.
        QString fault;
        if (bible < int(Bible::Protestant) || bible > int(Bible::Orthodox) || seconds.size() != due.size() || due.size() != clicked.size())
            fault = QCoreApplication::translate("ClassDb", "its clicks are not a game's.");
        const auto book = [](QStringView text) {
            const int number = text.toInt();
            return qint8(number >= 0 && number <= std::numeric_limits<qint8>::max() ? number : -1);
        };
        game.played.clicks.reserve(due.size());
        for (qsizetype n = 0; fault.isEmpty() && n < due.size(); ++n) {
            game.played.clicks.append({seconds.at(n).toFloat(), book(due.at(n)), book(clicked.at(n))});
            summary.wrongClicks += due.at(n) != clicked.at(n);
        }
        if (fault.isEmpty()) {
            game.bible = Bible(bible);
            const Catalogue& catalogue = Learn::catalogue(game.bible);
            fault = summary.range.last < catalogue.count() ? GameFigures::fault(game.played.clicks, summary.range, catalogue)
                                                           : QCoreApplication::translate("ClassDb", "its books are not of its Bible.");
        }
        if (!fault.isEmpty())
            //: %1 is a pupil's game's finish, %2 what is wrong with it.
            teacher.fail(QCoreApplication::translate("ClassDb", "The class database is damaged: the game finished at %1: %2").arg(summary.finished, fault));
        ofPupil.append(game);
    }
    if (rows.lastError().isValid())
        teacher.fail(rows.lastError().text());
    return games;
}
