// SPDX-License-Identifier: GPL-3.0-or-later
// Players sharing one score file: each one's games, schedule and figures apart, the file from
// before players under its first player, and the dialogs that add, rename and remove them.

#include "app/form1.h"
#include "game/books.h"
#include "game/catalogue.h"
#include "game/language.h"
#include "learn/allplayers.h"
#include "learn/gamefigures.h"
#include "learn/learncatalogue.h"
#include "store/sqlitehistory.h"
#include "learn/playerdialogs.h"
#include "learn/players.h"
#include "learn/progress.h"
#include "learn/reviewhistory.h"
#include "scores/form2.h"
#include "store/sqliteschema.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"
#include "ui/topwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextDocument>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(Bible)

namespace {
const QDateTime finishAt(QDate(2026, 12, 21), QTime(10, 0), Qt::OffsetFromUTC, 3600);
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};

// Runs `act` on the next modal dialog as soon as it is shown. The progress of a long task, which
// a loaded machine shows before the dialog its task opens, is not that dialog.
void answerNextModal(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* dialog = QApplication::activeModalWidget();
            dialog && dialog->isVisible() && dialog->objectName() != QLatin1String("longTask")) {
            poll->deleteLater();
            poll->stop();
            act(dialog);
        }
    });
    poll->start();
}

// What a tool tip shows of its text: Qt renders it as rich text where it takes it for markup.
QString shownToolTip(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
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
    void initTestCase()
    {
        TestSupport::prepare();
        // The player chosen is a setting: this program's own, never another test's.
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }
    void init();
    void cleanup();

    void aFreshFileHasTheFirstPlayer();
    void perPlayerQueries_data();
    void perPlayerQueries();
    void aVersionOneFileBelongsToTheFirstPlayer();
    void anEarlierHistoryIsUpgradedStepByStep();
    void theUpgradeKeepsTheClicksInPlace();
    void namesAreRefused_data();
    void namesAreRefused();
    void namesAreKeptAsTyped_data();
    void namesAreKeptAsTyped();
    void removeForgetsOnlyThatPlayer();
    void aRemovedPlayersGamesAreErasedAtTheNextStart();
    void gameKeysAreNeverGivenTwice_data();
    void gameKeysAreNeverGivenTwice();
    void aGameRemovedInAnotherCopyIsGoneFromReviewHistory();
    void theLastPlayerStays();
    void chosenPlayer_data();
    void chosenPlayer();
    void windowTitle_data();
    void windowTitle();
    void csvFields_data();
    void csvFields();
    void csvHasEveryPlayersGames();
    void csvNamesTheBooksOfTheGamesOrder_data();
    void csvNamesTheBooksOfTheGamesOrder();
    void allPlayersOverview();
    void allPlayersWindowExports();
    void allPlayersFitsItsWordsInTheLanguage_data();
    void allPlayersFitsItsWordsInTheLanguage();
    void exportIsOfferedInThePlayersFolder();
    void markupInNamesIsShownAsTyped_data();
    void markupInNamesIsShownAsTyped();

    void newPlayerByEnter();
    void refusedNameKeepsTheDialogOpen_data();
    void refusedNameKeepsTheDialogOpen();
    void renameStartsWithTheName();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void removeTheLastSaysSo();
    void longNamesAreElided();

    void playerMenuSwitchesEverything();
    void removePlayerWaitsForTheirGame_data();
    void removePlayerWaitsForTheirGame();
    void aPlayerRemovedInAnotherCopyFinishesTheirGame_data();
    void aPlayerRemovedInAnotherCopyFinishesTheirGame();
    void unknownPlayerInSettings();
    void nameDialogOffersAPlayerOnlyAmongSeveral_data();
    void nameDialogOffersAPlayerOnlyAmongSeveral();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    qint64 addPlayer(const QString& name);

    QTemporaryDir settings;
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
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, slow.last().seconds, slow);
    const qint64 annasGame = TestSupport::storeWholeGame(scoreFile(), annas, finishAt.addSecs(60), 66, TestSupport::playedGame());
    const Practice::Range law = Catalogue::designed().ofSection(0);
    const qint64 annasDrill = *History::store(scoreFile(), annas, finishAt.addSecs(90), 4, TestSupport::drillOf(law, 0.8f),
                                              History::Kind::SectionDrill, law);
    const qint64 firstsLast = TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addSecs(120), slow.last().seconds + 1,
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
        const History::Progress first = History::progress(scoreFile(), firstScope, History::chartedGames);
        QCOMPARE(first.wholeGames.size(), 2);
        QCOMPARE(first.bestSoFar.last(), slow.last().seconds);
        QVERIFY(first.sections[0].drills.isEmpty());
        QCOMPARE(first.sections[0].recentWrong, 2);
        const History::Progress annasProgress = History::progress(scoreFile(), annas, History::chartedGames);
        QCOMPARE(annasProgress.wholeGames.size(), 1);
        QCOMPARE(annasProgress.bestSoFar, QList<float>{66.f});
        QCOMPARE(annasProgress.sections[0].drills.size(), 1);
        QCOMPARE(annasProgress.sections[0].best, 4.f);
        QCOMPARE(annasProgress.sections[0].recentWrong, 0);
    } else if (query == QLatin1String("schedule")) {
        // Law: the first player's wrong clicks keep it in box 1, Anna's clean game moved it up.
        QCOMPARE(History::progress(scoreFile(), firstScope, History::chartedGames).sections[0].entry.box, 1);
        QCOMPARE(History::progress(scoreFile(), annas, History::chartedGames).sections[0].entry.box, 2);
        QCOMPARE(History::progress(scoreFile(), firstScope, History::chartedGames).sections[1].entry.box, 2);
    } else if (query == QLatin1String("count")) {
        QCOMPARE(History::wholeGameCount(scoreFile(), annas), 1);
        QCOMPARE(History::wholeGameCount(scoreFile(), firstScope), 2);
    } else if (query == QLatin1String("bible")) {
        const History::Scope catholic{anna, Bible::Catholic};
        QVERIFY(!History::latest(scoreFile(), catholic));
        QVERIFY(History::games(scoreFile(), catholic, std::nullopt, 10).isEmpty());
        QVERIFY(History::progress(scoreFile(), catholic, History::chartedGames).wholeGames.isEmpty());
        const int books = Catalogue::of(Bible::Catholic).count();
        History::store(scoreFile(), catholic, finishAt.addDays(1), 70, TestSupport::playedGame({}, 70.f / float(books), books),
                       History::Kind::WholeGame, Catalogue::of(Bible::Catholic).whole());
        QCOMPARE(History::latest(scoreFile(), catholic)->best, 70.f);
        QCOMPARE(History::latest(scoreFile(), annas)->summary.id, annasDrill);
        QCOMPARE(History::progress(scoreFile(), annas, History::chartedGames).sections[1].entry.practised, finishAt.date());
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
    QCOMPARE(History::progress(scoreFile(), firstScope, History::chartedGames).sections[0].entry.box, 3);
    QCOMPARE(History::progress(scoreFile(), firstScope, History::chartedGames).sections[0].best, 5.f);
    QVERIFY(!History::latest(scoreFile(), {History::firstPlayer, Bible::Luther}));

    // The first change migrates: the old game, its clicks, section times and schedule are the
    // first player's; the new player has none of them.
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("PRAGMA user_version")), (QList<QVariantList>{{SqliteHistory::schemaVersion}}));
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

