// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the score-table layer: the input is the score FILE, perhaps damaged, and
// the high-score window's operations run on it. Built by run-fuzz.sh with clang, never by the
// project's own build.
#include "fuzz/fuzzsupport.h"
#include "scores/dao.h"
#include "scores/scoretable.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>

namespace {
using Fuzz::check;

QTemporaryDir* workDir = nullptr;

// The window's load: rank a new score, then list the best 17, which trims the table by one.
void showHighScores(const QString& path)
{
    Database db = DBEngine::OpenDatabase(path);
    {
        Recordset ranked = db.OpenRecordset(scoreQuery, dbOpenDynaset);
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
    Recordset listed = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    const qint32 before = listed.RecordCount();
    if (before > 0) {
        listed.MoveLast();
        listed.MoveFirst();
    }
    const QList<ListedScore> rows = listScores(listed);
    check(rows.size() == std::min<qsizetype>(before, listedRows), "the listing holds the first 17 rows");
    check(listed.RecordCount() == (before > listedRows ? before - 1 : before), "only an 18th row is trimmed");
}

void clearScoreboard(const QString& path)
{
    Database db = DBEngine::OpenDatabase(path);
    {
        Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
        deleteAllScores(set);
        check(set.RecordCount() == 0 && set.BOF() && set.Eof(), "a cleared set is empty");
    }
    // A trigger in a damaged schema may put rows back; without one the table is empty. SQLite
    // knows a trigger by its text, whatever the type column says, and even when that text is
    // stored as a blob, which LIKE alone would not match.
    const Recordset triggers = db.OpenRecordset(QStringLiteral("SELECT * FROM sqlite_master WHERE CAST(sql AS TEXT) LIKE '%trigger%'"), dbOpenDynaset);
    if (triggers.RecordCount() == 0) {
        const Recordset again = db.OpenRecordset(scoreQuery, dbOpenDynaset);
        check(again.RecordCount() == 0, "a cleared table stays empty");
    }
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    workDir = Fuzz::start(argc, argv, QStringLiteral("fuzz_recordset"));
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
    } catch (const Fuzz::FatalError&) {
    }
    try {
        clearScoreboard(cleared);
    } catch (const Fuzz::FatalError&) {
    }
    return 0;
}
