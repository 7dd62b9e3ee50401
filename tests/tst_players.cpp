// SPDX-License-Identifier: GPL-3.0-or-later
// Players sharing one score file: each one's games, schedule and figures apart, the file from
// before players under its first player, and the dialogs that add, rename and remove them.

#include "app/form1.h"
#include "game/catalogue.h"
#include "learn/allplayers.h"
#include "learn/gamefigures.h"
#include "learn/history.h"
#include "learn/playerdialogs.h"
#include "learn/players.h"
#include "learn/progress.h"
#include "learn/reviewhistory.h"
#include "scores/form2.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"
#include "ui/topwindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace {
const QDateTime finishAt(QDate(2026, 12, 21), QTime(10, 0), Qt::OffsetFromUTC, 3600);
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};

// Runs `act` on the next modal dialog as soon as it is shown.
void answerNextModal(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->isVisible()) {
            poll->deleteLater();
            poll->stop();
            act(dialog);
        }
    });
    poll->start();
}

// The history's tables as the build before players made them (version 1), with one whole game
// of Anna's time, its section times and her schedule.
void writeVersionOneFile(const QString& path)
{
    TestSupport::SideConnection side(path);
    const QStringList tables{
        QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY CHECK (id > 0), finished TEXT NOT NULL, "
                       "seconds REAL NOT NULL, wrong_clicks INTEGER NOT NULL, kind INTEGER NOT NULL DEFAULT 0, "
                       "first_book INTEGER NOT NULL DEFAULT 0, last_book INTEGER NOT NULL DEFAULT 65) STRICT"),
        QStringLiteral("CREATE TABLE clicks (game INTEGER NOT NULL REFERENCES games (id), n INTEGER NOT NULL, seconds REAL NOT NULL, "
                       "due INTEGER NOT NULL, clicked INTEGER NOT NULL, PRIMARY KEY (game, n)) STRICT, WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE section_times (game INTEGER NOT NULL REFERENCES games (id), section INTEGER NOT NULL, "
                       "seconds REAL NOT NULL, PRIMARY KEY (game, section)) STRICT, WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE schedule (section INTEGER PRIMARY KEY, box INTEGER NOT NULL, practised TEXT) STRICT"),
        QStringLiteral("CREATE INDEX games_by_range ON games (first_book, last_book)"),
        QStringLiteral("CREATE INDEX games_by_range_seconds ON games (first_book, last_book, seconds)"),
        QStringLiteral("CREATE INDEX section_times_by_seconds ON section_times (section, seconds)"),
        QStringLiteral("PRAGMA user_version = 1"),
    };
    for (const QString& table : tables)
        QVERIFY2(side.exec(table), qPrintable(side.error));
    const QList<Click> clicks = TestSupport::playedGame({{30, 31}});
    QVERIFY(side.exec(QStringLiteral("INSERT INTO games VALUES (1, '2026-12-20T10:00:00+01:00', ?, 1, 0, 0, 65)"),
                      {double(clicks.last().seconds)}));
    for (int n = 0; n < clicks.size(); ++n)
        QVERIFY(side.exec(QStringLiteral("INSERT INTO clicks VALUES (1, ?, ?, ?, ?)"),
                          {n, double(clicks.at(n).seconds), int(clicks.at(n).due), int(clicks.at(n).clicked)}));
    // Law: Genesis to Deuteronomy found at 1 to 5 seconds.
    QVERIFY(side.exec(QStringLiteral("INSERT INTO section_times VALUES (1, 0, 5)")));
    QVERIFY(side.exec(QStringLiteral("INSERT INTO schedule VALUES (0, 3, '2026-12-20')")));
}
}

class TestPlayers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void init();
    void cleanup();

    void aFreshFileHasTheFirstPlayer();
    void perPlayerQueries_data();
    void perPlayerQueries();
    void aVersionOneFileBelongsToTheFirstPlayer();
    void namesAreRefused_data();
    void namesAreRefused();
    void namesAreKeptAsTyped_data();
    void namesAreKeptAsTyped();
    void removeForgetsOnlyThatPlayer();
    void theLastPlayerStays();
    void chosenPlayer_data();
    void chosenPlayer();
    void windowTitle_data();
    void windowTitle();
    void csvFields_data();
    void csvFields();
    void csvHasEveryPlayersGames();
    void allPlayersOverview();
    void allPlayersWindowExports();

    void newPlayerByEnter();
    void refusedNameKeepsTheDialogOpen_data();
    void refusedNameKeepsTheDialogOpen();
    void renameStartsWithTheName();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void removeTheLastSaysSo();
    void longNamesAreElided();

    void playerMenuSwitchesEverything();
    void unknownPlayerInSettings();
    void nameDialogOffersAPlayerOnlyAmongSeveral_data();
    void nameDialogOffersAPlayerOnlyAmongSeveral();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    qint64 addPlayer(const QString& name);

    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestPlayers::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    QSettings().clear();
}

