// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testsupport.h"

#include "bookinfo/form3.h"
#include "learn/learncatalogue.h"
#include "store/sqlitehistory.h"
#include "store/sqlitestore.h"
#include "ui/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QtGlobal>
#include <filesystem>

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
}

void TestSupport::prepare()
{
    previousHandler = qInstallMessageHandler(filterMessages);
    Fonts::installSubstitutes();
    // The settings of a test program are its own, never the user's; each run starts without.
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

QString TestSupport::buildAppDir()
{
    return QStringLiteral(QUILLERY_BUILD_APP_DIR);
}

QList<QWidget*> TestSupport::visibleWindows(const QString& objectName)
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == objectName && widget->isVisible())
            found.append(widget);
    return found;
}

TestSupport::AppFolder::AppFolder()
{
    if (!dir.isValid())
        return;
    const QString from = buildAppDir();
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = source.mid(from.size());
        const std::filesystem::path target = QFile::encodeName(dir.path() + relative).toStdString();
        const std::filesystem::path sourcePath = QFile::encodeName(source).toStdString();
        std::error_code error;
        if (it.fileInfo().isDir()) {
            std::filesystem::create_directory(target, error);
        } else if (relative == QLatin1String("/highscores.mdb")) {
            // The one file the program writes. A plain copy: no test needs it on the disk itself.
            std::filesystem::copy_file(sourcePath, target, error);
        } else {
            std::filesystem::create_hard_link(sourcePath, target, error);
            if (error) {
                error.clear();
                std::filesystem::copy_file(sourcePath, target, error);
            } else {
                shared.append({source, it.fileInfo().lastModified(), it.fileInfo().permissions()});
            }
        }
        if (error)
            return;
    }
    laidOut = true;
}

TestSupport::AppFolder::~AppFolder()
{
    for (const SharedFile& file : std::as_const(shared)) {
        const QFileInfo now(file.buildPath);
        if (now.lastModified() != file.modified || now.permissions() != file.permissions)
            qFatal("a test changed %s of the build through its link; replace the file instead",
                   qPrintable(file.buildPath));
    }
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
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString TestSupport::xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(5000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void TestSupport::clickAt(QPoint global)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void TestSupport::clickAt(const QWidget* widget)
{
    clickAt(widget->mapToGlobal(widget->rect().center()));
}

namespace {
// Whether an event of a type has reached the object watched since it was made.
class EventSeen : public QObject {
public:
    EventSeen(QObject* watched_, QEvent::Type type_)
        : watched(watched_), type(type_) { watched->installEventFilter(this); }
    ~EventSeen() override { watched->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen = seen || event->type() == type;
        return false;
    }
    // Events are handled until it arrives, for at most five seconds.
    bool arrives()
    {
        return QTest::qWaitFor([this] { return seen; }, 5000);
    }

private:
    QObject* watched;
    QEvent::Type type;
    bool seen = false;
};
}

bool TestSupport::clickDelivered(QWidget* widget)
{
    EventSeen release(widget, QEvent::MouseButtonRelease);
    clickAt(widget);
    return release.arrives();
}

bool TestSupport::keysDelivered(const QString& keys)
{
    EventSeen release(QCoreApplication::instance(), QEvent::KeyRelease);
    xdotool({QStringLiteral("key"), keys});
    return release.arrives();
}

void TestSupport::clickItem(QMenu* menu, const QString& name)
{
    QTRY_VERIFY(menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed());
    QAction* item = menu->findChild<QAction*>(name);
    if (!item)
        for (QAction* action : menu->actions())
            if (action->menu() && action->menu()->objectName() == name)
                item = action;
    QVERIFY(item);
    clickAt(menu->mapToGlobal(menu->actionGeometry(item).center()));
}

void TestSupport::closeWindows(QWidget* mainWindow)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != mainWindow)
            widget->close();
    delete mainWindow;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* TestSupport::visibleWindow(const QString& objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == objectName && widget->isVisible())
            return widget;
    return nullptr;
}

QString TestSupport::viewedBook()
{
    const auto* viewer = qobject_cast<const Form3*>(visibleWindow(QStringLiteral("Form3")));
    return viewer ? viewer->book() : QString();
}

std::shared_ptr<GameStore> TestSupport::storeOf(const QString& scoreFile)
{
    return std::make_shared<SqliteStore>(scoreFile);
}

qint64 TestSupport::storeWholeGame(const QString& scoreFile, const History::Scope& scope, const QDateTime& finished, float seconds,
                                   const QList<Click>& clicks)
{
    // The tests store games of players who are in the file.
    return *History::store(scoreFile, scope, finished, seconds, clicks, History::Kind::WholeGame, Learn::catalogue(scope.bible).whole());
}

QString TestSupport::missingScreenReader()
{
    if (QProcess::execute(atspiPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        return QStringLiteral("no AT-SPI for Python on this machine (Debian python3-pyatspi)");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return QStringLiteral("no session bus: run through tests/a11y-session.sh");
    return {};
}
