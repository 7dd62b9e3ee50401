// SPDX-License-Identifier: GPL-3.0-or-later
// The score file under stress: a child that is killed at random moments while it stores and
// deletes, and two children that write the same file at once. The children go through the
// score-table layer; the checks look at the file with a connection of the test's own.
// QUILLERY_LONG_TESTS=1 makes the kill test long.

#include "game/biblesetting.h"
#include "store/dao.h"
#include "store/scoretable.h"
#include "store/sqliteschema.h"
#include "tests/gamefixture.h"
#include "tests/historyshapes.h"
#include "tests/sideconnection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "store/sqlitehistory.h"
#include "learn/learncatalogue.h"
#include "learn/players.h"

#include <algorithm>
#include <memory>
#include <random>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {
// The games of a file with one player, of the designed 66.
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
using TestSupport::SideConnection;

// Copies of the stress child run side by side: each started with its arguments and ready before
// any begins, so that their writes overlap. A copy that fails or says anything on its error
// output fails the test.
struct Copies {
    QList<QByteArray> outputs; // what each wrote to its standard output
    qint64 writingMs = 0;      // from the start signal until the last had finished
};

void runAtOnce(const QList<QStringList>& arguments, Copies& run)
{
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QStringList& childArguments : arguments) {
        auto& child = children.emplace_back(std::make_unique<QProcess>());
        child->start(QStringLiteral(QUILLERY_STRESS_CHILD), childArguments);
        QVERIFY(child->waitForStarted());
    }
    for (auto& child : children) {
        QVERIFY(child->waitForReadyRead(10000));
        QCOMPARE(child->readLine(), QByteArray("READY\n"));
    }
    QElapsedTimer elapsed;
    elapsed.start();
    for (auto& child : children) {
        child->write("go\n");
        QVERIFY(child->waitForBytesWritten(10000));
    }
    for (auto& child : children) {
        QVERIFY(child->waitForFinished(120000));
        const QByteArray said = child->readAllStandardError();
        QVERIFY2(said.isEmpty(), said.constData());
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        run.outputs.append(child->readAllStandardOutput());
    }
    run.writingMs = elapsed.elapsed();
}

// Every row of a query as texts.
QList<QStringList> selectText(SideConnection& side, const QString& sql)
{
    QList<QStringList> rows;
    for (const QVariantList& row : side.select(sql)) {
        QStringList texts;
        for (const QVariant& value : row)
            texts.append(value.toString());
        rows.append(texts);
    }
    return rows;
}

bool makeScoreFile(const QString& path, const QList<QStringList>& rows, QString* error)
{
    SideConnection side(path);
    bool ok = side.error.isEmpty() && side.applySchema() && side.exec(QStringLiteral("BEGIN"));
    for (const QStringList& row : rows)
        ok = ok && side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)"), {row.at(0), row.at(1)});
    ok = ok && side.exec(QStringLiteral("COMMIT"));
    *error = side.error;
    return ok;
}

// What the children said: every row whose store began, and which stores and deletes returned.
struct Ledger {
    QHash<QString, QString> begun; // name -> score
    QSet<QString> stored;
    QSet<QString> deleting; // a delete that the kill cut short may or may not have happened
    QSet<QString> deleted;
};

// Reads a child's lines into the ledger; a line cut off by the kill was never said.
void record(Ledger& ledger, const QByteArray& output, int* midStore, int* midDelete)
{
    QString pendingStore;
    QString pendingDelete;
    const QList<QByteArray> lines = output.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i));
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (line.startsWith(QLatin1String("STORING "))) {
            ledger.begun.insert(rest.section(QLatin1Char('\t'), 0, 0), rest.section(QLatin1Char('\t'), 1));
            pendingStore = rest.section(QLatin1Char('\t'), 0, 0);
        } else if (line.startsWith(QLatin1String("STORED "))) {
            ledger.stored.insert(rest.section(QLatin1Char('\t'), 0, 0));
            pendingStore.clear();
        } else if (line.startsWith(QLatin1String("DELETING "))) {
            pendingDelete = rest;
            ledger.deleting.insert(rest);
        } else if (line.startsWith(QLatin1String("DELETED "))) {
            ledger.deleted.insert(rest);
            pendingDelete.clear();
        }
    }
    *midStore += pendingStore.isEmpty() ? 0 : 1;
    *midDelete += pendingDelete.isEmpty() ? 0 : 1;
}

// The rows as the game reads them: through the layer's query, in its order.
QList<QStringList> readThroughLayer(const QString& path)
{
    QList<QStringList> rows;
    Database db = DBEngine::OpenDatabase(path);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    while (!set.Eof()) {
        rows.append({set.Fields(QStringLiteral("Name")).Value(), set.Fields(QStringLiteral("score")).Value()});
        set.MoveNext();
    }
    return rows;
}

