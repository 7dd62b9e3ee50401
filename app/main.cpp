// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"
#include "game/language.h"
#include "store/scorefile.h"
#include "store/scoretable.h"
#include "ui/application.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    // QSettings names the settings' folder by the domain; an organisation name would add a level
    // to the player's data folder.
    QApplication::setOrganizationDomain(QStringLiteral("quillery.org"));
    Fonts::installSubstitutes();
    Language::instance().startUp();
    const Folders folders = foldersOf(QCoreApplication::applicationDirPath());
    orFatal([&] {
        if (folders.scores != folders.files) {
            keepScoresIn(folders.scores);
            prepareDataFolder(folders);
        }
        checkScoreFile(scoreFile(folders.files));

        auto* form1 = new Form1(folders.files);
        form1->Form_Load();
        form1->showMaximized();
    });
    return QApplication::exec();
}
