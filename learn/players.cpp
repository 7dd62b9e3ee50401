// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/players.h"

#include "store/sqlitestore.h"

#include "game/sections.h"
#include "learn/gamefigures.h"
#include "learn/learncatalogue.h"
#include "learn/schedule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>

Players::Player Players::chosen(const QList<Player>& players, std::optional<qint64> remembered)
{
    const auto found = std::find_if(players.begin(), players.end(), [&](const Player& player) { return player.id == remembered; });
    return found != players.end() ? *found : players.first();
}

QList<Players::Player> Players::atStart(const QString& scoreFile)
{
    if (!QFileInfo::exists(scoreFile))
        return {{History::firstPlayer, firstName()}};
    return SqliteStore(scoreFile).players();
}

QString Players::windowTitle(const QList<Player>& players, const Player& current, const QString& practising)
{
    // The titles of one player are the main window's own, translated as they were there.
    if (players.size() < 2)
        return practising.isEmpty() ? QCoreApplication::translate("Form1", "Quillery")
                                    : QCoreApplication::translate("Form1", "Quillery: practising %1").arg(practising);
    //: %1 is the player's name.
    return practising.isEmpty() ? QCoreApplication::translate("Players", "Quillery: %1").arg(current.name)
                                //: %1 is the player's name, %2 the section or books practised.
                                : QCoreApplication::translate("Players", "Quillery: %1 practising %2").arg(current.name, practising);
}

QList<Players::Overview> Players::overview(const GameStore& store, Bible bible, const QDate& today)
{
    QList<Overview> rows;
    for (const Player& player : store.players()) {
        const History::Scope scope{player.id, bible};
        Overview row;
        row.player = player;
        row.wholeGames = store.wholeGameCount(scope);
        // Only the best and the schedule are shown: one charted game is enough.
        const History::Progress progress = store.progress(scope, 1);
        if (!progress.bestSoFar.isEmpty())
            row.best = progress.bestSoFar.last();
        for (const History::GameSummary& game : store.games(scope, std::nullopt, 5))
            row.recentWrong += game.wrongClicks;
        Schedule::Entries entries;
        int mostWrong = 0;
        for (int section = 0; section < Sections::count; ++section) {
            entries[section] = progress.sections[section].entry;
            if (progress.sections[section].recentWrong > mostWrong) {
                mostWrong = progress.sections[section].recentWrong;
                row.weakestSection = section;
            }
        }
        row.dueToday = int(Schedule::dueSections(entries, today).size());
        rows.append(row);
    }
    return rows;
}

QString Players::csvField(const QString& text)
{
    // A spreadsheet runs a field that begins like a formula; a leading apostrophe keeps it text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    const bool formula = !text.isEmpty() && formulaStarts.contains(text.front());
    if (!formula && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = formula ? QLatin1Char('\'') + text : text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {
QString kindText(History::Kind kind)
{
    switch (kind) {
    case History::Kind::WholeGame:
        return QCoreApplication::translate("Players", "whole game");
    case History::Kind::SectionDrill:
        return QCoreApplication::translate("Players", "section drill");
    case History::Kind::WeakSpotDrill:
        return QCoreApplication::translate("Players", "weak-spot drill");
    }
    return {};
}

// The order a game was played in, as a column of the export names it.
QString bibleText(Bible bible)
{
    switch (bible) {
    case Bible::Protestant:
        return QCoreApplication::translate("Players", "Protestant");
    case Bible::Luther:
        return QCoreApplication::translate("Players", "Protestant, Luther's order");
    case Bible::Catholic:
        return QCoreApplication::translate("Players", "Catholic");
    case Bible::Orthodox:
        return QCoreApplication::translate("Players", "Orthodox");
    }
    return {};
}

QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(Players::csvField(field));
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}
}

QString Players::csv(const GameStore& store, Bible bible, const QDate& today, const StepsDone& progress)
{
    // Figures as a spreadsheet reads them in any locale: a point before the decimals, no
    // group separators.
    const QLocale numbers = QLocale::c();
    QString text = csvLine({QCoreApplication::translate("Players", "Player"), QCoreApplication::translate("Players", "Games played"),
                            QCoreApplication::translate("Players", "Best whole game (s)"),
                            QCoreApplication::translate("Players", "Wrong clicks in the last 5"),
                            QCoreApplication::translate("Players", "Sections due today"),
                            QCoreApplication::translate("Players", "Weakest section"), QCoreApplication::translate("Players", "Date"),
                            QCoreApplication::translate("Players", "Bible"), QCoreApplication::translate("Players", "Kind"), QCoreApplication::translate("Players", "Books"),
                            QCoreApplication::translate("Players", "Seconds"), QCoreApplication::translate("Players", "Wrong clicks")});
    // The books of a game are named as its own order names them, in the current language.
    const Catalogue& catalogue = Learn::catalogue(bible);
    const QList<Overview> rows = overview(store, bible, today);
    for (qsizetype n = 0; n < rows.size(); ++n) {
        const Overview& row = rows.at(n);
        const QStringList player{row.player.name, numbers.toString(row.wholeGames),
                                 row.best > 0 ? numbers.toString(row.best, 'f', 2) : QString(), numbers.toString(row.recentWrong),
                                 numbers.toString(row.dueToday), row.weakestSection ? Sections::name(*row.weakestSection) : QString()};
        const History::Scope scope{row.player.id, bible};
        std::optional<qint64> before;
        bool any = false;
        for (QList<History::GameSummary> page; !(page = store.games(scope, before, 1000)).isEmpty(); before = page.last().id) {
            for (const History::GameSummary& game : std::as_const(page))
                text += csvLine(player + QStringList{game.finished, bibleText(bible), kindText(game.kind), GameFigures::rangeName(game.range, catalogue), numbers.toString(game.seconds, 'f', 2), numbers.toString(game.wrongClicks)});
            any = true;
        }
        if (!any)
            text += csvLine(player + QStringList{QString(), QString(), QString(), QString(), QString(), QString()});
        if (progress)
            progress(int(n) + 1, int(rows.size()));
    }
    return text;
}