// Empty when the file is sound and holds exactly what the ledger allows.
QString checkFile(const QString& path, const Ledger& ledger, int* lost)
{
    static const QRegularExpression scoreForm(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    // The layer opens first, as the next start of the game would, and meets any hot journal.
    Database db = DBEngine::OpenDatabase(path);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);

    SideConnection side(path);
    const QList<QStringList> check = selectText(side, QStringLiteral("PRAGMA integrity_check"));
    if (!side.error.isEmpty())
        return side.error;
    if (check != QList<QStringList>{{QStringLiteral("ok")}})
        return QStringLiteral("integrity_check: %1").arg(check.isEmpty() ? QString() : check.first().join(QLatin1Char(' ')));
    const QList<QStringList> rows = selectText(side, QStringLiteral("SELECT Name, score, typeof(Name), typeof(score) FROM highscores"));
    if (!side.error.isEmpty())
        return side.error;
    QSet<QString> present;
    QStringList scores;
    for (const QStringList& row : rows) {
        const QString& name = row.at(0);
        if (row.at(2) != QLatin1String("text") || row.at(3) != QLatin1String("text"))
            return QStringLiteral("row %1 holds a %2 name and a %3 score").arg(name, row.at(2), row.at(3));
        if (!ledger.begun.contains(name))
            return QStringLiteral("row %1 was never stored").arg(name);
        if (row.at(1) != ledger.begun.value(name) || !scoreForm.match(row.at(1)).hasMatch())
            return QStringLiteral("row %1 holds the score %2 instead of %3").arg(name, row.at(1), ledger.begun.value(name));
        if (ledger.deleted.contains(name))
            return QStringLiteral("row %1 is back after its delete returned").arg(name);
        if (present.contains(name))
            return QStringLiteral("row %1 is there twice").arg(name);
        present.insert(name);
        scores.append(row.at(1));
    }
    for (const QString& name : ledger.stored) {
        if (!ledger.deleting.contains(name) && !present.contains(name))
            ++*lost;
    }
    if (*lost > 0)
        return QStringLiteral("%1 rows whose store returned are gone").arg(*lost);

    // The layer's set holds the same rows, in score order.
    QStringList walked;
    while (!set.Eof()) {
        walked.append(set.Fields(QStringLiteral("score")).Value());
        set.MoveNext();
    }
    std::sort(scores.begin(), scores.end());
    if (walked != scores)
        return QStringLiteral("the query gives %1 rows, not the %2 in the file in score order").arg(walked.size()).arg(scores.size());
    return {};
}

// What the children said of the games they stored: name -> clicks, and whose each game is;
// which players they began to remove, and which removes returned.
struct GameLedger {
    QHash<QString, int> begun;
    QHash<QString, qint64> playerOf;
    QHash<QString, int> bibleOf; // none: the 66's
    QSet<QString> stored;
    QSet<qint64> removing;
    QSet<qint64> removed;
    // Rounds of calls: each begun, of its player, after the game its child stored before it.
    QSet<QString> calling;
    QSet<QString> called;
    QHash<QString, qint64> playerOfRound;
    QHash<QString, QString> roundAfter;
};

int recordGames(GameLedger& ledger, const QByteArray& output)
{
    QString pending;
    QString lastGame;
    const QList<QByteArray> lines = output.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i));
        const QString name = line.section(QLatin1Char(' '), 1).section(QLatin1Char('\t'), 0, 0);
        if (line.startsWith(QLatin1String("STORING "))) {
            ledger.begun.insert(name, line.section(QLatin1Char('\t'), 1, 1).toInt());
            ledger.playerOf.insert(name, line.section(QLatin1Char('\t'), 2, 2).toLongLong());
            ledger.bibleOf.insert(name, line.section(QLatin1Char('\t'), 3, 3).toInt());
            pending = name;
            lastGame = name;
        } else if (line.startsWith(QLatin1String("STORED "))) {
            ledger.stored.insert(name);
            pending.clear();
        } else if (line.startsWith(QLatin1String("CALLING "))) {
            ledger.calling.insert(name);
            ledger.playerOfRound.insert(name, line.section(QLatin1Char('\t'), 1, 1).toLongLong());
            ledger.roundAfter.insert(name, lastGame);
            pending = name;
        } else if (line.startsWith(QLatin1String("CALLED "))) {
            ledger.called.insert(name);
            pending.clear();
        } else if (line.startsWith(QLatin1String("REMOVING "))) {
            ledger.removing.insert(name.toLongLong());
        } else if (line.startsWith(QLatin1String("REMOVED "))) {
            ledger.removed.insert(name.toLongLong());
        }
    }
    return pending.isEmpty() ? 0 : 1;
}

