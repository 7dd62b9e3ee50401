// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the score-table layer: the input is the score FILE, perhaps damaged, and
// the high-score window's operations run on it. Built by run-fuzz.sh with clang, never by the
// project's own build.
#include "fuzz/fuzzsupport.h"
#include "store/dao.h"
#include "store/scoretable.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>

namespace {
using Fuzz::check;

QTemporaryDir* workDir = nullptr;

// A file that opens holds no schema object that the program never makes. SQLite refuses a row
// whose type column names another kind than its text creates, but for the letters' case.
void checkOnlyOwnObjects(Database& db)
{
    const Recordset foreign = db.OpenRecordset(
        QStringLiteral("SELECT * FROM sqlite_schema WHERE lower(type) NOT IN ('table', 'index')"), dbOpenDynaset);
    check(foreign.RecordCount() == 0, "an opened file holds only tables and indexes");
}

// The window's load: rank a new score, then list the best 17, which trims the table by one.
void showHighScores(const QString& path)
{
    Database db = DBEngine::OpenDatabase(path);
    checkOnlyOwnObjects(db);
    {
        Recordset ranked = openScoreTable(db, Bible::Protestant);
        const qint32 count = ranked.RecordCount();
        check(count >= 0, "RecordCount is not negative");
        if (count > 0) {
            ranked.MoveLast();
            check(!ranked.BOF() && !ranked.Eof(), "MoveLast on rows stands on a row");
            ranked.MoveFirst();
            check(!ranked.BOF() && !ranked.Eof(), "MoveFirst on rows stands on a row");
        } else {
            check(ranked.BOF() && ranked.Eof(), "a set without rows is at BOF and EOF");
        }
        const int below = countScoresAtOrBelow(ranked, QStringLiteral("00:30:00"));
        check(below >= 0 && below <= count, "counted scores within the set");
        check(ranked.Eof(), "counting ends at EOF");
    }
    Recordset listed = openScoreTable(db, Bible::Protestant);
    const qint32 before = listed.RecordCount();
    if (before > 0) {
        listed.MoveLast();
        listed.MoveFirst();
    }
    const QList<ListedScore> rows = listScores(listed);
    check(rows.size() == std::min<qsizetype>(before, listedRows), "the listing holds the first 17 rows");
    check(listed.RecordCount() == (before > listedRows ? before - 1 : before), "only an 18th row is trimmed");
    for (qsizetype r = 0; r < rows.size(); ++r) {
        check(!scoreBefore(rows.at(r).score, rows.at(r).score), "no score ranks before itself");
        if (r > 0)
            check(!scoreBefore(rows.at(r).score, rows.at(r - 1).score), "the listing is in score order");
    }
}

void clearScoreboard(const QString& path)
{
    Database db = DBEngine::OpenDatabase(path);
    checkOnlyOwnObjects(db);
    {
        Recordset set = openScoreTable(db, Bible::Protestant);
        deleteAllScores(set);
        check(set.RecordCount() == 0 && set.BOF() && set.Eof(), "a cleared set is empty");
    }
    // No trigger of the file's own can put rows back: a file with one does not open.
    const Recordset again = openScoreTable(db, Bible::Protestant);
    check(again.RecordCount() == 0, "a cleared table stays empty");
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    workDir = Fuzz::start(*argc, *argv, QStringLiteral("fuzz_recordset"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString shown = workDir->filePath(QStringLiteral("highscores.mdb"));
    const QString cleared = workDir->filePath(QStringLiteral("cleared.mdb"));
    Fuzz::writeFresh(shown, data, size);
    Fuzz::writeFresh(cleared, data, size);
    try {
        showHighScores(shown);
    } catch (const StoreError&) {
    }
    try {
        clearScoreboard(cleared);
    } catch (const StoreError&) {
    }
    return 0;
}