void TestPlayers::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    folder.reset();
}

qint64 TestPlayers::addPlayer(const QString& name)
{
    const Players::Named added = Players::add(scoreFile(), name);
    return added.check == Players::NameCheck::Accepted ? added.id : 0;
}

void TestPlayers::aFreshFileHasTheFirstPlayer()
{
    QCOMPARE(Players::list(scoreFile()), (QList<Players::Player>{{History::firstPlayer, QStringLiteral("Player 1")}}));
    // Reading writes nothing: the file stays without the history's tables.
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'players'")), (QList<QVariantList>{{0}}));
    QVERIFY(addPlayer(QStringLiteral("Anna")) > History::firstPlayer);
    QCOMPARE(Players::list(scoreFile()).size(), 2);
    QCOMPARE(Players::list(scoreFile()).first().name, QStringLiteral("Player 1"));
}

void TestPlayers::perPlayerQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("latest") << "latest";
    QTest::newRow("list of games") << "games";
    QTest::newRow("a game by its key") << "game";
    QTest::newRow("games before a game") << "gamesBefore";
    QTest::newRow("recent clicks") << "recentClicks";
    QTest::newRow("progress") << "progress";
    QTest::newRow("schedule") << "schedule";
    QTest::newRow("whole games counted") << "count";
    QTest::newRow("another Bible") << "bible";
}

