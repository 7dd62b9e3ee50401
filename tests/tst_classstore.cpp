// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's games in the class database read through ClassStore, against the same games in a
// real score file read through SqliteStore: every read the windows make gives the same answer.
#include "classdb/classstore.h"
#include "learn/learncatalogue.h"
#include "store/sqlitestore.h"
#include "store/storeerror.h"
#include "tests/classserver.h"
#include "tests/testsupport.h"

#include <QSqlQuery>
#include <QTest>

namespace {
// A round of the range with a wrong click (the next book) before every book the seed picks.
QList<Click> roundOf(const Practice::Range& range, int seed)
{
    QList<Click> clicks;
    float seconds = 0;
    for (int book = range.first; book <= range.last; ++book) {
        if (book < range.last && (book + seed) % 7 == 0)
            clicks.append({seconds += 0.75f, qint8(book), qint8(book + 1)});
        clicks.append({seconds += 0.5f + float((book * seed) % 5) * 0.25f, qint8(book), qint8(book)});
    }
    return clicks;
}

struct Played {
    QDateTime finished;
    float seconds;
    QList<Click> clicks;
    History::Kind kind;
    Practice::Range range;
    Bible bible;
};

// Whole games and section drills over a few weeks, and one game of another Bible.
QList<Played> pupilsGames()
{
    QList<Played> games;
    const Catalogue& catalogue = Learn::catalogue(Bible::Protestant);
    const QDateTime first(QDate::currentDate().addDays(-40), QTime(16, 0));
    for (int n = 0; n < 36; ++n) {
        const bool drill = n % 3 == 2;
        const Practice::Range range = drill ? catalogue.drillOfSection(n % Sections::count) : catalogue.whole();
        const QList<Click> clicks = roundOf(range, n);
        games.append({first.addDays(n).addSecs(n * 61), clicks.last().seconds + 0.25f, clicks,
                      drill ? History::Kind::SectionDrill : History::Kind::WholeGame, range, Bible::Protestant});
    }
    const Practice::Range luther = Learn::catalogue(Bible::Luther).whole();
    const QList<Click> clicks = roundOf(luther, 3);
    games.insert(20, {first.addDays(19).addSecs(19 * 61 + 30), clicks.last().seconds + 0.25f, clicks, History::Kind::WholeGame, luther, Bible::Luther});
    return games;
}

void compareSummaries(const QList<History::GameSummary>& mine, const QList<History::GameSummary>& theirs)
{
    QCOMPARE(mine.size(), theirs.size());
    for (qsizetype n = 0; n < mine.size(); ++n) {
        QCOMPARE(mine.at(n).id, theirs.at(n).id);
        QCOMPARE(mine.at(n).finished, theirs.at(n).finished);
        QCOMPARE(mine.at(n).seconds, theirs.at(n).seconds);
        QCOMPARE(mine.at(n).wrongClicks, theirs.at(n).wrongClicks);
        QCOMPARE(mine.at(n).kind, theirs.at(n).kind);
        QCOMPARE(mine.at(n).range, theirs.at(n).range);
    }
}

void compareStored(const History::StoredGame& mine, const History::StoredGame& theirs)
{
    compareSummaries({mine.summary}, {theirs.summary});
    QCOMPARE(mine.clicks, theirs.clicks);
    QCOMPARE(mine.best, theirs.best);
    QCOMPARE(mine.recent, theirs.recent);
    QCOMPARE(mine.sectionBests, theirs.sectionBests);
    QCOMPARE(mine.frequentMixUps, theirs.frequentMixUps);
}

void comparePoints(const QList<History::TimePoint>& mine, const QList<History::TimePoint>& theirs)
{
    QCOMPARE(mine.size(), theirs.size());
    for (qsizetype n = 0; n < mine.size(); ++n) {
        QCOMPARE(mine.at(n).finished, theirs.at(n).finished);
        QCOMPARE(mine.at(n).seconds, theirs.at(n).seconds);
    }
}
}

class TestClassStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::prepare(); }
    void readsAsTheScoreFileDoes();
    void damagedGameIsNamed();
};

