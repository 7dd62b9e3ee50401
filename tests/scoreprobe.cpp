// SPDX-License-Identifier: GPL-3.0-or-later
// A child program for the tests of the score table's fatal paths, which end the process.
// score_probe [--as-nobody] COMMAND FILE [ARGUMENT...]
// It reports the message box it meets as one JSON line {"title": ..., "text": ...} on stdout,
// presses its button, and lets the program end as it would.

#include "store/dao.h"
#include "store/scoretable.h"
#include "ui/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <grp.h>
#include <unistd.h>

namespace {
void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The command on the file; a failure of the store shows its message box.
int probe(const QString& command, const QString& path, const QStringList& args)
{
    Database db = DBEngine::OpenDatabase(path);
    Recordset set = openScoreTable(db, Bible::Protestant);
    if (command == QLatin1String("open")) {
        say(QStringLiteral("rows %1").arg(set.RecordCount()));
    } else if (command == QLatin1String("read") && args.size() == 3) {
        say(QStringLiteral("value %1").arg(set.Fields(args.at(2)).Value()));
    } else if (command == QLatin1String("store") && args.size() == 4) {
        storeScore(set, args.at(2), args.at(3));
        say(QStringLiteral("stored"));
    } else if (command == QLatin1String("delete")) {
        set.Delete();
        say(QStringLiteral("deleted"));
    } else if (command == QLatin1String("clear")) {
        deleteAllScores(set);
        say(QStringLiteral("cleared"));
    } else if (command == QLatin1String("count") && args.size() == 3) {
        say(QStringLiteral("count %1").arg(countScoresAtOrBelow(set, args.at(2))));
    } else if (command == QLatin1String("list")) {
        say(QStringLiteral("listed %1").arg(listScores(set).size()));
    } else {
        std::fprintf(stderr, "score_probe: unknown command %s\n", qPrintable(command));
        return 2;
    }
    return 0;
}
}

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Root may write any file; a write-protected file is only write-protected for someone else.
    const bool asNobody = !args.isEmpty() && args.first() == QLatin1String("--as-nobody");
    if (asNobody)
        args.removeFirst();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: score_probe [--as-nobody] open|read|store|delete|count|list FILE [ARGUMENT...]\n");
        return 2;
    }
    const QString command = args.at(0);
    const QString path = args.at(1);

    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->buttons().isEmpty())
            return;
        const QJsonObject seen{{QStringLiteral("title"), box->windowTitle()}, {QStringLiteral("text"), box->text()}};
        say(QString::fromUtf8(QJsonDocument(seen).toJson(QJsonDocument::Compact)));
        box->buttons().first()->click();
    });
    boxWatch.start(10);

    if (asNobody) {
        const gid_t nobodyGroup = 65534;
        const uid_t nobodyUser = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nobodyGroup) != 0 || setuid(nobodyUser) != 0) {
            std::perror("score_probe: dropping privileges");
            return 2;
        }
    }

    say(QStringLiteral("opening"));
    return orFatal([&] { return probe(command, path, args); });
}