// Empty when the file is sound, its score rows are `scores`, and its games are whole and
// exactly those the ledger allows.
QString checkGames(const QString& path, const GameLedger& ledger, const QList<QStringList>& scores)
{
    // The program reads the history first, as its next start would, and meets any hot journal;
    // a damaged latest game would end the test here with the program's message.
    if (const std::optional<History::StoredGame> latest = History::latest(path, firstScope); latest && !ledger.begun.contains(latest->summary.finished))
        return QStringLiteral("the latest game %1 was never stored").arg(latest->summary.finished);
    SideConnection side(path);
    if (selectText(side, QStringLiteral("PRAGMA integrity_check")) != QList<QStringList>{{QStringLiteral("ok")}})
        return QStringLiteral("integrity_check failed %1").arg(side.error);
    if (selectText(side, QStringLiteral("SELECT Name, score FROM highscores ORDER BY ID")) != scores)
        return QStringLiteral("the score rows changed");
    // A kill before the first store returned may leave the file without the history's tables.
    if (selectText(side, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('games', 'clicks')"))
        != QList<QStringList>{{QStringLiteral("2")}})
        return ledger.stored.isEmpty() ? side.error : QStringLiteral("the history tables are gone");
    // A history is of one version, whole: the upgrade's tables come with the version, never apart.
    const bool versioned = selectText(side, QStringLiteral("PRAGMA user_version")) == QList<QStringList>{{QString::number(SqliteHistory::schemaVersion)}};
    const QString newTables = QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE name IN ('section_times', 'games_by_range', 'players', 'games_by_player', 'steps', "
        "'steps_through', 'call_rounds', 'call_answers', 'call_steps_through')");
    if (selectText(side, newTables) != QList<QStringList>{{versioned ? QStringLiteral("9") : QStringLiteral("0")}})
        return QStringLiteral("the history is half upgraded");
    const QString playerColumn = versioned ? QStringLiteral("player") : QString::number(History::firstPlayer);
    const QString bibleColumn = versioned ? QStringLiteral("bible") : QStringLiteral("0");
    // A removed player's games wait to be erased at the next start, out of every read.
    const QString liveGames = versioned ? QStringLiteral("(SELECT * FROM games WHERE player IN (SELECT id FROM players WHERE removed = 0)) AS games")
                                        : QStringLiteral("games");
    const QList<QStringList> games = selectText(side, QStringLiteral(
                                                          "SELECT finished, wrong_clicks, (SELECT count(*) FROM clicks WHERE game = games.id), last_book - first_book + 1, %1, %2, "
                                                          "kind, first_book, last_book FROM %3")
                                                          .arg(playerColumn, bibleColumn, liveGames));
    // A player whose remove began is gone with every game, or there with every game stored.
    QSet<qint64> players;
    if (versioned) {
        for (const QStringList& player : selectText(side, QStringLiteral("SELECT id FROM players WHERE removed = 0")))
            players.insert(player.at(0).toLongLong());
    } else {
        players.insert(History::firstPlayer);
    }
    for (qint64 gone : ledger.removed) {
        if (players.contains(gone))
            return QStringLiteral("player %1, whose remove returned, is there").arg(gone);
    }
    QSet<QString> present;
    for (const QStringList& game : games) {
        const QString& name = game.at(0);
        if (!ledger.begun.contains(name))
            return QStringLiteral("game %1 was never stored").arg(name);
        if (game.at(4).toLongLong() != ledger.playerOf.value(name, History::firstPlayer))
            return QStringLiteral("game %1 is player %2's, not player %3's").arg(name, game.at(4)).arg(ledger.playerOf.value(name, History::firstPlayer));
        if (!players.contains(game.at(4).toLongLong()))
            return QStringLiteral("game %1 belongs to player %2, who is gone").arg(name, game.at(4));
        // Under its own order: a whole game plays every book of it, a drill a section of it.
        if (game.at(5).toInt() != ledger.bibleOf.value(name))
            return QStringLiteral("game %1 is of Bible %2, not of Bible %3").arg(name, game.at(5)).arg(ledger.bibleOf.value(name));
        const Catalogue& catalogue = Learn::catalogue(Bible(game.at(5).toInt()));
        const Practice::Range range{game.at(7).toInt(), game.at(8).toInt()};
        if (game.at(6).toInt() == int(History::Kind::WholeGame) ? range != catalogue.whole()
                                                                : range != catalogue.ofSection(catalogue.section(range.first)))
            return QStringLiteral("game %1 plays books %2 to %3, no range of its order").arg(name, game.at(7), game.at(8));
        if (game.at(2).toInt() != ledger.begun.value(name) || game.at(2).toInt() != game.at(3).toInt() + game.at(1).toInt())
            return QStringLiteral("game %1 has %2 of its %3 clicks").arg(name, game.at(2)).arg(ledger.begun.value(name));
        if (present.contains(name))
            return QStringLiteral("game %1 is there twice").arg(name);
        present.insert(name);
    }
    if (selectText(side, QStringLiteral("SELECT count(*) FROM clicks WHERE game NOT IN (SELECT id FROM games)")) != QList<QStringList>{{QStringLiteral("0")}})
        return QStringLiteral("clicks without their game");
    const QString clickOrder = versioned ? QStringLiteral("n") : QStringLiteral("rowid");
    for (const QString& name : ledger.stored) {
        if (!present.contains(name) && players.contains(ledger.playerOf.value(name, History::firstPlayer)))
            return QStringLiteral("game %1, whose store returned, is gone").arg(name);
    }
    // Each player's schedule is what their stored games make of it, replayed in order: none
    // moved it without being stored, none was stored without moving it.
    QHash<qint64, QList<Click>> clicksOf;
    for (const QVariantList& row : side.select(QStringLiteral("SELECT game, seconds, due, clicked FROM clicks ORDER BY game, %1").arg(clickOrder)))
        clicksOf[row.at(0).toLongLong()].append({row.at(1).toFloat(), qint8(row.at(2).toInt()), qint8(row.at(3).toInt())});
    // A round of calls is there with every answer, or not at all, as is a game.
    struct Round {
        Calls::Form form;
        QDate date;
        QList<Calls::Result> table;
    };
    QHash<QString, QList<std::pair<QString, Round>>> roundsAfter;
    QSet<QString> roundsPresent;
    if (versioned) {
        for (const QVariantList& row : side.select(QStringLiteral("SELECT id, finished, player, form FROM call_rounds ORDER BY id"))) {
            const QString name = row.at(1).toString();
            if (!ledger.calling.contains(name))
                return QStringLiteral("round %1 was never stored").arg(name);
            if (row.at(2).toLongLong() != ledger.playerOfRound.value(name) || !players.contains(row.at(2).toLongLong()))
                return QStringLiteral("round %1 is player %2's, not player %3's").arg(name, row.at(2).toString()).arg(ledger.playerOfRound.value(name));
            if (roundsPresent.contains(name))
                return QStringLiteral("round %1 is there twice").arg(name);
            roundsPresent.insert(name);
            Round round{Calls::Form(row.at(3).toInt()), QDateTime::fromString(name, Qt::ISODate).date(), {}};
            for (const QVariantList& answer : side.select(QStringLiteral("SELECT book, seconds, is_right, wrong_clicks, timed_out FROM "
                                                                         "call_answers WHERE round = %1 ORDER BY n")
                                                              .arg(row.at(0).toLongLong())))
                round.table.append({answer.at(0).toInt(), answer.at(1).toFloat(), answer.at(2).toInt() == 1, answer.at(3).toInt(),
                                    answer.at(4).toInt() == 1});
            if (round.table.size() != Calls::callsPerRound)
                return QStringLiteral("round %1 has %2 of its %3 answers").arg(name).arg(round.table.size()).arg(Calls::callsPerRound);
            roundsAfter[ledger.roundAfter.value(name)].append({name, round});
        }
        for (const QString& name : ledger.called)
            if (!roundsPresent.contains(name))
                return QStringLiteral("round %1, whose store returned, is gone").arg(name);
    }
    // Each player has a schedule of each Bible, moved by that Bible's games only.
    using Owner = std::pair<qint64, int>;
    QHash<Owner, Schedule::Entries> replayed;
    // And so is the memory of each player's steps of each Bible.
    QHash<Owner, StepMemory::Steps> replayedSteps;
    for (const QVariantList& row : side.select(QStringLiteral("SELECT id, finished, first_book, last_book, %1, %2 FROM %3 ORDER BY id")
                                                   .arg(playerColumn, bibleColumn, liveGames))) {
        const Owner owner{row.at(4).toLongLong(), row.at(5).toInt()};
        const Practice::Range range{row.at(2).toInt(), row.at(3).toInt()};
        const QDate date = QDateTime::fromString(row.at(1).toString(), Qt::ISODate).date();
        const Catalogue& catalogue = Learn::catalogue(Bible(owner.second));
        replayed[owner] = Schedule::afterGame(replayed.value(owner), range, clicksOf.value(row.at(0).toLongLong()), date, catalogue);
        if (!replayedSteps.contains(owner))
            replayedSteps[owner] = StepMemory::fresh(catalogue.count());
        StepMemory::review(replayedSteps[owner], range, clicksOf.value(row.at(0).toLongLong()), date);
        // And by the answers of each round of calls after the game.
        for (const auto& [name, round] : roundsAfter.value(row.at(1).toString()))
            Calls::review(replayedSteps[owner], round.form, round.table, round.date);
    }
    QHash<Owner, Schedule::Entries> stored;
    for (const QVariantList& row : side.select(QStringLiteral("SELECT %1, %2, section, box, practised FROM schedule").arg(playerColumn, bibleColumn)))
        stored[{row.at(0).toLongLong(), row.at(1).toInt()}][row.at(2).toInt()] = Schedule::fromStored(row.at(3), row.at(4));
    QSet<Owner> owners(stored.keyBegin(), stored.keyEnd());
    owners.unite(QSet<Owner>(replayed.keyBegin(), replayed.keyEnd()));
    for (const Owner& owner : std::as_const(owners)) {
        if (!players.contains(owner.first))
            return QStringLiteral("a schedule of a player who is gone");
        if (stored.value(owner) != replayed.value(owner))
            return QStringLiteral("player %1's schedule of Bible %2 is not what their games make of it").arg(owner.first).arg(owner.second);
    }
    if (!versioned)
        return side.error;
    QHash<Owner, StepMemory::Steps> storedSteps;
    for (const QVariantList& row : side.select(QStringLiteral("SELECT player, bible, step, stability, difficulty, reviewed, lapsed, usual_seconds FROM steps"))) {
        const Owner owner{row.at(0).toLongLong(), row.at(1).toInt()};
        if (!storedSteps.contains(owner))
            storedSteps[owner] = StepMemory::fresh(Learn::catalogue(Bible(owner.second)).count());
        storedSteps[owner][row.at(2).toInt()] = {{row.at(3).toDouble(), row.at(4).toDouble()},
                                                 QDate::fromString(row.at(5).toString(), Qt::ISODate),
                                                 row.at(6).toInt() == 1,
                                                 row.at(7).toFloat()};
    }
    for (auto owner = replayedSteps.keyBegin(); owner != replayedSteps.keyEnd(); ++owner) {
        if (players.contains(owner->first) && storedSteps.value(*owner) != replayedSteps.value(*owner))
            return QStringLiteral("player %1's steps of Bible %2 are not what their games make of them").arg(owner->first).arg(owner->second);
    }
    return side.error;
}

// Adds the history as builds kept it before its version to a score file: whole games, one a
// day, each with a wrong click, and the schedule they made; the ledger learns them as stored.
void addUnversionedHistory(const QString& path, int games, GameLedger& ledger)
{
    SideConnection side(path);
    QVERIFY(side.exec(QStringLiteral("BEGIN")));
    for (const QString& table : HistoryShapes::tables(HistoryShapes::Shape::SevenColumnGames))
        QVERIFY2(side.exec(table), qPrintable(side.error));
    Schedule::Entries schedule{};
    const QList<Click> clicks = TestSupport::playedGame({{30, 31}});
    for (int g = 1; g <= games; ++g) {
        const QDateTime finished(QDate(2025, 1, 1).addDays(g), QTime(12, 0), Qt::UTC);
        const QString name = History::finishText(finished);
        for (const HistoryShapes::Statement& row :
             HistoryShapes::game(HistoryShapes::Shape::SevenColumnGames, g, name, double(clicks.last().seconds), clicks))
            QVERIFY2(side.exec(row.sql, row.values), qPrintable(side.error));
        schedule = Schedule::afterGame(schedule, Catalogue::designed().whole(), clicks, finished.date(), Catalogue::designed());
        ledger.begun.insert(name, int(clicks.size()));
        ledger.stored.insert(name);
    }
    for (int section = 0; section < Sections::count; ++section)
        QVERIFY2(side.exec(QStringLiteral("INSERT INTO schedule VALUES (?, ?, ?)"),
                           {section, schedule[section].box, schedule[section].practised.toString(Qt::ISODate)}),
                 qPrintable(side.error));
    QVERIFY(side.exec(QStringLiteral("COMMIT")));
}

// Runs the child with the arguments and kills it the delay after its first line, so that the
// kill falls in its work, not its start; *output is what it said on stdout.
void killDuringWork(const QStringList& arguments, useconds_t delay, QByteArray* output)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(QUILLERY_STRESS_CHILD), arguments);
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForReadyRead(10000), "the child said nothing");
    usleep(delay);
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(10000));
    const QByteArray said = child.readAllStandardError();
    QVERIFY2(said.isEmpty(), said.constData());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    *output = child.readAllStandardOutput();
}

