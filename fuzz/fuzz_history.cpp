// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the game history's reader: the input is the score FILE, perhaps damaged,
// and the reads of the Review and Progress windows and of the weak-spot drill run on it. Built
// by run-fuzz.sh with clang, never by the project's own build.
#include "fuzz/fuzzsupport.h"
#include "learn/gamefigures.h"
#include "learn/history.h"

#include <QFile>

#include <cstdint>

namespace {
using Fuzz::check;

QTemporaryDir* workDir = nullptr;

// A game the reader hands out is one the Review window can show.
void checkGame(const History::StoredGame& game)
{
    check(GameFigures::fault(game.clicks, game.summary.range).isEmpty(), "a read game has no fault");
    check(GameFigures::of(game.clicks, game.summary.range).wrongClicks == game.summary.wrongClicks,
          "its wrong clicks are counted right");
    check(!game.recent.isEmpty() && game.recent.size() <= 10, "it is among the recent games");
    check(game.frequentMixUps.size() <= 3, "at most three frequent mix-ups");
    for (const GameFigures::MixUp& mixUp : game.frequentMixUps)
        check(mixUp.due >= 0 && mixUp.due < Books::count && mixUp.clicked >= 0 && mixUp.clicked < Books::count,
              "a mix-up names books of the catalogue");
}

void readHistory(const QString& path)
{
    if (const std::optional<History::StoredGame> latest = History::latest(path))
        checkGame(*latest);
    const QList<History::GameSummary> page = History::games(path, std::nullopt, 5);
    check(page.size() <= 5, "a page holds at most its limit");
    for (qsizetype i = 1; i < page.size(); ++i)
        check(page.at(i).id < page.at(i - 1).id, "the list runs newest first");
    if (!page.isEmpty()) {
        for (const History::GameSummary& older : History::games(path, page.last().id, 5))
            check(older.id < page.last().id, "the next page lies below the first");
        checkGame(History::game(path, page.last().id));
    }
    // What the Progress window and the weak-spot drill read.
    const History::Progress progress = History::progress(path);
    for (const History::SectionProgress& section : progress.sections) {
        check(section.entry.box >= 1 && section.entry.box <= Schedule::boxes, "a box of the schedule");
        check(section.recentWrong >= 0 && section.recentWrong <= section.recentClicks, "no more wrong clicks than clicks");
    }
    check(History::recentClicks(path, 20).size() <= 20, "at most the last 20 games");
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    workDir = Fuzz::start(argc, argv, QStringLiteral("fuzz_history"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = workDir->filePath(QStringLiteral("highscores.mdb"));
    Fuzz::writeFresh(path, data, size);
    try {
        readHistory(path);
    } catch (const Fuzz::FatalError&) {
    }
    return 0;
}
