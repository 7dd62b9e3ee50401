// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"
#include "game/language.h"
#include "scores/scorefile.h"
#include "scores/scoretable.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    Language::instance().startUp();
    checkScoreFile(scoreFile(QCoreApplication::applicationDirPath()));

    auto* form1 = new Form1(QCoreApplication::applicationDirPath());
    form1->Form_Load();
    form1->showMaximized();
    return QApplication::exec();
}
