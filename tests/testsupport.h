// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/gamestore.h"

#include <QDateTime>
#include <QFileDevice>
#include <QList>
#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

class QMenu;
class QWidget;

namespace TestSupport {
// The store of the score file, as the main window makes it for the windows it opens.
std::shared_ptr<GameStore> storeOf(const QString& scoreFile);
// Stores a whole game of the scope's Bible in the score file.
qint64 storeWholeGame(const QString& scoreFile, const History::Scope& scope, const QDateTime& finished, float seconds,
                      const QList<Click>& clicks);

// Installs the message filter that drops the offscreen platform's note about size hints,
// and the fonts the program uses. Call from initTestCase().
void prepare();

// The application folder the build laid out.
QString buildAppDir();

// The visible top-level windows of this object name.
QList<QWidget*> visibleWindows(const QString& objectName);

// A private copy of the built application folder, so that no test touches the real score file.
// Only the score file is copied; every other file is a hard link to the build's (a copy where
// the temporary folder lies on another file system), so a test that damages a picture or a
// text replaces the file, as writeFile does, and never writes into it. A write through a link
// ends the test when the folder goes.
class AppFolder {
public:
    AppFolder();
    ~AppFolder();
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
    bool isValid() const { return dir.isValid() && laidOut; }

private:
    struct SharedFile {
        QString buildPath;
        QDateTime modified;
        QFileDevice::Permissions permissions;
    };

    QTemporaryDir dir;
    bool laidOut = false;
    QList<SharedFile> shared;
};

// A fatal error inside a test would wait in its modal box until the time limit; the timer
// presses any such box, so the test ends at once with status 1 and the message on stderr.
void pressFatalMessageBoxes(QTimer& timer);

// A child program's run on the offscreen platform.
struct ProgramRun {
    bool finished = false; // false: still running at the time limit, and killed
    bool crashed = false;
    int exitCode = -1;
    QString output;
    QString errors;
};
ProgramRun runOffscreen(const QString& program, const QStringList& arguments,
                        const QProcessEnvironment& extraEnvironment = {}, int timeoutMs = 60000);

// The real-window tests press keys and click as a player does, through xdotool on the X
// server of DISPLAY. Runs it and gives its output.
QString xdotool(const QStringList& arguments);
// A real click, from the X server, at a point of the screen or at the middle of a widget.
void clickAt(QPoint global);
void clickAt(const QWidget* widget);
// A real click on the widget, once the widget has handled it; false if it never arrived.
bool clickDelivered(QWidget* widget);
// Real keys pressed and released, once the program has handled them; false if they never arrived.
bool keysDelivered(const QString& keys);
// A real click on a menu's item (or on the item that opens the submenu of that object name),
// once the menu is up.
void clickItem(QMenu* menu, const QString& name);
// After a test of the main window: closes every other top-level window, deletes the main
// window (if any) and what was closed, so that the next test starts with no window.
void closeWindows(QWidget* mainWindow);
// The visible top-level window of that object name, if there is one.
QWidget* visibleWindow(const QString& objectName);
// The book of the first visible book viewer; empty without one.
QString viewedBook();

// What a screen reader's side needs and this machine or session lacks (AT-SPI for Python, the
// session bus of tests/a11y-session.sh), as a reason to skip; empty when nothing is missing.
QString missingScreenReader();
// The Python that has AT-SPI.
inline const QString atspiPython = QStringLiteral("/usr/bin/python3");

// Writes bytes to a new file in place of the old one, which is removed first: a file that was a
// link stays as it was.
void writeFile(const QString& path, const QByteArray& bytes);
}
