// SPDX-License-Identifier: GPL-3.0-or-later
// The Learn rules and the history with the games of every Bible: each order's books, sections,
// section times, mix-ups, drills, weak spots and schedule.

#include "game/catalogue.h"
#include "learn/gamefigures.h"
#include "store/sqlitehistory.h"
#include "learn/learncatalogue.h"
#include "learn/reviewhistory.h"
#include "learn/schedule.h"
#include "learn/weakspots.h"
#include "store/sqliteschema.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QTest>

Q_DECLARE_METATYPE(Bible)

namespace {
const QDateTime finishAt(QDate(2026, 12, 21), QTime(10, 0), Qt::UTC);

int bookOf(const Catalogue& catalogue, const char* key)
{
    for (int book = 0; book < catalogue.count(); ++book)
        if (catalogue.key(book) == QLatin1String(key))
            return book;
    return -1;
}

void addOrders()
{
    QTest::addColumn<Bible>("bible");
    QTest::newRow("Protestant") << Bible::Protestant;
    QTest::newRow("Luther") << Bible::Luther;
    QTest::newRow("Catholic") << Bible::Catholic;
    QTest::newRow("Orthodox") << Bible::Orthodox;
}
}

class TestEveryBible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void init();
    void cleanup() { folder.reset(); }

    void aWholeGameIsStoredWithItsOrdersSections_data() { addOrders(); }
    void aWholeGameIsStoredWithItsOrdersSections();
    void aCatholicMixUpNamesCatholicBooks();
    void anOrthodoxDrillOfTheMinorProphets();
    void weakSpotsAreAmongTheOrdersBooks_data();
    void weakSpotsAreAmongTheOrdersBooks();
    void theHistoryListsTheChosenOrdersGames();
    void aVersionTwoFileTakesTheGamesOfEveryBible();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestEveryBible::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
}

void TestEveryBible::aWholeGameIsStoredWithItsOrdersSections()
{
    QFETCH(Bible, bible);
    const Catalogue& catalogue = Learn::catalogue(bible);
    const History::Scope scope{History::firstPlayer, bible};
    // A book a second: each section takes as many seconds as it has books.
    const QList<Click> clicks = TestSupport::playedGame({}, 1, catalogue.count());
    History::store(scoreFile(), scope, finishAt, clicks.last().seconds, clicks, History::Kind::WholeGame, catalogue.whole());
    const std::optional<History::StoredGame> game = History::latest(scoreFile(), scope);
    QVERIFY(game);
    QCOMPARE(game->summary.range, catalogue.whole());
    QCOMPARE(game->clicks, clicks);
    const GameFigures::Figures figures = GameFigures::of(game->clicks, game->summary.range, catalogue);
    for (int section = 0; section < Sections::count; ++section) {
        const float books = float(catalogue.ofSection(section).size());
        QCOMPARE(game->sectionBests[section], books);
        QCOMPARE(figures.sectionSeconds[section], books);
    }
    QCOMPARE(History::wholeGameCount(scoreFile(), scope), 1);
    QCOMPARE(History::progress(scoreFile(), scope, History::chartedGames).wholeGames.size(), 1);
}

void TestEveryBible::aCatholicMixUpNamesCatholicBooks()
{
    const Catalogue& catalogue = Learn::catalogue(Bible::Catholic);
    const History::Scope scope{History::firstPlayer, Bible::Catholic};
    const int tobit = bookOf(catalogue, "Tobit");
    const int maccabees = bookOf(catalogue, "2 Maccabees");
    const QList<Click> clicks = TestSupport::playedGame({{tobit, maccabees}}, 1, catalogue.count());
    History::store(scoreFile(), scope, finishAt, clicks.last().seconds, clicks, History::Kind::WholeGame, catalogue.whole());
    const History::StoredGame game = *History::latest(scoreFile(), scope);
    QCOMPARE(game.frequentMixUps, (QList<GameFigures::MixUp>{{tobit, maccabees, 1}}));
    QCOMPARE(GameFigures::mixUpSentence(game.frequentMixUps.first(), GameFigures::plainBooks(catalogue)),
             QStringLiteral("When Tobit was due, you clicked 2 Maccabees: 2 Maccabees comes 4 books later."));
}