// Runs the child until it says `word`, kills it there and returns how long that took from its
// first line. Kills drawn within a few times this land in the work however loaded the machine is;
// a fixed range of delays ended every child before its first remove on a busy machine.
qint64 microsecondsToWord(const QStringList& arguments, const QByteArray& word, QByteArray* output)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(QUILLERY_STRESS_CHILD), arguments);
    [&] { QVERIFY(child.waitForStarted()); }();
    if (QTest::currentTestFailed())
        return 0;
    QElapsedTimer elapsed;
    QByteArray said;
    const QByteArray line = QByteArrayLiteral("\n") + word + ' ';
    while (!said.contains(line)) {
        if (!child.waitForReadyRead(30000)) {
            child.kill();
            child.waitForFinished(10000);
            [&] { QFAIL(qPrintable(QStringLiteral("the child never said %1: %2").arg(QString::fromUtf8(word), QString::fromUtf8(child.readAllStandardError())))); }();
            return 0;
        }
        if (!elapsed.isValid())
            elapsed.start();
        said += child.readAllStandardOutput();
    }
    const qint64 micros = elapsed.nsecsElapsed() / 1000;
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished(10000);
    *output = said + child.readAllStandardOutput();
    return micros;
}

bool longTests()
{
    return qEnvironmentVariable("QUILLERY_LONG_TESTS") == QLatin1String("1");
}
}

