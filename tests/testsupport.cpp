// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testsupport.h"

#include "ui/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QDirIterator>
#include <QFile>
#include <QtGlobal>

namespace {
QtMessageHandler previousHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform says these at every show and raise; they are not about our code.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")
        || message == QLatin1String("This plugin does not support raise()"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}
}

void TestSupport::prepare()
{
    previousHandler = qInstallMessageHandler(filterMessages);
    Fonts::installSubstitutes();
}

QString TestSupport::buildAppDir()
{
    return QStringLiteral(QUILLERY_BUILD_APP_DIR);
}

TestSupport::AppFolder::AppFolder()
{
    copied = dir.isValid() && copyTree(buildAppDir(), dir.path());
}

void TestSupport::pressFatalMessageBoxes(QTimer& timer)
{
    QObject::connect(&timer, &QTimer::timeout, &timer, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && !box->buttons().isEmpty())
            box->buttons().first()->click();
    });
    timer.start(50);
}

TestSupport::ProgramRun TestSupport::runOffscreen(const QString& program, const QStringList& arguments,
                                                  const QProcessEnvironment& extraEnvironment, int timeoutMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(extraEnvironment);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    ProgramRun run;
    run.finished = child.waitForFinished(timeoutMs);
    if (!run.finished) {
        child.kill();
        child.waitForFinished();
    }
    run.crashed = child.exitStatus() == QProcess::CrashExit;
    run.exitCode = child.exitCode();
    run.output = QString::fromUtf8(child.readAllStandardOutput());
    run.errors = QString::fromUtf8(child.readAllStandardError());
    return run;
}

void TestSupport::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString TestSupport::xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(5000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void TestSupport::clickAt(const QWidget* widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

QWidget* TestSupport::visibleWindow(const QString& objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == objectName && widget->isVisible())
            return widget;
    return nullptr;
}