void TestClassStore::readsAsTheScoreFileDoes()
{
    const TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    SqliteStore file(folder.file(QStringLiteral("highscores.mdb")));
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const ClassServer::TestClass fourB = ClassServer::makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna"), QStringLiteral("Ben")});
    const qint64 anna = fourB.pupils.at(0);
    QList<ClassDb::SentGame> sent;
    for (const Played& game : pupilsGames()) {
        QVERIFY(file.store({History::firstPlayer, game.bible}, game.finished, game.seconds, game.clicks, game.kind, game.range));
        sent.append({QUuid::createUuid(), anna, game.finished, game.seconds, game.kind, game.bible, game.range, game.clicks});
    }
    {
        ClassDb::Connection pupil(*ConnInfo::parse(fourB.made.address), QStringLiteral("sending"), fourB.made.code);
        ClassDb::send(pupil, sent);
    }
    ClassDb::Connection admin(database, QStringLiteral("reading"));
    const ClassStore store(admin, anna);

    for (const Bible bible : {Bible::Protestant, Bible::Luther}) {
        const History::Scope local{History::firstPlayer, bible};
        const History::Scope pupil{anna, bible};
        // The keys count the pupil's games of every Bible as one, in both stores.
        compareSummaries(store.games(pupil, std::nullopt, 100), file.games(local, std::nullopt, 100));
        compareSummaries(store.games(pupil, 30, 7), file.games(local, 30, 7));
        for (const History::GameSummary& game : file.games(local, std::nullopt, 100)) {
            QVERIFY(store.isStored(pupil, game.id));
            compareStored(store.game(pupil, game.id), file.game(local, game.id));
        }
        QCOMPARE(store.gamesBefore(pupil, 25, 6).size(), file.gamesBefore(local, 25, 6).size());
        for (qsizetype n = 0; n < file.gamesBefore(local, 25, 6).size(); ++n) {
            compareSummaries({store.gamesBefore(pupil, 25, 6).at(n).summary}, {file.gamesBefore(local, 25, 6).at(n).summary});
            QCOMPARE(store.gamesBefore(pupil, 25, 6).at(n).clicks, file.gamesBefore(local, 25, 6).at(n).clicks);
        }
        compareStored(*store.latest(pupil), *file.latest(local));
        QCOMPARE(store.recentClicks(pupil, 5), file.recentClicks(local, 5));
        QCOMPARE(store.wholeGameCount(pupil), file.wholeGameCount(local));
        QCOMPARE(store.steps(pupil), file.steps(local));
        for (const int points : {1000, 4}) {
            const History::Progress mine = store.progress(pupil, points);
            const History::Progress theirs = file.progress(local, points);
            comparePoints(mine.wholeGames, theirs.wholeGames);
            QCOMPARE(mine.bestSoFar, theirs.bestSoFar);
            for (int section = 0; section < Sections::count; ++section) {
                QCOMPARE(mine.sections[section].entry.box, theirs.sections[section].entry.box);
                QCOMPARE(mine.sections[section].entry.practised, theirs.sections[section].entry.practised);
                QCOMPARE(mine.sections[section].best, theirs.sections[section].best);
                QCOMPARE(mine.sections[section].recentClicks, theirs.sections[section].recentClicks);
                QCOMPARE(mine.sections[section].recentWrong, theirs.sections[section].recentWrong);
                comparePoints(mine.sections[section].drills, theirs.sections[section].drills);
            }
        }
    }
    // Another pupil's scope, and a key the pupil does not have.
    QVERIFY(store.games({fourB.pupils.at(1), Bible::Protestant}, std::nullopt, 10).isEmpty());
    QVERIFY(!store.latest({fourB.pupils.at(1), Bible::Protestant}));
    QVERIFY(!store.isStored({anna, Bible::Protestant}, 99));
    QVERIFY_THROWS_EXCEPTION(StoreError, store.game({anna, Bible::Protestant}, 99));
}

void TestClassStore::damagedGameIsNamed()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const ClassServer::TestClass fourB = ClassServer::makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna")});
    // A click due in Exodus before Genesis was found: no game makes that.
    ClassServer::exec(database, QStringLiteral("INSERT INTO quillery.games (id, pupil, finished, seconds, kind, bible, first_book, last_book, "
                                               "click_seconds, due, clicked, missed) VALUES (gen_random_uuid(), %1, now(), 2, 0, 0, 0, 1, "
                                               "'{1,2}', '{1,0}', '{1,0}', '{}')")
                                    .arg(fourB.pupils.at(0)));
    ClassDb::Connection admin(database, QStringLiteral("reading"));
    try {
        ClassStore store(admin, fourB.pupils.at(0));
        QFAIL("a damaged game was read");
    } catch (const StoreError& error) {
        QVERIFY2(error.failure.startsWith(QLatin1String("The class database is damaged: the game finished at ")), qPrintable(error.failure));
        QVERIFY2(error.failure.contains(QLatin1String("Click 1 of the game was due Exodus")), qPrintable(error.failure));
    }
}

QTEST_MAIN(TestClassStore)
#include "tst_classstore.moc"