class TestScoreStress : public QObject {
    Q_OBJECT

private slots:
    void init();
    void survivesKills_data();
    void survivesKills();
    void twoCopiesShareTheFile_data();
    void twoCopiesShareTheFile();
    void twoCopiesOfTwoOrders_data();
    void twoCopiesOfTwoOrders();
    void aWaitingCopyTakesAShortGap_data();
    void aWaitingCopyTakesAShortGap();
    void gamesSurviveKills_data();
    void gamesSurviveKills();
    void removingAPlayerSurvivesKills();
    void upgradeSurvivesKills();
    void twoCopiesFinishGamesAtOnce_data();
    void twoCopiesFinishGamesAtOnce();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString file;
};

void TestScoreStress::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    file = dir->filePath(QStringLiteral("highscores.mdb"));
}

void TestScoreStress::survivesKills_data()
{
    QTest::addColumn<int>("startRows");
    QTest::addColumn<unsigned>("seed");

    // A table of one page, and one of many pages where an insert splits pages of the tree.
    QTest::newRow("small table") << 0 << 20240611u;
    QTest::newRow("table over many pages") << 2000 << 19700101u;
}

void TestScoreStress::survivesKills()
{
    QFETCH(int, startRows);
    QFETCH(unsigned, seed);
    const int kills = longTests() ? 200 : 25;

    Ledger ledger;
    QList<QStringList> rows;
    for (int n = 0; n < startRows; ++n) {
        const QString name = QStringLiteral("start-%1").arg(n);
        const QString score = QStringLiteral("%1:%2:00").arg(n / 60 % 100, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
        rows.append({name, score});
        ledger.begun.insert(name, score);
        ledger.stored.insert(name);
    }
    QString error;
    QVERIFY2(makeScoreFile(file, rows, &error), qPrintable(error));

    std::mt19937 random(seed);
    int midStore = 0;
    int midDelete = 0;
    int hotJournals = 0;
    int lost = 0;
    qint64 storeUs = 0;
    for (int k = 0; k < kills; ++k) {
        QByteArray said;
        const QStringList arguments{QStringLiteral("churn"), file, QStringLiteral("k%1").arg(k), QString::number(random())};
        // The first child times a store; the others are killed within four of them.
        if (k == 0)
            storeUs = microsecondsToWord(arguments, QByteArrayLiteral("STORED"), &said);
        else
            killDuringWork(arguments, static_cast<useconds_t>(std::uniform_int_distribution<qint64>(0, 4 * storeUs)(random)), &said);
        if (QTest::currentTestFailed())
            return;
        record(ledger, said, &midStore, &midDelete);

        const QFileInfo journal(file + QStringLiteral("-journal"));
        hotJournals += journal.exists() && journal.size() > 0 ? 1 : 0;
        const QString fault = checkFile(file, ledger, &lost);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(k + 1).arg(fault)));
    }
    qInfo("%d kills survived: %d during a store, %d during a delete, %d left a hot journal; "
          "%lld stores and %lld deletes returned, %d rows lost",
          kills, midStore, midDelete, hotJournals, static_cast<long long>(ledger.stored.size() - startRows),
          static_cast<long long>(ledger.deleted.size()), lost);
    // Kills that all fell outside the writes would prove nothing.
    QVERIFY(midStore + midDelete > 0);
    QVERIFY(ledger.stored.size() > startRows);
}

void TestScoreStress::twoCopiesShareTheFile_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("rowsEach");

    QTest::newRow("a new set for every row") << QStringLiteral("reopen") << 500;
    QTest::newRow("one set for all rows") << QStringLiteral("single") << 500;
}

