// SPDX-License-Identifier: GPL-3.0-or-later
// bench_typeahead APPDIR: the maximized board after Start; each sample is one letter typed on
// the board (the first three letters of the full name of every third book), from the key event to
// the focus on the book found, its old and new focus painted and at the X server.
#include "bench/benchsupport.h"
#include "bench/board.h"

#include "app/form1.h"
#include "game/typeahead.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QKeyEvent>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 2)
        Bench::fail("usage: bench_typeahead APPDIR");
    Form1 form(QString::fromLocal8Bit(argv[1]));
    Bench::openBoard(form);
    form.mnustart_Click();
    Bench::settle(100);

    const Catalogue& books = form.currentCatalogue();
    for (int book = 0; book < books.count(); book += 3) {
        for (const QChar letter : TypeAhead::folded(books.fullName(book)).left(3)) {
            QWidget* target = QApplication::focusWidget();
            if (!target)
                Bench::fail("nothing has the keyboard");
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            const qint64 start = Bench::monotonicNs();
            QApplication::sendEvent(target, &press);
            // The paint of the focus change is posted; it is part of the move the player sees.
            QApplication::sendPostedEvents();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            Bench::syncWithServer();
            Bench::report("typeahead_ms", double(Bench::monotonicNs() - start) / 1e6);
        }
        // A pause past the type-ahead's, so that the next book's letters begin a new name.
        Bench::settle(int(TypeAhead::pauseMs) + 50);
    }
    return 0;
}
