// libFuzzer target for the game history's reader: the input is the score FILE, perhaps damaged,
// and the Review windows' reads run on it. Built by run-fuzz.sh with clang, never by the
// project's own build.
#include "game/fatal.h"
#include "learn/gamefigures.h"
#include "learn/history.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// A fatal error is the reader's answer to a bad file; here it ends one input instead of the process.
struct FatalError {};

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void abortOnMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "Qt message: %s\n", qPrintable(message));
    std::abort();
}

QTemporaryDir* workDir = nullptr;

// A game the reader hands out is one the Review window can show.
void checkGame(const History::StoredGame& game)
{
    check(GameFigures::fault(game.clicks).isEmpty(), "a read game has no fault");
    check(GameFigures::of(game.clicks).wrongClicks == game.summary.wrongClicks, "its wrong clicks are counted right");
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
    const QList<History::GameSummary> page = History::games(path, 0, 5);
    check(page.size() <= 5, "a page holds at most its limit");
    for (qsizetype i = 1; i < page.size(); ++i)
        check(page.at(i).id < page.at(i - 1).id, "the list runs newest first");
    if (!page.isEmpty()) {
        for (const History::GameSummary& older : History::games(path, page.last().id, 5))
            check(older.id < page.last().id, "the next page lies below the first");
        checkGame(History::game(path, page.last().id));
    }
}
}

void fatalError(const QString&, const QString&, const QString&)
{
    throw FatalError{};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler(abortOnMessage);
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    workDir = new QTemporaryDir(base + QStringLiteral("/fuzz_history-XXXXXX"));
    check(workDir->isValid(), "a work folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = workDir->filePath(QStringLiteral("highscores.mdb"));
    // A journal left beside the file would be rolled back into the next input.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly), "the work file opens");
    check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size), "the work file is written");
    file.close();
    try {
        readHistory(path);
    } catch (const FatalError&) {
    }
    return 0;
}