void TestScoreStress::twoCopiesShareTheFile()
{
    QFETCH(QString, mode);
    QFETCH(int, rowsEach);
    QString error;
    QVERIFY2(makeScoreFile(file, {}, &error), qPrintable(error));

    const QStringList tags{QStringLiteral("first"), QStringLiteral("second")};
    QList<QStringList> arguments;
    for (const QString& tag : tags)
        arguments.append({QStringLiteral("fill"), file, tag, QString::number(rowsEach), mode});
    Copies run;
    runAtOnce(arguments, run);
    if (QTest::currentTestFailed())
        return;

    QMultiHash<QString, QString> stored;
    QStringList scores;
    for (const QByteArray& output : std::as_const(run.outputs)) {
        for (const QByteArray& line : output.split('\n')) {
            if (line.startsWith("STORED ")) {
                const QString rest = QString::fromUtf8(line.mid(7));
                stored.insert(rest.section(QLatin1Char('\t'), 0, 0), rest.section(QLatin1Char('\t'), 1));
                scores.append(rest.section(QLatin1Char('\t'), 1));
            }
        }
    }
    const qint64 writing = run.writingMs;
    QCOMPARE(stored.size(), tags.size() * rowsEach);

    SideConnection side(file);
    QCOMPARE(selectText(side, QStringLiteral("PRAGMA integrity_check")), (QList<QStringList>{{QStringLiteral("ok")}}));
    const QList<QStringList> read = readThroughLayer(file);
    QCOMPARE(read.size(), stored.size());
    QStringList readScores;
    QSet<QString> names;
    for (const QStringList& row : read) {
        QVERIFY2(stored.contains(row.at(0), row.at(1)), qPrintable(row.join(QLatin1Char(' '))));
        QVERIFY2(!names.contains(row.at(0)), qPrintable(row.at(0)));
        names.insert(row.at(0));
        readScores.append(row.at(1));
    }
    std::sort(scores.begin(), scores.end());
    QCOMPARE(readScores, scores);

    // How often the writer changed, in the order the rows reached the file: SQLite's busy wait
    // polls, so a copy that writes without a pause can keep the other waiting to the end.
    int turns = 0;
    QString previous;
    for (const QStringList& row : selectText(side, QStringLiteral("SELECT Name FROM highscores ORDER BY ID"))) {
        const QString tag = row.at(0).section(QLatin1Char('-'), 0, 0);
        turns += !previous.isEmpty() && tag != previous ? 1 : 0;
        previous = tag;
    }
    QVERIFY2(side.error.isEmpty(), qPrintable(side.error));
    qInfo("%lld rows stored by two copies at once in %lld ms, %lld read back in score order, %d turns between the copies",
          static_cast<long long>(stored.size()), static_cast<long long>(writing),
          static_cast<long long>(read.size()), turns);
}

void TestScoreStress::twoCopiesOfTwoOrders_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each opening makes the order's table when it is missing, the other copy's table beside it.
    QTest::newRow("the 66 and the Catholic order") << QStringLiteral("protestant") << QStringLiteral("catholic");
    QTest::newRow("both making the Orthodox table") << QStringLiteral("orthodox") << QStringLiteral("orthodox");
}

// Two copies store scores at once, each in its order's table: every row lands in its own
// order's table, none in another's, and the file stays whole.
void TestScoreStress::twoCopiesOfTwoOrders()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QString error;
    QVERIFY2(makeScoreFile(file, {}, &error), qPrintable(error));
    constexpr int rowsEach = 200;
    const QList<std::pair<QString, QString>> copies{{QStringLiteral("first"), first}, {QStringLiteral("second"), second}};
    QList<QStringList> arguments;
    for (const auto& [tag, order] : copies)
        arguments.append({QStringLiteral("fill"), file, tag, QString::number(rowsEach), QStringLiteral("reopen"), order});
    Copies run;
    runAtOnce(arguments, run);
    if (QTest::currentTestFailed())
        return;

    SideConnection side(file);
    QCOMPARE(selectText(side, QStringLiteral("PRAGMA integrity_check")), (QList<QStringList>{{QStringLiteral("ok")}}));
    QHash<QString, int> expected;
    for (const auto& [tag, order] : copies)
        expected[scoreTableName(BibleSetting::fromValue(order))] += rowsEach;
    for (const auto& [table, rows] : expected.asKeyValueRange()) {
        const QList<QStringList> stored = selectText(side, QStringLiteral("SELECT Name FROM %1").arg(table));
        QCOMPARE(stored.size(), rows);
        for (const QStringList& row : stored) {
            const QString tag = row.at(0).section(QLatin1Char('-'), 0, 0);
            const auto copy = std::find_if(copies.cbegin(), copies.cend(), [&](const auto& c) { return c.first == tag; });
            QVERIFY(copy != copies.cend());
            QCOMPARE(scoreTableName(BibleSetting::fromValue(copy->second)), table);
        }
    }
    if (!expected.contains(QStringLiteral("highscores")))
        QCOMPARE(selectText(side, QStringLiteral("SELECT count(*) FROM highscores")), (QList<QStringList>{{QStringLiteral("0")}}));
    QVERIFY2(side.error.isEmpty(), qPrintable(side.error));
}

void TestScoreStress::aWaitingCopyTakesAShortGap_data()
{
    QTest::addColumn<QString>("hold");
    // Reads go on beside the hold: the copy waits at its check of the file at open and at its store.
    QTest::newRow("the other copy writing") << QStringLiteral("BEGIN IMMEDIATE");
    // Nothing can be read either: the copy waits at every statement from its first read of the schema.
    QTest::newRow("the other copy committing") << QStringLiteral("BEGIN EXCLUSIVE");
}