void TestEveryBible::anOrthodoxDrillOfTheMinorProphets()
{
    const Catalogue& catalogue = Learn::catalogue(Bible::Orthodox);
    const History::Scope orthodox{History::firstPlayer, Bible::Orthodox};
    const History::Scope protestant{History::firstPlayer, Bible::Protestant};
    constexpr int minorProphets = 5;
    const Practice::Range drill = catalogue.ofSection(minorProphets);
    QVERIFY(drill.last < bookOf(catalogue, "Isaiah"));
    QCOMPARE(GameFigures::rangeName(drill, catalogue), QStringLiteral("Minor Prophets"));
    QCOMPARE(GameFigures::sectionsOf(catalogue.whole(), catalogue), (QList<int>{0, 1, 2, 3, 5, 4, 6, 7, 8, 9}));

    const QList<Click> clicks = TestSupport::drillOf(drill, 0.5f);
    History::store(scoreFile(), orthodox, finishAt, clicks.last().seconds, clicks, History::Kind::SectionDrill, drill);
    const History::StoredGame game = *History::latest(scoreFile(), orthodox);
    QCOMPARE(game.sectionBests[minorProphets], 6.f);
    const History::Progress progress = History::progress(scoreFile(), orthodox, History::chartedGames);
    QCOMPARE(progress.sections[minorProphets].drills.size(), 1);
    QCOMPARE(progress.sections[minorProphets].best, 6.f);
    // The clean drill moved the Orthodox box of the Minor Prophets, and no other order's.
    QCOMPARE(progress.sections[minorProphets].entry, (Schedule::Entry{2, finishAt.date()}));
    QCOMPARE(History::progress(scoreFile(), protestant, History::chartedGames).sections[minorProphets].entry, Schedule::Entry{});
    for (int section : {4, 6})
        QCOMPARE(Schedule::outcome(section, drill, clicks, catalogue), Schedule::Outcome::Untouched);
}

void TestEveryBible::weakSpotsAreAmongTheOrdersBooks_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("key");
    QTest::newRow("Protestant, Malachi") << Bible::Protestant << "Malachi";
    QTest::newRow("Luther, Hebrews after the letters of John") << Bible::Luther << "Hebrews";
    QTest::newRow("Catholic, Sirach") << Bible::Catholic << "Sirach";
    QTest::newRow("Catholic, Revelation, book 73") << Bible::Catholic << "Revelations";
    QTest::newRow("Orthodox, Epistle of Jeremiah") << Bible::Orthodox << "Epistle of Jeremiah";
    QTest::newRow("Orthodox, Revelation, book 76") << Bible::Orthodox << "Revelations";
}

void TestEveryBible::weakSpotsAreAmongTheOrdersBooks()
{
    QFETCH(Bible, bible);
    QFETCH(QString, key);
    const Catalogue& catalogue = Learn::catalogue(bible);
    const int weak = bookOf(catalogue, qPrintable(key));
    const QList<QList<Click>> games{TestSupport::playedGame({{weak, 0}, {weak, 1}}, 1, catalogue.count())};
    const std::optional<WeakSpots::Choice> choice = WeakSpots::choose(games, catalogue);
    QVERIFY(choice);
    QVERIFY(choice->range.contains(weak));
    QVERIFY(choice->range.last < catalogue.count());
    QCOMPARE(choice->range.size(), WeakSpots::shortest);
    QCOMPARE(choice->steps.first().book, weak);
    QCOMPARE(WeakSpots::reason(*choice, GameFigures::plainBooks(catalogue)),
             QStringLiteral("Chosen from your last game: when %1 was due, you clicked a wrong book 2 times.").arg(catalogue.fullName(weak)));
}

void TestEveryBible::theHistoryListsTheChosenOrdersGames()
{
    const Catalogue& catholic = Learn::catalogue(Bible::Catholic);
    const QList<Click> protestantGame = TestSupport::playedGame();
    TestSupport::storeWholeGame(scoreFile(), {History::firstPlayer, Bible::Protestant}, finishAt, protestantGame.last().seconds, protestantGame);
    const Practice::Range wisdom = catholic.ofSection(3);
    const QList<Click> drill = TestSupport::drillOf(wisdom, 1);
    History::store(scoreFile(), {History::firstPlayer, Bible::Catholic}, finishAt.addSecs(60), drill.last().seconds, drill,
                   History::Kind::SectionDrill, wisdom);
    HistoryModel catholicGames(TestSupport::storeOf(scoreFile()), {History::firstPlayer, Bible::Catholic}, QLocale::c());
    QCOMPARE(catholicGames.rowCount(), 1);
    QVERIFY2(catholicGames.data(catholicGames.index(0, 0), Qt::DisplayRole).toString().contains(QStringLiteral("Poetry and Wisdom")),
             qPrintable(catholicGames.data(catholicGames.index(0, 0), Qt::DisplayRole).toString()));
    HistoryModel protestantGames(TestSupport::storeOf(scoreFile()), {History::firstPlayer, Bible::Protestant}, QLocale::c());
    QCOMPARE(protestantGames.rowCount(), 1);
    QCOMPARE(History::progress(scoreFile(), {History::firstPlayer, Bible::Catholic}, History::chartedGames).sections[3].drills.size(), 1);
    QVERIFY(History::progress(scoreFile(), {History::firstPlayer, Bible::Protestant}, History::chartedGames).sections[3].drills.isEmpty());
}