void TestPlayers::anEarlierHistoryIsUpgradedStepByStep()
{
    // A file without a history has nothing to upgrade, and the question writes nothing.
    QVERIFY(!History::needsUpgrade(scoreFile()));
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = 'games'")), (QList<QVariantList>{{0}}));

    writeVersionOneFile(scoreFile());
    QVERIFY(History::needsUpgrade(scoreFile()));
    QList<QPair<int, int>> told;
    History::upgrade(scoreFile(), [&](int done, int total) { told.append({done, total}); });
    // At least once a version, never backwards, and whole at the end.
    QVERIFY(told.size() >= SqliteHistory::schemaVersion - 1);
    for (qsizetype n = 1; n < told.size(); ++n) {
        QCOMPARE(told.at(n).second, told.first().second);
        QVERIFY(told.at(n).first >= told.at(n - 1).first);
    }
    QCOMPARE(told.last().first, told.last().second);
    QVERIFY(!History::needsUpgrade(scoreFile()));
    QCOMPARE(side.select(QStringLiteral("PRAGMA user_version")), (QList<QVariantList>{{SqliteHistory::schemaVersion}}));
    QCOMPARE(History::games(scoreFile(), firstScope, std::nullopt, 10).size(), 1);
}

void TestPlayers::theUpgradeKeepsTheClicksInPlace()
{
    // A copy of every click would freeze the start for minutes at a million games: the clicks and
    // section times keep the pages they have, and read as they did.
    writeVersionOneFile(scoreFile());
    TestSupport::SideConnection side(scoreFile());
    const QString roots = QStringLiteral("SELECT name, rootpage FROM sqlite_schema WHERE name IN ('clicks', 'section_times') ORDER BY name");
    const QList<QVariantList> before = side.select(roots);
    QCOMPARE(before.size(), 2);
    const QList<QVariantList> clicks = side.select(QStringLiteral("SELECT * FROM clicks ORDER BY game, n"));
    History::upgrade(scoreFile(), {});
    QCOMPARE(side.select(roots), before);
    QCOMPARE(side.select(QStringLiteral("SELECT game, n, seconds, due, clicked FROM clicks ORDER BY game, n")), clicks);
    QCOMPARE(side.select(QStringLiteral("SELECT game, player, bible, section, seconds FROM section_times")),
             (QList<QVariantList>{{1, History::firstPlayer, int(Bible::Protestant), 0, 5.0}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA foreign_key_check")), QList<QVariantList>{});
    const std::optional<History::StoredGame> latest = History::latest(scoreFile(), firstScope);
    QVERIFY(latest);
    QCOMPARE(latest->clicks, TestSupport::playedGame({{30, 31}}));
}

void TestPlayers::namesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");
    QTest::newRow("empty") << "" << int(Players::NameCheck::Empty);
    QTest::newRow("spaces and a tab") << "  \t " << int(Players::NameCheck::Empty);
    QTest::newRow("a line break") << "\n"
                                  << int(Players::NameCheck::Empty);
    QTest::newRow("taken") << "Anna" << int(Players::NameCheck::Taken);
    QTest::newRow("taken, with spaces around") << "  Anna " << int(Players::NameCheck::Taken);
    QTest::newRow("the first player's") << "Player 1" << int(Players::NameCheck::Taken);
    const int control = int(Players::NameCheck::ControlCharacter);
    QTest::newRow("a NUL") << QString(QStringLiteral("Anna") + QChar(0) + QStringLiteral("Bo")) << control;
    QTest::newRow("an escape sequence") << QStringLiteral("A\u0001\u0007\u001b[31mB") << control;
    QTest::newRow("a tab inside") << "Anna\tBo" << control;
    QTest::newRow("a line break inside") << "Anna\nBo" << control;
    QTest::newRow("a delete") << QStringLiteral("Anna\u007f") << control;
    QTest::newRow("a C1 control") << QStringLiteral("Anna\u0090Bo") << control;
    const int direction = int(Players::NameCheck::DirectionChange);
    QTest::newRow("a right-to-left override") << QStringLiteral("Anna\u202egnp.exe") << direction;
    QTest::newRow("a left-to-right embedding") << QStringLiteral("\u202aAnna") << direction;
    QTest::newRow("a pop of the direction") << QStringLiteral("Anna\u202c") << direction;
    QTest::newRow("a right-to-left isolate") << QStringLiteral("Anna\u2067Bo\u2069") << direction;
    QTest::newRow("a first-strong isolate") << QStringLiteral("\u2068Anna") << direction;
    const int nothing = int(Players::NameCheck::ShowsNothing);
    QTest::newRow("zero-width spaces") << QStringLiteral("\u200b\u200b") << nothing;
    QTest::newRow("a zero-width joiner") << QStringLiteral("\u200d") << nothing;
    QTest::newRow("a word joiner around a space") << QStringLiteral("\u2060 \u2060") << nothing;
    QTest::newRow("an ideographic space inside zero-width spaces") << QStringLiteral("\u200b\u3000\u200b") << nothing;
    QTest::newRow("a byte order mark") << QStringLiteral("\ufeff") << nothing;
    QTest::newRow("a Hangul filler") << QStringLiteral("\u3164\u3164") << nothing;
    QTest::newRow("a combining accent alone") << QStringLiteral("\u0301") << nothing;
    QTest::newRow("a variation selector") << QStringLiteral("\ufe0f") << nothing;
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
    QTest::newRow("a letter and a combining accent") << QStringLiteral("Zoe\u0301");
    QTest::newRow("an emoji joined by zero-width joiners") << QStringLiteral("Anna \U0001f469\u200d\U0001f467");
    QTest::newRow("right-to-left text") << QStringLiteral("\u05e9\u05e8\u05d4 \u0645\u0631\u064a\u0645");
    QTest::newRow("markup") << QStringLiteral("<b>Anna</b> &amp; <img src=x>");
    QTest::newRow("a comma and quotes") << QStringLiteral("Smith, \"Jo\" Junior");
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

void TestPlayers::aRemovedPlayersGamesAreErasedAtTheNextStart()
{
    // Erasing tens of thousands of games takes seconds: the removal leaves them out of every
    // read at once, the name free, and the next start erases them a slice at a time.
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    TestSupport::storeWholeGame(scoreFile(), {anna, Bible::Protestant}, finishAt, 70, TestSupport::playedGame({}, 70.f / 66));
    TestSupport::SideConnection side(scoreFile());
    const QString many = QStringLiteral("WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < 2500) ");
    for (const QString& sql :
         {QString(many + QStringLiteral("INSERT INTO games (finished, seconds, wrong_clicks, kind, first_book, last_book, player, bible) "
                                        "SELECT '2026-12-20T10:00:00+01:00', 66, 0, 0, 0, 65, ?, 0 FROM g")),
          QStringLiteral("WITH RECURSIVE b(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM b WHERE n < 65) INSERT INTO clicks (game, n, seconds, due, clicked) "
                         "SELECT id, b.n, b.n + 1.0, b.n, b.n FROM games CROSS JOIN b WHERE player = ? AND id > 2"),
          QStringLiteral("INSERT INTO section_times (game, player, bible, section, seconds) SELECT id, player, bible, 0, 5 FROM games "
                         "WHERE player = ? AND id > 2")})
        QVERIFY2(side.exec(sql, {anna}), qPrintable(side.error));
    const QList<QVariantList> firstsRows = side.select(QStringLiteral("SELECT * FROM games WHERE player = 1"));

    QVERIFY(!History::needsUpgrade(scoreFile()));
    QVERIFY(Players::remove(scoreFile(), anna));
    QCOMPARE(Players::list(scoreFile()), (QList<Players::Player>{{History::firstPlayer, QStringLiteral("Player 1")}}));
    QVERIFY(History::games(scoreFile(), {anna, Bible::Protestant}, std::nullopt, 10).isEmpty());
    QVERIFY(!History::latest(scoreFile(), {anna, Bible::Protestant}));
    QCOMPARE(History::wholeGameCount(scoreFile(), {anna, Bible::Protestant}), 0);
    // A new Anna is another player, with a key never given before.
    const qint64 newAnna = addPlayer(QStringLiteral("Anna"));
    QVERIFY(newAnna > anna);
    QCOMPARE(History::store(scoreFile(), {anna, Bible::Protestant}, finishAt, 66, TestSupport::playedGame(), History::Kind::WholeGame,
                            Catalogue::designed().whole()),
             std::nullopt);

    QVERIFY(History::needsUpgrade(scoreFile()));
    QList<QPair<int, int>> told;
    History::upgrade(scoreFile(), [&](int done, int total) { told.append({done, total}); });
    QVERIFY(told.size() >= 3);
    for (qsizetype n = 1; n < told.size(); ++n)
        QVERIFY(told.at(n).first >= told.at(n - 1).first && told.at(n).second == told.first().second);
    QCOMPARE(told.last(), (QPair<int, int>{2501, 2501}));
    QVERIFY(!History::needsUpgrade(scoreFile()));
    for (const char* sql : {"SELECT count(*) FROM games WHERE player = ?", "SELECT count(*) FROM section_times WHERE player = ?",
                            "SELECT count(*) FROM clicks WHERE game > 2", "SELECT count(*) FROM players WHERE id = ?"}) {
        QCOMPARE(side.select(QString::fromLatin1(sql).replace(QLatin1Char('?'), QString::number(anna))), (QList<QVariantList>{{0}}));
    }
    QCOMPARE(side.select(QStringLiteral("SELECT * FROM games WHERE player = 1")), firstsRows);
    QCOMPARE(Players::list(scoreFile()),
             (QList<Players::Player>{{History::firstPlayer, QStringLiteral("Player 1")}, {newAnna, QStringLiteral("Anna")}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA foreign_key_check")), QList<QVariantList>());
}

void TestPlayers::removeForgetsOnlyThatPlayer()
{
    TestSupport::SideConnection side(scoreFile());
    QVERIFY(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES ('Anna', '00:50:00')")));
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    const Practice::Range law = Catalogue::designed().ofSection(0);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    TestSupport::storeWholeGame(scoreFile(), {anna, Bible::Protestant}, finishAt, 70, TestSupport::playedGame({}, 70.f / 66));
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
    // Out of every read at once; erased at the next start, before the board.
    QVERIFY(History::games(scoreFile(), {anna, Bible::Protestant}, std::nullopt, 10).isEmpty());
    QVERIFY(History::needsUpgrade(scoreFile()));
    History::upgrade(scoreFile(), {});
    QVERIFY(!History::needsUpgrade(scoreFile()));
    QCOMPARE(counts(QString::number(anna)), (QList<QVariantList>{{0}, {0}, {0}, {0}}));
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM players WHERE id = %1").arg(anna)), (QList<QVariantList>{{0}}));
    QCOMPARE(counts(QStringLiteral("1")), firstBefore);
    QCOMPARE(Players::list(scoreFile()), (QList<Players::Player>{{History::firstPlayer, QStringLiteral("Player 1")}}));
    QCOMPARE(side.select(QStringLiteral("SELECT Name, score FROM highscores")),
             (QList<QVariantList>{{QStringLiteral("Anna"), QStringLiteral("00:50:00")}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA foreign_key_check")), QList<QVariantList>());
    // A removed player's key is not given again, so a copy that still remembers it finds none.
    QVERIFY(addPlayer(QStringLiteral("Anna")) > anna);
}

void TestPlayers::gameKeysAreNeverGivenTwice_data()
{
    QTest::addColumn<bool>("versionOne");
    QTest::newRow("a fresh file") << false;
    QTest::newRow("a file of version 1, upgraded") << true;
}

void TestPlayers::gameKeysAreNeverGivenTwice()
{
    QFETCH(bool, versionOne);
    if (versionOne)
        writeVersionOneFile(scoreFile());
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    const qint64 ben = addPlayer(QStringLiteral("Ben"));
    TestSupport::storeWholeGame(scoreFile(), {anna, Bible::Protestant}, finishAt, 66, TestSupport::playedGame());
    const qint64 bens = TestSupport::storeWholeGame(scoreFile(), {ben, Bible::Protestant}, finishAt.addSecs(60), 66, TestSupport::playedGame());
    QVERIFY(Players::remove(scoreFile(), ben));
    // Ben's game was the newest: a list read before he was removed names its key.
    const qint64 next = TestSupport::storeWholeGame(scoreFile(), {anna, Bible::Protestant}, finishAt.addSecs(120), 66, TestSupport::playedGame());
    QVERIFY2(next > bens, qPrintable(QStringLiteral("%1 after %2").arg(next).arg(bens)));
    QVERIFY(!History::isStored(scoreFile(), {anna, Bible::Protestant}, bens));
    QVERIFY(History::isStored(scoreFile(), {anna, Bible::Protestant}, next));
}

void TestPlayers::aGameRemovedInAnotherCopyIsGoneFromReviewHistory()
{
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    TestSupport::storeWholeGame(scoreFile(), {anna, Bible::Protestant}, finishAt, 66, TestSupport::playedGame());
    ReviewHistory history(folder->path(), TestSupport::storeOf(scoreFile()), {anna, Bible::Protestant}, nullptr);
    history.show();
    QCOMPARE(history.list()->model()->rowCount(), 1);
    // Another copy of the program removes Anna while her list is open.
    QVERIFY(Players::remove(scoreFile(), anna));
    QString said;
    answerNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        said = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(history.findChild<QPushButton*>(QStringLiteral("review")), Qt::LeftButton);
    QCOMPARE(said, QStringLiteral("This game is no longer stored: its player was removed in another copy of Quillery. "
                                  "The list now shows the games that are."));
    QCOMPARE(history.list()->model()->rowCount(), 0);
    QVERIFY(!history.findChild<QPushButton*>(QStringLiteral("review"))->isEnabled());
    QVERIFY(TestSupport::visibleWindows(QStringLiteral("Review")).isEmpty());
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
    QTest::newRow("one player") << 1 << ""
                                << "Quillery";
    QTest::newRow("one player, practising") << 1 << "Minor Prophets"
                                            << "Quillery: practising Minor Prophets";
    QTest::newRow("two players") << 2 << ""
                                 << "Quillery: Anna";
    QTest::newRow("two players, practising") << 2 << "Minor Prophets"
                                             << "Quillery: Anna practising Minor Prophets";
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
    QTest::newRow("plain") << "Anna"
                           << "Anna";
    QTest::newRow("a comma") << "Smith, Jo"
                             << "\"Smith, Jo\"";
    QTest::newRow("quotes") << "Jo \"JJ\" Smith"
                            << "\"Jo \"\"JJ\"\" Smith\"";
    QTest::newRow("a line break") << "Jo\nSmith"
                                  << "\"Jo\nSmith\"";
    QTest::newRow("a carriage return") << "Jo\rSmith"
                                       << "\"Jo\rSmith\"";
    QTest::newRow("not ASCII") << "Zo\u00eb \u97d3"
                               << "Zo\u00eb \u97d3";
    QTest::newRow("a formula link") << "=HYPERLINK(\"http://evil.example/?\"&A1,\"click\")"
                                    << "\"'=HYPERLINK(\"\"http://evil.example/?\"\"&A1,\"\"click\"\")\"";
    QTest::newRow("a plus") << "+1+1"
                            << "\"'+1+1\"";
    QTest::newRow("a minus") << "-2+3"
                             << "\"'-2+3\"";
    QTest::newRow("an at") << "@SUM(A1)"
                           << "\"'@SUM(A1)\"";
    QTest::newRow("a leading tab") << "\t=1"
                                   << "\"'\t=1\"";
    QTest::newRow("a leading carriage return") << "\r=1"
                                               << "\"'\r=1\"";
    QTest::newRow("an equals sign inside") << "Jo=Smith"
                                           << "Jo=Smith";
    QTest::newRow("a minus inside") << "Anna-Lena"
                                    << "Anna-Lena";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPlayers::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(Players::csvField(text), field);
}

void TestPlayers::csvHasEveryPlayersGames()
{
    const QString odd = QStringLiteral("Smith, \"Jo\" Junior");
    const qint64 jo = addPlayer(odd);
    TestSupport::storeWholeGame(scoreFile(), {jo, Bible::Protestant}, finishAt, 66, TestSupport::playedGame({{2, 3}}));
    TestSupport::storeWholeGame(scoreFile(), {jo, Bible::Protestant}, finishAt.addSecs(60), 70, TestSupport::playedGame({}, 70.f / 66));
    const QString csv = Players::csv(*TestSupport::storeOf(scoreFile()), Bible::Protestant, finishAt.date());
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), QStringLiteral("Player,Games played,Best whole game (s),Wrong clicks in the last 5,Sections due today,"
                                           "Weakest section,Date,Bible,Kind,Books,Seconds,Wrong clicks"));
    // The first player has no game: one row with their figures. Jo's two games, newest first,
    // the name quoted once in each.
    QCOMPARE(lines.at(1), QStringLiteral("Player 1,0,,0,10,,,,,,,"));
    QCOMPARE(lines.at(2), QStringLiteral("\"Smith, \"\"Jo\"\" Junior\",2,66.00,1,0,Law,2026-12-21T10:01:00+01:00,Protestant,whole game,"
                                         "Genesis to Revelation,70.00,0"));
    QVERIFY(lines.at(3).endsWith(QStringLiteral("2026-12-21T10:00:00+01:00,Protestant,whole game,Genesis to Revelation,66.00,1")));
    QCOMPARE(lines.at(4), QString());
    QCOMPARE(lines.size(), 5);
}

void TestPlayers::csvNamesTheBooksOfTheGamesOrder_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("bibleName");
    QTest::newRow("Catholic") << Bible::Catholic << QStringLiteral("Catholic");
    QTest::newRow("Orthodox") << Bible::Orthodox << QStringLiteral("Orthodox");
}

// The books of a longer order lie past the 66's table, and its sections hold other books: each
// game is named through its own order's catalogue.
void TestPlayers::csvNamesTheBooksOfTheGamesOrder()
{
    QFETCH(Bible, bible);
    QFETCH(QString, bibleName);
    const Catalogue& catalogue = Learn::catalogue(bible);
    const History::Scope scope{History::firstPlayer, bible};
    const Practice::Range afterTheExile = catalogue.ofSection(2);
    const Practice::Range lastBooks{catalogue.count() - 3, catalogue.count() - 1};
    const QList<Click> whole = TestSupport::playedGame({}, 1, catalogue.count());
    History::store(scoreFile(), scope, finishAt, whole.last().seconds, whole, History::Kind::WholeGame, catalogue.whole());
    const QList<Click> section = TestSupport::drillOf(afterTheExile, 1);
    History::store(scoreFile(), scope, finishAt.addSecs(60), section.last().seconds, section, History::Kind::SectionDrill, afterTheExile);
    const QList<Click> weak = TestSupport::drillOf(lastBooks, 1);
    History::store(scoreFile(), scope, finishAt.addSecs(120), weak.last().seconds, weak, History::Kind::WeakSpotDrill, lastBooks);

    const QStringList lines = Players::csv(*TestSupport::storeOf(scoreFile()), bible, finishAt.date()).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    const auto gameColumns = [](const QString& line) { return line.split(QLatin1Char(',')).mid(7, 3); };
    QCOMPARE(gameColumns(lines.at(1)), QStringList({bibleName, QStringLiteral("weak-spot drill"),
                                                    QStringLiteral("%1 to %2").arg(catalogue.fullName(lastBooks.first), catalogue.fullName(lastBooks.last))}));
    QCOMPARE(gameColumns(lines.at(2)), QStringList({bibleName, QStringLiteral("section drill"), QStringLiteral("After the Exile")}));
    QCOMPARE(gameColumns(lines.at(3)), QStringList({bibleName, QStringLiteral("whole game"), QStringLiteral("Genesis to Revelation")}));
}

void TestPlayers::allPlayersOverview()
{
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    for (int n = 0; n < 7; ++n)
        TestSupport::storeWholeGame(scoreFile(), {anna, Bible::Protestant}, finishAt.addSecs(60 * n), 66, TestSupport::playedGame({{40, 41}}));
    // The day after: what a wrong click sent back to the first box is due again.
    const QList<Players::Overview> rows = Players::overview(*TestSupport::storeOf(scoreFile()), Bible::Protestant, finishAt.date().addDays(1));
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

void TestPlayers::allPlayersFitsItsWordsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("best");
    QTest::newRow("English") << "en"
                             << "19.7 s";
    QTest::newRow("German") << "de"
                            << "19,7 s";
    QTest::newRow("Portuguese") << "pt_BR"
                                << "19,7 s";
}

// Names and headings whole at the window's first size, and figures as the language writes them.
void TestPlayers::allPlayersFitsItsWordsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, best);
    Language::instance().choose(language);
    const auto english = qScopeGuard([] { Language::instance().choose(Language::english()); });
    const QString name = QStringLiteral("Maximiliane Sommerfeld-Oberhausen");
    const qint64 player = addPlayer(name);
    History::store(scoreFile(), {player, Bible::Protestant}, finishAt, 19.7f, TestSupport::playedGame({}, 0.29f),
                   History::Kind::WholeGame, Catalogue::designed().whole());
    AllPlayers window(folder->path(), TestSupport::storeOf(scoreFile()), Bible::Protestant);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("players"));
    QCOMPARE(table->item(1, 2)->text(), best);
    const QFontMetrics metrics = table->fontMetrics();
    QVERIFY2(table->visualItemRect(table->item(1, 0)).width() > metrics.horizontalAdvance(name),
             qPrintable(QString::number(table->visualItemRect(table->item(1, 0)).width())));
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < table->columnCount(); ++column)
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(QStringLiteral("%1: %2 < %3, window %4").arg(table->horizontalHeaderItem(column)->text()).arg(header->sectionSize(column)).arg(header->sectionSizeHint(column)).arg(window.width())));
    QVERIFY(window.screen()->availableGeometry().contains(window.geometry()));
}

void TestPlayers::exportIsOfferedInThePlayersFolder()
{
    // Started from another folder, which the export must not offer.
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder->path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(started); });
    AllPlayers window(folder->path(), TestSupport::storeOf(scoreFile()), Bible::Protestant);
    window.show();
    QString offered;
    answerNextModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        offered = files->directory().absolutePath();
        files->reject();
    });
    window.findChild<QPushButton*>(QStringLiteral("export"))->click();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(offered, QFileInfo(documents).isDir() ? documents : QDir::homePath());
    QVERIFY(offered != QDir(folder->path()).absolutePath());
}