void TestPlayers::perPlayerQueries()
{
    QFETCH(QString, query);
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    const History::Scope annas{anna, Bible::Protestant};
    // The first player: two slow games with a mix-up in Law. Anna: one fast clean game and a
    // drill of Law, stored between them.
    const QList<Click> slow = TestSupport::playedGame({{2, 3}}, 2);
    History::store(scoreFile(), firstScope, finishAt, slow.last().seconds, slow);
    const qint64 annasGame = History::store(scoreFile(), annas, finishAt.addSecs(60), 66, TestSupport::playedGame());
    const Practice::Range law = Practice::ofSection(0);
    const qint64 annasDrill = History::store(scoreFile(), annas, finishAt.addSecs(90), 4, TestSupport::drillOf(law, 0.8f),
                                             History::Kind::SectionDrill, law);
    const qint64 firstsLast = History::store(scoreFile(), firstScope, finishAt.addSecs(120), slow.last().seconds + 1,
                                             TestSupport::playedGame({{2, 3}}, 2.0f + 1.0f / 66));

    if (query == QLatin1String("latest")) {
        QCOMPARE(History::latest(scoreFile(), annas)->summary.id, annasDrill);
        const History::StoredGame first = *History::latest(scoreFile(), firstScope);
        QCOMPARE(first.summary.id, firstsLast);
        // Anna's fast game is not the first player's best.
        QCOMPARE(first.best, slow.last().seconds);
        QCOMPARE(first.recent.size(), 2);
        QCOMPARE(first.frequentMixUps, (QList<GameFigures::MixUp>{{2, 3, 2}}));
        QCOMPARE(first.sectionBests[0], 10.f);
    } else if (query == QLatin1String("games")) {
        QList<qint64> keys;
        for (const History::GameSummary& game : History::games(scoreFile(), annas, std::nullopt, 10))
            keys.append(game.id);
        QCOMPARE(keys, (QList<qint64>{annasDrill, annasGame}));
        QCOMPARE(History::games(scoreFile(), annas, annasDrill, 10).size(), 1);
        QCOMPARE(History::games(scoreFile(), firstScope, std::nullopt, 10).size(), 2);
    } else if (query == QLatin1String("game")) {
        const History::StoredGame game = History::game(scoreFile(), annas, annasGame);
        QCOMPARE(game.best, 66.f);
        QCOMPARE(game.recent, QList<float>{66.f});
        QVERIFY(game.frequentMixUps.isEmpty());
        QCOMPARE(game.sectionBests[0], 5.f);
    } else if (query == QLatin1String("gamesBefore")) {
        const QList<History::PlayedGame> before = History::gamesBefore(scoreFile(), firstScope, firstsLast, 20);
        QCOMPARE(before.size(), 1);
        QCOMPARE(before.first().clicks, slow);
        QCOMPARE(History::gamesBefore(scoreFile(), annas, annasDrill, 20).size(), 1);
    } else if (query == QLatin1String("recentClicks")) {
        const QList<QList<Click>> recent = History::recentClicks(scoreFile(), annas, 20);
        QCOMPARE(recent.size(), 2);
        QCOMPARE(recent.first(), TestSupport::drillOf(law, 0.8f));
    } else if (query == QLatin1String("progress")) {
        const History::Progress first = History::progress(scoreFile(), firstScope);
        QCOMPARE(first.wholeGames.size(), 2);
        QCOMPARE(first.bestSoFar.last(), slow.last().seconds);
        QVERIFY(first.sections[0].drills.isEmpty());
        QCOMPARE(first.sections[0].recentWrong, 2);
        const History::Progress annasProgress = History::progress(scoreFile(), annas);
        QCOMPARE(annasProgress.wholeGames.size(), 1);
        QCOMPARE(annasProgress.bestSoFar, QList<float>{66.f});
        QCOMPARE(annasProgress.sections[0].drills.size(), 1);
        QCOMPARE(annasProgress.sections[0].best, 4.f);
        QCOMPARE(annasProgress.sections[0].recentWrong, 0);
    } else if (query == QLatin1String("schedule")) {
        // Law: the first player's wrong clicks keep it in box 1, Anna's clean game moved it up.
        QCOMPARE(History::progress(scoreFile(), firstScope).sections[0].entry.box, 1);
        QCOMPARE(History::progress(scoreFile(), annas).sections[0].entry.box, 2);
        QCOMPARE(History::progress(scoreFile(), firstScope).sections[1].entry.box, 2);
    } else if (query == QLatin1String("count")) {
        QCOMPARE(History::wholeGameCount(scoreFile(), annas), 1);
        QCOMPARE(History::wholeGameCount(scoreFile(), firstScope), 2);
    } else if (query == QLatin1String("bible")) {
        const History::Scope catholic{anna, Bible::Catholic};
        QVERIFY(!History::latest(scoreFile(), catholic));
        QVERIFY(History::games(scoreFile(), catholic, std::nullopt, 10).isEmpty());
        QVERIFY(History::progress(scoreFile(), catholic).wholeGames.isEmpty());
        const int books = Catalogue::of(Bible::Catholic).count();
        History::store(scoreFile(), catholic, finishAt.addDays(1), 70, TestSupport::playedGame({}, 70.f / float(books), books),
                       History::Kind::WholeGame, Catalogue::of(Bible::Catholic).whole());
        QCOMPARE(History::latest(scoreFile(), catholic)->best, 70.f);
        QCOMPARE(History::latest(scoreFile(), annas)->summary.id, annasDrill);
        QCOMPARE(History::progress(scoreFile(), annas).sections[1].entry.practised, finishAt.date());
    } else {
        QFAIL("unknown query");
    }
}