void TestScoreStress::aWaitingCopyTakesAShortGap()
{
    // The other copy holds the file a second at a time and gives it back for a few milliseconds
    // in between, as one that writes row after row does for microseconds. A copy that stores one
    // row takes its turns in those gaps; one that waits past them fails when its wait runs out.
    QFETCH(QString, hold);
    const int holdMs = 1000;
    const useconds_t gapUs = 5000;
    QString error;
    QVERIFY2(makeScoreFile(file, {}, &error), qPrintable(error));
    SideConnection other(file);
    QProcess child;
    child.start(QStringLiteral(QUILLERY_STRESS_CHILD),
                {QStringLiteral("fill"), file, QStringLiteral("waiting"), QStringLiteral("1"), QStringLiteral("single")});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readLine(), QByteArray("READY\n"));
    QVERIFY2(other.exec(hold), qPrintable(other.error));
    child.write("go\n");
    QVERIFY(child.waitForBytesWritten(10000));
    QElapsedTimer elapsed;
    elapsed.start();
    int gaps = 0;
    while (child.state() != QProcess::NotRunning && !child.waitForFinished(holdMs)) {
        QVERIFY2(elapsed.elapsed() < 30000, "the child neither stored nor failed");
        QVERIFY2(other.exec(QStringLiteral("ROLLBACK")), qPrintable(other.error));
        usleep(gapUs);
        ++gaps;
        QVERIFY2(other.exec(hold), qPrintable(other.error));
    }
    QVERIFY2(other.exec(QStringLiteral("ROLLBACK")), qPrintable(other.error));
    const QByteArray said = child.readAllStandardError();
    QVERIFY2(said.isEmpty(), said.constData());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(child.readAllStandardOutput().startsWith("STORED waiting-0"));
    QCOMPARE(selectText(other, QStringLiteral("SELECT Name FROM highscores")),
             (QList<QStringList>{{QStringLiteral("waiting-0 Zo\u00eb")}}));
    qInfo("stored in %lld ms, in the gaps after %d holds of %d ms", static_cast<long long>(elapsed.elapsed()), gaps, holdMs);
}

void TestScoreStress::gamesSurviveKills_data()
{
    QTest::addColumn<QString>("orders");
    QTest::newRow("the designed 66") << QString();
    // Whole games and drills of each order in turn, every one whole or absent under its own.
    QTest::newRow("two orders") << QStringLiteral("catholic,orthodox,protestant");
}

void TestScoreStress::gamesSurviveKills()
{
    QFETCH(QString, orders);
    const int kills = longTests() ? 200 : 25;
    QList<QStringList> scores;
    for (int n = 0; n < 17; ++n)
        scores.append({QStringLiteral("start-%1").arg(n), QStringLiteral("01:%1:00").arg(n + 10)});
    QString error;
    QVERIFY2(makeScoreFile(file, scores, &error), qPrintable(error));
    // Three players take turns.
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Ben")})
        QCOMPARE(Players::add(file, name).check, Players::NameCheck::Accepted);

    std::mt19937 random(20261221u);
    GameLedger ledger;
    int midStore = 0;
    qint64 gameUs = 0;
    for (int k = 0; k < kills; ++k) {
        QByteArray said;
        QStringList arguments{QStringLiteral("games"), file, QString::number(k), QString::number(random())};
        if (!orders.isEmpty())
            arguments.append(orders);
        // The first child times a stored game; the others are killed within four of them.
        if (k == 0)
            gameUs = microsecondsToWord(arguments, QByteArrayLiteral("STORED"), &said);
        else
            killDuringWork(arguments, static_cast<useconds_t>(std::uniform_int_distribution<qint64>(0, 4 * gameUs)(random)), &said);
        if (QTest::currentTestFailed())
            return;
        midStore += recordGames(ledger, said);
        const QString fault = checkGames(file, ledger, scores);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(k + 1).arg(fault)));
    }
    qInfo("%d kills survived, %d during the store of a game; %lld games stored", kills, midStore,
          static_cast<long long>(ledger.stored.size()));
    QVERIFY(midStore > 0);
    QVERIFY(!ledger.stored.isEmpty());
}

void TestScoreStress::removingAPlayerSurvivesKills()
{
    const int kills = longTests() ? 200 : 25;
    const QList<QStringList> scores{{QStringLiteral("Ann"), QStringLiteral("01:00:00")}};
    QString error;
    QVERIFY2(makeScoreFile(file, scores, &error), qPrintable(error));
    std::mt19937 random(20261223u);
    GameLedger ledger;
    QByteArray first;
    const qint64 cycleUs = microsecondsToWord({QStringLiteral("comeandgo"), file, QStringLiteral("0"), QString::number(random())},
                                              QByteArrayLiteral("REMOVED"), &first);
    if (QTest::currentTestFailed())
        return;
    recordGames(ledger, first);
    const QString firstFault = checkGames(file, ledger, scores);
    QVERIFY2(firstFault.isEmpty(), qPrintable(firstFault));
    // Up to three of the child's cycles: most kills land after a first remove, some inside one.
    std::uniform_int_distribution<qint64> delayUs(0, 3 * cycleUs);
    int midRemove = 0;
    for (int k = 1; k < kills; ++k) {
        QByteArray said;
        killDuringWork({QStringLiteral("comeandgo"), file, QString::number(k), QString::number(random())},
                       static_cast<useconds_t>(delayUs(random)), &said);
        if (QTest::currentTestFailed())
            return;
        const qsizetype removing = ledger.removing.size() - ledger.removed.size();
        recordGames(ledger, said);
        midRemove += ledger.removing.size() - ledger.removed.size() > removing;
        const QString fault = checkGames(file, ledger, scores);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(k + 1).arg(fault)));
    }
    qInfo("%d kills survived, %d during a remove; %lld players removed; a cycle took %lld ms", kills, midRemove,
          static_cast<long long>(ledger.removed.size()), static_cast<long long>(cycleUs / 1000));
    QVERIFY(!ledger.removed.isEmpty());
}