void TestPlayers::allPlayersWindowExports()
{
    const QString odd = QStringLiteral("Smith, \"Jo\" Junior \u05e9\u05e8\u05d4");
    const qint64 jo = addPlayer(odd);
    TestSupport::storeWholeGame(scoreFile(), {jo, Bible::Protestant}, finishAt, 66, TestSupport::playedGame({{2, 3}}));
    AllPlayers window(folder->path(), TestSupport::storeOf(scoreFile()), Bible::Protestant);
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("players"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), odd);
    QCOMPARE(shownToolTip(table->item(1, 0)->toolTip()), odd);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("1 min 06.0 s"));

    const QString path = folder->file(QStringLiteral("players.csv"));
    QVERIFY(window.exportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(bytes.mid(3)), Players::csv(*TestSupport::storeOf(scoreFile()), Bible::Protestant, QDate::currentDate()));
    QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("\"Smith, \"\"Jo\"\" Junior \u05e9\u05e8\u05d4\"")));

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

void TestPlayers::markupInNamesIsShownAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bold") << "<b>Anna</b>";
    QTest::newRow("a picture") << "Ben<img src=\"x.png\">";
    QTest::newRow("an entity") << "Jo &amp; Ann";
    QTest::newRow("a paragraph with a style") << "<p style=\"color:red\">Red</p>";
}