void TestPlayers::aVersionOneFileBelongsToTheFirstPlayer()
{
    writeVersionOneFile(scoreFile());
    if (QTest::currentTestFailed())
        return;
    // Read as it is: the first player's, before anything is written.
    QCOMPARE(Players::list(scoreFile()), (QList<Players::Player>{{History::firstPlayer, QStringLiteral("Player 1")}}));
    QCOMPARE(History::latest(scoreFile(), firstScope)->summary.id, 1);
    QCOMPARE(History::progress(scoreFile(), firstScope).sections[0].entry.box, 3);
    QCOMPARE(History::progress(scoreFile(), firstScope).sections[0].best, 5.f);
    QVERIFY(!History::latest(scoreFile(), {History::firstPlayer, Bible::Luther}));

    // The first change migrates: the old game, its clicks, section times and schedule are the
    // first player's; the new player has none of them.
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("PRAGMA user_version")), (QList<QVariantList>{{3}}));
    QCOMPARE(side.select(QStringLiteral("SELECT id, player, bible FROM games")), (QList<QVariantList>{{1, 1, 0}}));
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM clicks")), (QList<QVariantList>{{67}}));
    QCOMPARE(side.select(QStringLiteral("SELECT game, player, bible, section, seconds FROM section_times")),
             (QList<QVariantList>{{1, 1, 0, 0, 5.0}}));
    QCOMPARE(side.select(QStringLiteral("SELECT player, bible, section, box FROM schedule")), (QList<QVariantList>{{1, 0, 0, 3}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA foreign_key_check")), QList<QVariantList>());
    QCOMPARE(History::latest(scoreFile(), firstScope)->frequentMixUps, (QList<GameFigures::MixUp>{{30, 31, 1}}));
    QVERIFY(!History::latest(scoreFile(), {anna, Bible::Protestant}));
    // Renamable as any other.
    QCOMPARE(Players::rename(scoreFile(), History::firstPlayer, QStringLiteral("Mum")), Players::NameCheck::Accepted);
    QCOMPARE(Players::list(scoreFile()).first().name, QStringLiteral("Mum"));
}

void TestPlayers::namesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");
    QTest::newRow("empty") << "" << int(Players::NameCheck::Empty);
    QTest::newRow("spaces and a tab") << "  \t " << int(Players::NameCheck::Empty);
    QTest::newRow("a line break") << "\n" << int(Players::NameCheck::Empty);
    QTest::newRow("taken") << "Anna" << int(Players::NameCheck::Taken);
    QTest::newRow("taken, with spaces around") << "  Anna " << int(Players::NameCheck::Taken);
    QTest::newRow("the first player's") << "Player 1" << int(Players::NameCheck::Taken);
}

void TestPlayers::namesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(int, check);
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    const QList<Players::Player> before = Players::list(scoreFile());
    QCOMPARE(int(Players::add(scoreFile(), name).check), check);
    const qint64 ben = addPlayer(QStringLiteral("Ben"));
    QCOMPARE(int(Players::rename(scoreFile(), ben, name)), check);
    QCOMPARE(Players::list(scoreFile()), (before + QList<Players::Player>{{ben, QStringLiteral("Ben")}}));
    // A player keeps their own name.
    QCOMPARE(Players::rename(scoreFile(), anna, QStringLiteral("Anna")), Players::NameCheck::Accepted);
}

void TestPlayers::namesAreKeptAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('x'));
    QTest::newRow("control characters") << QStringLiteral("A\u0001\u0007\u001b[31mB");
    QTest::newRow("right-to-left text") << QStringLiteral("\u05e9\u05e8\u05d4 \u0645\u0631\u064a\u0645");
    QTest::newRow("markup") << QStringLiteral("<b>Anna</b> &amp; <img src=x>");
    QTest::newRow("a comma, quotes and a line break") << QStringLiteral("Smith, \"Jo\"\nJunior");
}

void TestPlayers::namesAreKeptAsTyped()
{
    QFETCH(QString, name);
    const qint64 id = addPlayer(name);
    QVERIFY(id > 0);
    QCOMPARE(Players::list(scoreFile()).last(), (Players::Player{id, name}));
    // Shown as typed: a label in plain text, elided where long.
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setText(PlayerDialogs::elided(name, label.fontMetrics()));
    QVERIFY(label.text().size() <= name.size());
    QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <= 330);
    // A menu item shows "&" as typed rather than as a mnemonic.
    if (name.contains(QLatin1Char('&')) && label.text() == name)
        QCOMPARE(PlayerDialogs::menuText(name, label.fontMetrics()).count(QStringLiteral("&&")), name.count(QLatin1Char('&')));
}