void TestScoreStress::upgradeSurvivesKills()
{
    // A file of the history as builds kept it before its version, large enough that its upgrade
    // at the first store takes a while: killed before, during or after it, the file holds either
    // the old tables or the new ones, every game whole.
    const int kills = longTests() ? 100 : 12;
    const int oldGames = 400;
    const QList<QStringList> scores{{QStringLiteral("Ann"), QStringLiteral("01:00:00")}};
    std::mt19937 random(20261222u);
    int upgraded = 0;
    qint64 upgradeUs = 0;
    for (int k = 0; k < kills; ++k) {
        QFile::remove(file);
        QString error;
        QVERIFY2(makeScoreFile(file, scores, &error), qPrintable(error));
        GameLedger ledger;
        addUnversionedHistory(file, oldGames, ledger);
        if (QTest::currentTestFailed())
            return;
        QByteArray said;
        const QStringList arguments{QStringLiteral("games"), file, QString::number(k), QString::number(random())};
        // The first child times the upgrade and its first game; the others are killed within
        // twice that, before, during or after the upgrade.
        if (k == 0)
            upgradeUs = microsecondsToWord(arguments, QByteArrayLiteral("STORED"), &said);
        else
            killDuringWork(arguments, static_cast<useconds_t>(std::uniform_int_distribution<qint64>(0, 2 * upgradeUs)(random)), &said);
        if (QTest::currentTestFailed())
            return;
        recordGames(ledger, said);
        const QString fault = checkGames(file, ledger, scores);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(k + 1).arg(fault)));
        SideConnection side(file);
        upgraded += side.select(QStringLiteral("PRAGMA user_version")) == QList<QVariantList>{{SqliteHistory::schemaVersion}};
    }
    qInfo("%d kills survived, %d after the upgrade, which took %lld ms with its first game", kills, upgraded,
          static_cast<long long>(upgradeUs / 1000));
    // Kills all after the upgrade, or all before it, would prove only half.
    QVERIFY(upgraded > 0);
    QVERIFY(upgraded < kills);
}

void TestScoreStress::twoCopiesFinishGamesAtOnce_data()
{
    QTest::addColumn<int>("oldGames");
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<QString>("orders");
    QTest::newRow("a file without a history") << 0 << false << QString();
    // Both copies meet the history before its version; one upgrades it, the other waits.
    QTest::newRow("a file of the history before its version") << 50 << false << QString();
    QTest::newRow("two current players") << 0 << true << QString();
    QTest::newRow("games of two orders") << 50 << false << QStringLiteral("protestant,catholic");
}

void TestScoreStress::twoCopiesFinishGamesAtOnce()
{
    QFETCH(int, oldGames);
    QFETCH(bool, twoPlayers);
    QFETCH(QString, orders);
    QString error;
    QVERIFY2(makeScoreFile(file, {{QStringLiteral("Ann"), QStringLiteral("01:00:00")}}, &error), qPrintable(error));
    GameLedger ledger;
    if (oldGames > 0)
        addUnversionedHistory(file, oldGames, ledger);
    if (QTest::currentTestFailed())
        return;
    const qint64 second = twoPlayers ? Players::add(file, QStringLiteral("Ben")).id : History::firstPlayer;
    const int gamesEach = 100;
    QList<QStringList> arguments;
    for (int day : {1, 2})
        arguments.append(QStringList{QStringLiteral("fillgames"), file, QString::number(day), QString::number(gamesEach),
                                     QString::number(day == 1 ? History::firstPlayer : second)}
                         + (orders.isEmpty() ? QStringList() : QStringList{orders}));
    Copies run;
    runAtOnce(arguments, run);
    if (QTest::currentTestFailed())
        return;
    for (const QByteArray& output : std::as_const(run.outputs))
        QCOMPARE(recordGames(ledger, output), 0);
    QCOMPARE(ledger.stored.size(), 2 * gamesEach + oldGames);
    QCOMPARE(checkGames(file, ledger, {{QStringLiteral("Ann"), QStringLiteral("01:00:00")}}), QString());
    const int ofSecond = twoPlayers ? gamesEach : 0;
    const qsizetype catholic = std::count(ledger.bibleOf.cbegin(), ledger.bibleOf.cend(), int(Bible::Catholic));
    QCOMPARE(catholic, orders.isEmpty() ? 0 : gamesEach);
    QCOMPARE(History::games(file, firstScope, std::nullopt, 1000).size(), 2 * gamesEach + oldGames - ofSecond - catholic);
    QCOMPARE(History::games(file, {History::firstPlayer, Bible::Catholic}, std::nullopt, 1000).size(), catholic);
    if (twoPlayers) {
        const QList<History::GameSummary> bens = History::games(file, {second, Bible::Protestant}, std::nullopt, 1000);
        QCOMPARE(bens.size(), gamesEach);
        // Each game under its own player: the second copy played day 2.
        for (const History::GameSummary& game : bens)
            QVERIFY2(game.finished.startsWith(QLatin1String("2026-01-03")), qPrintable(game.finished));
    }
}

QTEST_GUILESS_MAIN(TestScoreStress)
#include "tst_scorestress.moc"
