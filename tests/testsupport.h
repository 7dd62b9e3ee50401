// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

class QWidget;

namespace TestSupport {
// Installs the message filter that drops the offscreen platform's note about size hints,
// and the fonts the program uses. Call from initTestCase().
void prepare();

// The application folder the build laid out.
QString buildAppDir();

// A private copy of the built application folder, so that no test touches the real score file.
class AppFolder {
public:
    AppFolder();
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
    bool isValid() const { return dir.isValid() && copied; }

private:
    QTemporaryDir dir;
    bool copied = false;
};

// A fatal error inside a test would wait in its modal box until the time limit; the timer
// presses any such box, so the test ends at once with status 1 and the message on stderr.
void pressFatalMessageBoxes(QTimer& timer);

// A child program's run on the offscreen platform.
struct ProgramRun {
    bool finished = false;  // false: still running at the time limit, and killed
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
// A real click, from the X server, at the middle of a widget.
void clickAt(const QWidget* widget);
// The visible top-level window of that object name, if there is one.
QWidget* visibleWindow(const QString& objectName);

// Writes bytes to a file, replacing it.
void writeFile(const QString& path, const QByteArray& bytes);
}
