// SPDX-License-Identifier: GPL-3.0-or-later
// bench_click APPDIR [PERCENT] [BIBLE] [OPTIONS]: one game on the maximized board, at actual size
// or zoomed to PERCENT, of the designed 66 or the order BIBLE names ("orthodox"), with the
// Options items OPTIONS names checked ("mnuSpeak,mnuSounds"); each sample is one correct click,
// its 30 slide steps painted, and the round trip that tells they have reached the X server.
#include "bench/benchsupport.h"
#include "bench/board.h"

#include "app/form1.h"
#include "game/biblesetting.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 2)
        Bench::fail("usage: bench_click APPDIR [PERCENT] [BIBLE]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int percent = argc > 2 ? QByteArray(argv[2]).toInt() : 100;
    const Bible bible = BibleSetting::fromValue(argc > 3 ? QString::fromLatin1(argv[3]) : QString());

    const QStringList options = argc > 4 ? QString::fromLatin1(argv[4]).split(u',') : QStringList();
    // Options checked here are never the player's: the settings they write are thrown away.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    Form1 form(appDir);
    Bench::openBoard(form);
    form.mnuBible_Click(bible);
    Bench::zoomTo(form, percent);
    for (const QString& name : options) {
        auto* item = form.findChild<QAction*>(name);
        // Speak is enabled once the speech service has answered.
        if (!item || !Bench::waitUntil([item] { return item->isEnabled(); }, 5000))
            Bench::fail("an option named is missing or stays disabled");
        item->trigger();
    }
    Bench::settle(300);

    form.mnustart_Click();
    Bench::settle(100);
    // The last book finishes the game and asks for a name; every other click is a full slide.
    for (int book = 0; book < form.currentCatalogue().count() - 1; ++book) {
        const qint64 start = Bench::monotonicNs();
        form.Command1_Click(book);
        Bench::syncWithServer();
        Bench::report("click_ms", double(Bench::monotonicNs() - start) / 1e6);
        Bench::settle(20);
    }
    return 0;
}