void TestEveryBible::aVersionTwoFileTakesTheGamesOfEveryBible()
{
    // A file as the builds of version 2 wrote it, whose checks end at book 65, with a game.
    TestSupport::SideConnection side(scoreFile());
    const QString book = QStringLiteral("INTEGER NOT NULL CHECK (%1 BETWEEN 0 AND 65)");
    const QString seconds = QStringLiteral("seconds REAL NOT NULL CHECK (seconds >= 0 AND seconds <= 10000000)");
    const QString bible = QStringLiteral("bible INTEGER NOT NULL CHECK (bible BETWEEN 0 AND 3)");
    for (const QString& sql : {
             QStringLiteral("CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id > 0), "
                            "name TEXT NOT NULL UNIQUE CHECK (length(trim(name)) > 0)) STRICT"),
             QStringLiteral("CREATE TABLE schedule (player INTEGER NOT NULL REFERENCES players (id), %1, section INTEGER NOT NULL, "
                            "box INTEGER NOT NULL, practised TEXT, PRIMARY KEY (player, bible, section)) STRICT, WITHOUT ROWID")
                 .arg(bible),
             QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY CHECK (id > 0), finished TEXT NOT NULL, %1, "
                            "wrong_clicks INTEGER NOT NULL, kind INTEGER NOT NULL DEFAULT 0, first_book %2 DEFAULT 0, "
                            "last_book %3 DEFAULT 65, player INTEGER NOT NULL REFERENCES players (id), %4, "
                            "CHECK (first_book <= last_book)) STRICT")
                 .arg(seconds, book.arg(QStringLiteral("first_book")), book.arg(QStringLiteral("last_book")), bible),
             QStringLiteral("CREATE TABLE clicks (game INTEGER NOT NULL REFERENCES games (id), n INTEGER NOT NULL, %1, due %2, "
                            "clicked %3, PRIMARY KEY (game, n)) STRICT, WITHOUT ROWID")
                 .arg(seconds, book.arg(QStringLiteral("due")), book.arg(QStringLiteral("clicked"))),
             QStringLiteral("CREATE TABLE section_times (game INTEGER NOT NULL, player INTEGER NOT NULL, %1, section INTEGER NOT NULL, "
                            "%2, PRIMARY KEY (game, section), FOREIGN KEY (player, bible, game) REFERENCES games (player, bible, id)) "
                            "STRICT, WITHOUT ROWID")
                 .arg(bible, seconds),
             QStringLiteral("CREATE UNIQUE INDEX games_by_player ON games (player, bible, id)"),
             QStringLiteral("CREATE INDEX games_by_range ON games (player, bible, first_book, last_book)"),
             QStringLiteral("CREATE INDEX games_by_range_seconds ON games (player, bible, first_book, last_book, seconds)"),
             QStringLiteral("CREATE INDEX section_times_by_seconds ON section_times (player, bible, section, seconds)"),
             QStringLiteral("INSERT INTO players VALUES (1, 'Player 1')"),
             QStringLiteral("PRAGMA user_version = 2")})
        QVERIFY2(side.exec(sql), qPrintable(side.error));
    const History::Scope protestant{History::firstPlayer, Bible::Protestant};
    const QList<Click> designed = TestSupport::playedGame({{3, 4}});
    QVERIFY2(side.exec(QStringLiteral("INSERT INTO games VALUES (1, '2026-12-20T09:00:00+00:00', 66, 1, 0, 0, 65, 1, 0)")),
             qPrintable(side.error));
    for (qsizetype n = 0; n < designed.size(); ++n)
        QVERIFY2(side.exec(QStringLiteral("INSERT INTO clicks VALUES (1, ?, ?, ?, ?)"),
                           {n, double(designed.at(n).seconds), int(designed.at(n).due), int(designed.at(n).clicked)}),
                 qPrintable(side.error));
    const QString rowsOfTheDesign = QStringLiteral("SELECT * FROM games UNION ALL SELECT game, n, seconds, due, clicked, 0, 0, 0, 0 FROM clicks");
    const QList<QVariantList> before = side.select(rowsOfTheDesign);

    const Catalogue& catholic = Learn::catalogue(Bible::Catholic);
    const History::Scope catholicScope{History::firstPlayer, Bible::Catholic};
    const QList<Click> clicks = TestSupport::playedGame({}, 1, catholic.count());
    History::store(scoreFile(), catholicScope, finishAt, clicks.last().seconds, clicks, History::Kind::WholeGame, catholic.whole());
    QCOMPARE(side.select(QStringLiteral("PRAGMA user_version")), (QList<QVariantList>{{SqliteHistory::schemaVersion}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA foreign_key_check")), QList<QVariantList>{});
    QCOMPARE(side.select(rowsOfTheDesign).size(), before.size() + 1 + catholic.count());
    QCOMPARE(side.select(QStringLiteral("SELECT * FROM games WHERE bible = 0 UNION ALL "
                                        "SELECT game, n, seconds, due, clicked, 0, 0, 0, 0 FROM clicks WHERE game = 1")),
             before);
    QCOMPARE(History::latest(scoreFile(), protestant)->clicks, designed);
    QCOMPARE(History::latest(scoreFile(), catholicScope)->clicks, clicks);
}

QTEST_MAIN(TestEveryBible)
#include "tst_everybible.moc"