void TestPlayers::removeForgetsOnlyThatPlayer()
{
    TestSupport::SideConnection side(scoreFile());
    QVERIFY(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES ('Anna', '00:50:00')")));
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    const Practice::Range law = Practice::ofSection(0);
    History::store(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    History::store(scoreFile(), {anna, Bible::Protestant}, finishAt, 70, TestSupport::playedGame({}, 70.f / 66));
    History::store(scoreFile(), {anna, Bible::Catholic}, finishAt, 4, TestSupport::drillOf(law, 0.8f), History::Kind::SectionDrill, law);
    const auto counts = [&](const QString& player) {
        QList<QVariantList> rows;
        for (const char* table : {"games", "section_times", "schedule"})
            rows += side.select(QStringLiteral("SELECT count(*) FROM %1 WHERE player = %2").arg(QLatin1String(table), player));
        rows += side.select(QStringLiteral("SELECT count(*) FROM clicks WHERE game IN (SELECT id FROM games WHERE player = %1)").arg(player));
        return rows;
    };
    const QList<QVariantList> firstBefore = counts(QStringLiteral("1"));
    QCOMPARE(counts(QString::number(anna)), (QList<QVariantList>{{2}, {11}, {11}, {66 + 5}}));

    QVERIFY(Players::remove(scoreFile(), anna));
    QCOMPARE(counts(QString::number(anna)), (QList<QVariantList>{{0}, {0}, {0}, {0}}));
    QCOMPARE(counts(QStringLiteral("1")), firstBefore);
    QCOMPARE(Players::list(scoreFile()), (QList<Players::Player>{{History::firstPlayer, QStringLiteral("Player 1")}}));
    QCOMPARE(side.select(QStringLiteral("SELECT Name, score FROM highscores")),
             (QList<QVariantList>{{QStringLiteral("Anna"), QStringLiteral("00:50:00")}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA foreign_key_check")), QList<QVariantList>());
    // A removed player's key is not given again, so a copy that still remembers it finds none.
    QVERIFY(addPlayer(QStringLiteral("Anna")) > anna);
}

void TestPlayers::theLastPlayerStays()
{
    QVERIFY(!Players::remove(scoreFile(), History::firstPlayer));
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    QVERIFY(Players::remove(scoreFile(), History::firstPlayer));
    QVERIFY(!Players::remove(scoreFile(), anna));
    QCOMPARE(Players::list(scoreFile()), (QList<Players::Player>{{anna, QStringLiteral("Anna")}}));
    // A key that is not a player's removes nothing.
    const qint64 ben = addPlayer(QStringLiteral("Ben"));
    QVERIFY(!Players::remove(scoreFile(), ben + 100));
    QCOMPARE(Players::list(scoreFile()).size(), 2);
}

void TestPlayers::chosenPlayer_data()
{
    QTest::addColumn<QVariant>("remembered");
    QTest::addColumn<qint64>("chosen");
    QTest::newRow("none remembered") << QVariant() << qint64(1);
    QTest::newRow("the second") << QVariant(qint64(2)) << qint64(2);
    QTest::newRow("a player no longer there") << QVariant(qint64(7)) << qint64(1);
}

void TestPlayers::chosenPlayer()
{
    QFETCH(QVariant, remembered);
    QFETCH(qint64, chosen);
    const QList<Players::Player> players{{1, QStringLiteral("Mum")}, {2, QStringLiteral("Anna")}, {3, QStringLiteral("Ben")}};
    QCOMPARE(Players::chosen(players, remembered.isValid() ? std::optional(remembered.toLongLong()) : std::nullopt).id, chosen);
}

void TestPlayers::windowTitle_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("practising");
    QTest::addColumn<QString>("title");
    QTest::newRow("one player") << 1 << "" << "Quillery";
    QTest::newRow("one player, practising") << 1 << "Minor Prophets" << "Quillery: practising Minor Prophets";
    QTest::newRow("two players") << 2 << "" << "Quillery: Anna";
    QTest::newRow("two players, practising") << 2 << "Minor Prophets" << "Quillery: Anna practising Minor Prophets";
}

void TestPlayers::windowTitle()
{
    QFETCH(int, players);
    QFETCH(QString, practising);
    QFETCH(QString, title);
    const QList<Players::Player> all{{1, QStringLiteral("Anna")}, {2, QStringLiteral("Ben")}};
    QCOMPARE(Players::windowTitle(all.mid(0, players), all.first(), practising), title);
}

void TestPlayers::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Anna" << "Anna";
    QTest::newRow("a comma") << "Smith, Jo" << "\"Smith, Jo\"";
    QTest::newRow("quotes") << "Jo \"JJ\" Smith" << "\"Jo \"\"JJ\"\" Smith\"";
    QTest::newRow("a line break") << "Jo\nSmith" << "\"Jo\nSmith\"";
    QTest::newRow("a carriage return") << "Jo\rSmith" << "\"Jo\rSmith\"";
    QTest::newRow("not ASCII") << "Zo\u00eb \u97d3" << "Zo\u00eb \u97d3";
}

void TestPlayers::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(Players::csvField(text), field);
}

void TestPlayers::csvHasEveryPlayersGames()
{
    const QString odd = QStringLiteral("Smith, \"Jo\"\nJunior");
    const qint64 jo = addPlayer(odd);
    History::store(scoreFile(), {jo, Bible::Protestant}, finishAt, 66, TestSupport::playedGame({{2, 3}}));
    History::store(scoreFile(), {jo, Bible::Protestant}, finishAt.addSecs(60), 70, TestSupport::playedGame({}, 70.f / 66));
    const QString csv = Players::csv(scoreFile(), Bible::Protestant, finishAt.date());
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), QStringLiteral("Player,Games played,Best whole game (s),Wrong clicks in the last 5,Sections due today,"
                                           "Weakest section,Date,Kind,Books,Seconds,Wrong clicks"));
    // The first player has no game: one row with their figures. Jo's two games, newest first,
    // the name quoted once in each.
    QCOMPARE(lines.at(1), QStringLiteral("Player 1,0,,0,10,,,,,,"));
    QCOMPARE(lines.at(2), QStringLiteral("\"Smith, \"\"Jo\"\"\nJunior\",2,66.00,1,0,Law,2026-12-21T10:01:00+01:00,whole game,"
                                         "Genesis to Revelation,70.00,0"));
    QVERIFY(lines.at(3).endsWith(QStringLiteral("2026-12-21T10:00:00+01:00,whole game,Genesis to Revelation,66.00,1")));
    QCOMPARE(lines.at(4), QString());
    QCOMPARE(lines.size(), 5);
}