void TestPlayers::markupInNamesIsShownAsTyped()
{
    QFETCH(QString, name);
    const qint64 id = addPlayer(name);
    QVERIFY(id > 0);
    AllPlayers window(folder->path(), TestSupport::storeOf(scoreFile()), Bible::Protestant);
    const QTableWidgetItem* row = window.findChild<QTableWidget*>(QStringLiteral("players"))->item(1, 0);
    QCOMPARE(row->text(), name);
    QCOMPARE(shownToolTip(row->toolTip()), name);
    Form1 form(folder->path());
    const QAction* item = form.findChild<QAction*>(QStringLiteral("mnuPlayer(%1)").arg(id));
    QVERIFY(item);
    QCOMPARE(shownToolTip(item->toolTip()), name);
}

void TestPlayers::newPlayerByEnter()
{
    answerNextModal([](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Player"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("name"));
        QTest::keyClicks(name, QStringLiteral("Anna"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<qint64> added = PlayerDialogs::newPlayer(*TestSupport::storeOf(scoreFile()), nullptr);
    QVERIFY(added);
    QCOMPARE(Players::list(scoreFile()).last(), (Players::Player{*added, QStringLiteral("Anna")}));
}

void TestPlayers::refusedNameKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("empty") << ""
                           << "Type the player's name.";
    QTest::newRow("spaces only") << "   "
                                 << "Type the player's name.";
    QTest::newRow("used already") << "Anna"
                                  << "There is a player called Anna already. Choose another name.";
    QTest::newRow("a line break inside") << "Anna\nBo"
                                         << "A name cannot hold a control character, such as a tab or a line break.";
    QTest::newRow("a right-to-left override") << QStringLiteral("Anna\u202egnp.exe")
                                              << "A name cannot hold a character that turns the direction of the text, which would show it in another order.";
    QTest::newRow("a zero-width space") << QStringLiteral("\u200b") << "This name shows nothing: type at least one letter, digit or sign.";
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
        // Pasted, as a name with a control character reaches the box.
        name->insert(typed);
        QTest::keyClick(name, Qt::Key_Return);
        stillOpen = dialog->isVisible();
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("problem"));
        problem = label->isVisible() ? label->text() : QString();
        // A name that is free is taken at once.
        name->setText(QStringLiteral("Ben"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<qint64> added = PlayerDialogs::newPlayer(*TestSupport::storeOf(scoreFile()), nullptr);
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
    QVERIFY(PlayerDialogs::renamePlayer(*TestSupport::storeOf(scoreFile()), {anna, QStringLiteral("Anna")}, nullptr));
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
    TestSupport::storeWholeGame(scoreFile(), {anna, Bible::Protestant}, finishAt, 66, TestSupport::playedGame());
    QString asked;
    answerNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        asked = box->text();
        QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    });
    QCOMPARE(PlayerDialogs::removePlayer(*TestSupport::storeOf(scoreFile()), {anna, QStringLiteral("Anna")}, nullptr), yes);
    QCOMPARE(asked, QStringLiteral("Remove Anna and forget their games?"));
    QCOMPARE(Players::list(scoreFile()).size(), yes ? 1 : 2);
    QCOMPARE(History::games(scoreFile(), {anna, Bible::Protestant}, std::nullopt, 10).size(), yes ? 0 : 1);
}

void TestPlayers::removeTheLastSaysSo()
{
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    QString said;
    answerNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        said = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(!PlayerDialogs::removePlayer(*TestSupport::storeOf(scoreFile()), Players::list(scoreFile()).first(), nullptr));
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
    QCOMPARE(shownToolTip(item->toolTip()), longName);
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
    QCOMPARE(shownToolTip(tip), longName);
}

void TestPlayers::playerMenuSwitchesEverything()
{
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    TestSupport::storeWholeGame(scoreFile(), {anna, Bible::Protestant}, finishAt.addDays(-1), 70, TestSupport::playedGame({}, 70.f / 66));
    TestSupport::storeWholeGame(scoreFile(), {anna, Bible::Protestant}, finishAt, 80, TestSupport::playedGame({}, 80.f / 66));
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
        return GameFigures::secondsText(History::progress(scoreFile(), scope, History::chartedGames).sections[1].best, QLocale::c());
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

void TestPlayers::removePlayerWaitsForTheirGame_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("a whole game") << "mnustart";
    QTest::newRow("a section drill") << "mnuPractiseSection(0)";
}

void TestPlayers::removePlayerWaitsForTheirGame()
{
    QFETCH(QString, start);
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    QSettings().setValue(QStringLiteral("player"), anna);
    Form1 form(folder->path());
    auto* remove = form.findChild<QAction*>(QStringLiteral("mnuRemovePlayer"));
    QVERIFY(remove->isEnabled());
    form.findChild<QAction*>(start)->trigger();
    QVERIFY(!remove->isEnabled());
    // Another player may be removed meanwhile; Anna's own game keeps her.
    form.findChild<QAction*>(QStringLiteral("mnuPlayer(1)"))->trigger();
    QVERIFY(remove->isEnabled());
    form.findChild<QAction*>(QStringLiteral("mnuPlayer(%1)").arg(anna))->trigger();
    QVERIFY(!remove->isEnabled());
    form.findChild<QAction*>(QStringLiteral("mnurestart"))->trigger();
    QVERIFY(remove->isEnabled());
}

void TestPlayers::aPlayerRemovedInAnotherCopyFinishesTheirGame_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("books");
    QTest::newRow("a whole game") << "mnustart" << Books::count;
    QTest::newRow("a section drill") << "mnuPractiseSection(0)" << 5;
}

void TestPlayers::aPlayerRemovedInAnotherCopyFinishesTheirGame()
{
    QFETCH(QString, start);
    QFETCH(int, books);
    const qint64 anna = addPlayer(QStringLiteral("Anna"));
    QSettings().setValue(QStringLiteral("player"), anna);
    Form1 form(folder->path());
    form.Form_Load();
    form.show();
    form.findChild<QAction*>(start)->trigger();
    // Another copy of the program on the same file removes Anna during her game.
    QVERIFY(Players::remove(scoreFile(), anna));
    QString said;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog->objectName() == QLatin1String("Form2")) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();
    for (int book = 0; book < books; ++book) {
        auto* button = form.findChild<QWidget*>(QStringLiteral("Command1(%1)").arg(book));
        QVERIFY2(button, qPrintable(QString::number(book)));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    answer.stop();
    QCOMPARE(said, QStringLiteral("Anna was removed in another copy of Quillery, so this game is not kept in any history."));
    // The program goes on, with the players that are left; nothing of Anna's is stored again.
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillery"));
    QVERIFY(!form.findChild<QAction*>(QStringLiteral("mnuPlayer(%1)").arg(anna)));
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM games")), (QList<QVariantList>{{0}}));
    // A whole game's time is ranked all the same.
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM highscores")), (QList<QVariantList>{{start == QLatin1String("mnustart") ? 1 : 0}}));
    QVERIFY(TestSupport::visibleWindows(QStringLiteral("Review")).isEmpty());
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
