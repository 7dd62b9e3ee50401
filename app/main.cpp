// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/form1.h"
#include "game/language.h"
#include "game/remembered.h"
#include "store/scorefile.h"
#include "store/sqlitehistory.h"
#include "store/scoretable.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/longtask.h"
#include "ui/settingswarning.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Only an absolute path in these variables names a folder; a relative one is ignored, so that
// the scores and settings never land in whatever the working folder is.
void ignoreRelativeXdgHomes()
{
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        if (qEnvironmentVariableIsSet(variable) && QDir::isRelativePath(qEnvironmentVariable(variable)))
            qunsetenv(variable);
    }
}

// A history of an earlier build is brought on, and a removed player's games are erased, before
// the board, with the progress shown, rather than in the first finish, which would hold the
// board for as long as it takes.
void upgradeHistory(const QString& file)
{
    if (!QFileInfo::exists(file) || !History::needsUpgrade(file))
        return;
    runLongTask(nullptr, QCoreApplication::translate("Upgrade", "Bringing the game history up to date..."),
                std::function<void(TaskProgress&)>([&](TaskProgress& progress) {
                    History::upgrade(file, [&](int done, int total) { progress.set(done, total); });
                }));
}
}

int main(int argc, char* argv[])
{
    ignoreRelativeXdgHomes();
    if (const std::optional<int> status = runCommandLine(argc, argv))
        return *status;
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    // QSettings names the settings' folder by the domain; an organisation name would add a level
    // to the player's data folder.
    QApplication::setOrganizationDomain(QStringLiteral("quillery.org"));
    Fonts::installSubstitutes();
    Remembered::onUnwritable(warnSettingsUnwritable);
    Language::instance().startUp();
    const Folders folders = foldersOf(QCoreApplication::applicationDirPath());
    orFatal([&] {
        if (folders.scores != folders.files) {
            keepScoresIn(folders.scores);
            prepareDataFolder(folders);
        }
        checkScoreFile(scoreFile(folders.files));
        upgradeHistory(scoreFile(folders.files));

        auto* form1 = new Form1(folders.files);
        form1->Form_Load();
        form1->showMaximized();
    });
    return QApplication::exec();
}