void TestPlayers::allPlayersOverview()
{
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    for (int n = 0; n < 7; ++n)
        History::store(scoreFile(), {anna, Bible::Protestant}, finishAt.addSecs(60 * n), 66, TestSupport::playedGame({{40, 41}}));
    // The day after: what a wrong click sent back to the first box is due again.
    const QList<Players::Overview> rows = Players::overview(scoreFile(), Bible::Protestant, finishAt.date().addDays(1));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).wholeGames, 0);
    QCOMPARE(rows.at(0).best, 0.f);
    QCOMPARE(rows.at(0).dueToday, 10);
    QVERIFY(!rows.at(0).weakestSection);
    QCOMPARE(rows.at(1).player.name, QStringLiteral("Anna"));
    QCOMPARE(rows.at(1).wholeGames, 7);
    QCOMPARE(rows.at(1).best, 66.f);
    QCOMPARE(rows.at(1).recentWrong, 5);
    // Mark's wrong click keeps the Gospels in the first box; every other section waits two days.
    QCOMPARE(rows.at(1).dueToday, 1);
    QCOMPARE(rows.at(1).weakestSection, std::optional<int>(6));
}

void TestPlayers::allPlayersWindowExports()
{
    const QString odd = QStringLiteral("Smith, \"Jo\"\nJunior \u05e9\u05e8\u05d4");
    const qint64 jo = addPlayer(odd);
    History::store(scoreFile(), {jo, Bible::Protestant}, finishAt, 66, TestSupport::playedGame({{2, 3}}));
    AllPlayers window(folder->path(), Bible::Protestant);
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("players"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), odd);
    QCOMPARE(table->item(1, 0)->toolTip(), odd);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("1 min 06.0 s"));

    const QString path = folder->file(QStringLiteral("players.csv"));
    QVERIFY(window.exportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(bytes.mid(3)), Players::csv(scoreFile(), Bible::Protestant, QDate::currentDate()));
    QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("\"Smith, \"\"Jo\"\"\nJunior \u05e9\u05e8\u05d4\"")));

    // A folder that is not there: said in a box naming the file, and nothing else happens.
    QString said;
    answerNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        said = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    const QString nowhere = folder->file(QStringLiteral("missing/players.csv"));
    QVERIFY(!window.exportTo(nowhere));
    QVERIFY2(said.contains(nowhere), qPrintable(said));
}

