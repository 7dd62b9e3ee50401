// SPDX-License-Identifier: GPL-3.0-or-later
// bench_calls APPDIR [ROUNDS]: rounds of Where Is It? and of Before and After on the maximized
// board; each sample is one answer, from the click to the next call's board state (the caption
// shown for the answer, the call's line, the countdown) painted and at the X server. The last
// answer of a round, which opens the round's table, is a figure of its own.
#include "bench/benchsupport.h"
#include "bench/board.h"

#include "app/bookbutton.h"
#include "app/callsmenu.h"
#include "app/callsplay.h"
#include "app/form1.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 2)
        Bench::fail("usage: bench_calls APPDIR [ROUNDS]");
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    Form1 form(QString::fromLocal8Bit(argv[1]));
    Bench::openBoard(form);
    Bench::settle(300);
    CallsMenu& menu = form.callsMenu();
    for (int round = 0; round < rounds; ++round) {
        for (const Calls::Form calls : {Calls::Form::WhereIsIt, Calls::Form::BeforeAndAfter}) {
            menu.play(calls);
            Bench::settle(100);
            while (menu.running()) {
                const QList<int> answers = menu.round().current()->answers();
                const bool last = menu.round().current()->table().size() == Calls::callsPerRound - 1;
                for (const int book : answers) {
                    auto* button = form.findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(book));
                    const qint64 start = Bench::monotonicNs();
                    button->click();
                    QApplication::sendPostedEvents();
                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    Bench::syncWithServer();
                    Bench::report(last ? "call_finish_ms" : "call_ms", double(Bench::monotonicNs() - start) / 1e6);
                    Bench::settle(20);
                }
            }
            Bench::settle(200);
        }
    }
    return 0;
}