void TestPlayers::newPlayerByEnter()
{
    answerNextModal([](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Player"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("name"));
        QTest::keyClicks(name, QStringLiteral("Anna"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<qint64> added = PlayerDialogs::newPlayer(scoreFile(), nullptr);
    QVERIFY(added);
    QCOMPARE(Players::list(scoreFile()).last(), (Players::Player{*added, QStringLiteral("Anna")}));
}

void TestPlayers::refusedNameKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("empty") << "" << "Type the player's name.";
    QTest::newRow("spaces only") << "   " << "Type the player's name.";
    QTest::newRow("used already") << "Anna" << "There is a player called Anna already. Choose another name.";
}

void TestPlayers::refusedNameKeepsTheDialogOpen()
{
    QFETCH(QString, typed);
    QFETCH(QString, said);
    addPlayer(QStringLiteral("Anna"));
    bool stillOpen = false;
    QString problem;
    answerNextModal([&](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("name"));
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        stillOpen = dialog->isVisible();
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("problem"));
        problem = label->isVisible() ? label->text() : QString();
        // A name that is free is taken at once.
        name->setText(QStringLiteral("Ben"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<qint64> added = PlayerDialogs::newPlayer(scoreFile(), nullptr);
    QVERIFY(stillOpen);
    QCOMPARE(problem, said);
    QVERIFY(added);
    QCOMPARE(Players::list(scoreFile()).size(), 3);
    QCOMPARE(Players::list(scoreFile()).last().name, QStringLiteral("Ben"));
}

void TestPlayers::renameStartsWithTheName()
{
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    QString offered;
    answerNextModal([&](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("name"));
        offered = name->selectedText();
        QTest::keyClicks(name, QStringLiteral("Annie"));
        QTest::keyClick(name, Qt::Key_Enter);
    });
    QVERIFY(PlayerDialogs::renamePlayer(scoreFile(), {anna, QStringLiteral("Anna")}, nullptr));
    QCOMPARE(offered, QStringLiteral("Anna"));
    QCOMPARE(Players::list(scoreFile()).last().name, QStringLiteral("Annie"));
}

void TestPlayers::removeAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered Yes") << true;
    QTest::newRow("answered No") << false;
}

void TestPlayers::removeAsksFirst()
{
    QFETCH(bool, yes);
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    History::store(scoreFile(), {anna, Bible::Protestant}, finishAt, 66, TestSupport::playedGame());
    QString asked;
    answerNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        asked = box->text();
        QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    });
    QCOMPARE(PlayerDialogs::removePlayer(scoreFile(), {anna, QStringLiteral("Anna")}, nullptr), yes);
    QCOMPARE(asked, QStringLiteral("Remove Anna and forget their games?"));
    QCOMPARE(Players::list(scoreFile()).size(), yes ? 1 : 2);
    QCOMPARE(History::games(scoreFile(), {anna, Bible::Protestant}, std::nullopt, 10).size(), yes ? 0 : 1);
}

void TestPlayers::removeTheLastSaysSo()
{
    History::store(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    QString said;
    answerNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        said = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(!PlayerDialogs::removePlayer(scoreFile(), Players::list(scoreFile()).first(), nullptr));
    QCOMPARE(said, QStringLiteral("The last player cannot be removed."));
    QCOMPARE(Players::list(scoreFile()).size(), 1);
    QCOMPARE(History::games(scoreFile(), firstScope, std::nullopt, 10).size(), 1);
}

void TestPlayers::longNamesAreElided()
{
    const QString longName = QString(10000, QLatin1Char('w'));
    const qint64 id = addPlayer(longName);
    QSettings().setValue(QStringLiteral("player"), id);
    Form1 form(folder->path());
    auto* item = form.findChild<QAction*>(QStringLiteral("mnuPlayer(%1)").arg(id));
    QVERIFY(item);
    QVERIFY(item->text().size() < 200);
    QVERIFY(item->text().endsWith(QChar(0x2026)));
    QCOMPARE(item->toolTip(), longName);
    QString asked;
    QString tip;
    answerNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        asked = box->text();
        tip = box->toolTip();
        box->button(QMessageBox::No)->click();
    });
    form.findChild<QAction*>(QStringLiteral("mnuRemovePlayer"))->trigger();
    QVERIFY(asked.size() < 200);
    QCOMPARE(tip, longName);
}

void TestPlayers::playerMenuSwitchesEverything()
{
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    History::store(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    History::store(scoreFile(), {anna, Bible::Protestant}, finishAt.addDays(-1), 70, TestSupport::playedGame({}, 70.f / 66));
    History::store(scoreFile(), {anna, Bible::Protestant}, finishAt, 80, TestSupport::playedGame({}, 80.f / 66));
    Form1 form(folder->path());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillery: Player 1"));
    QStringList items;
    for (QAction* item : form.findChild<QMenu*>(QStringLiteral("mnuPlayer"))->actions())
        items.append(item->isSeparator() ? QStringLiteral("-") : item->text() + (item->isChecked() ? QStringLiteral(" *") : QString()));
    QCOMPARE(items, (QStringList{QStringLiteral("Player 1 *"), QStringLiteral("Anna"), QStringLiteral("-"),
                                 QStringLiteral("&New Player..."), QStringLiteral("&Rename Player..."),
                                 QStringLiteral("Re&move Player...")}));
    form.findChild<QAction*>(QStringLiteral("mnuProgress"))->trigger();
    auto* progress = TopWindow::shown<Progress>();
    QVERIFY(progress);
    const auto historyBest = [&] { return progress->findChild<QTableWidget*>()->item(1, 2)->text(); };
    const auto bestOf = [&](const History::Scope& scope) {
        return GameFigures::secondsText(History::progress(scoreFile(), scope).sections[1].best, QLocale::c());
    };
    QCOMPARE(historyBest(), bestOf(firstScope));

    form.findChild<QAction*>(QStringLiteral("mnuPlayer(%1)").arg(anna))->trigger();
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillery: Anna"));
    QVERIFY(form.findChild<QAction*>(QStringLiteral("mnuPlayer(%1)").arg(anna))->isChecked());
    QCOMPARE(QSettings().value(QStringLiteral("player")).toLongLong(), anna);
    // The open Progress shows Anna's best in History, slower than the first player's.
    QVERIFY(bestOf({anna, Bible::Protestant}) != bestOf(firstScope));
    QCOMPARE(historyBest(), bestOf({anna, Bible::Protestant}));

    // Review History lists only hers.
    form.findChild<QAction*>(QStringLiteral("mnuReviewHistory"))->trigger();
    auto* history = form.findChild<ReviewHistory*>();
    QVERIFY(history);
    QCOMPARE(history->list()->model()->rowCount(), 2);
    history->close();

    // The name dialog offers hers.
    QCOMPARE(form.game().names().current, QStringLiteral("Anna"));

    // An open Review of the latest game moves on to the latest of the player chosen.
    form.findChild<QAction*>(QStringLiteral("mnuReviewLastGame"))->trigger();
    QWidget* review = TestSupport::visibleWindows(QStringLiteral("Review")).value(0);
    QVERIFY(review);
    QVERIFY2(review->windowTitle().endsWith(QLatin1String("1 min 20.0 s")), qPrintable(review->windowTitle()));
    form.findChild<QAction*>(QStringLiteral("mnuPlayer(1)"))->trigger();
    QVERIFY2(review->windowTitle().endsWith(QLatin1String("1 min 06.0 s")), qPrintable(review->windowTitle()));
}

void TestPlayers::unknownPlayerInSettings()
{
    addPlayer(QStringLiteral("Anna"));
    QSettings().setValue(QStringLiteral("player"), 99);
    Form1 form(folder->path());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillery: Player 1"));
    QVERIFY(form.findChild<QAction*>(QStringLiteral("mnuPlayer(1)"))->isChecked());
    QSettings().setValue(QStringLiteral("player"), QStringLiteral("Anna"));
    Form1 again(folder->path());
    QCOMPARE(again.windowTitle(), QStringLiteral("Quillery: Player 1"));
}

void TestPlayers::nameDialogOffersAPlayerOnlyAmongSeveral_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("offered");
    // A lone player meets the designed dialog: an empty box, and a close box that keeps the
    // name last confirmed.
    QTest::newRow("one player") << QStringList{} << QString();
    QTest::newRow("two players") << QStringList{QStringLiteral("Anna")} << QStringLiteral("Player 1");
}

void TestPlayers::nameDialogOffersAPlayerOnlyAmongSeveral()
{
    QFETCH(QStringList, added);
    QFETCH(QString, offered);
    for (const QString& name : std::as_const(added))
        addPlayer(name);
    Form1 form(folder->path());
    QCOMPARE(form.game().names().current, offered);

    PlayerNames names = form.game().names();
    names.lastConfirmed = QStringLiteral("Confirmed earlier");
    Form2 dialog(nullptr, folder->path(), names);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), offered);
    dialog.show();
    dialog.close();
    QCOMPARE(dialog.enteredName(), offered.isEmpty() ? QStringLiteral("Confirmed earlier") : offered);
}

QTEST_MAIN(TestPlayers)
#include "tst_players.moc"
