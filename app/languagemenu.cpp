// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/languagemenu.h"

#include "game/catalogue.h"
#include "game/language.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <utility>

LanguageMenu::LanguageMenu(QMenu* options, QWidget* window_, ResetsGame resetsGame_)
    : QObject(options), window(window_), resetsGame(std::move(resetsGame_))
{
    options->addSeparator();
    QMenu* languages = captions.addMenu(options, QStringLiteral("mnuLanguage"), QT_TR_NOOP("&Language"));
    mnuLanguage = new QActionGroup(this);
    for (const Language::Offered& language : Language::offered()) {
        // Named in itself, so that a player who cannot read the current language finds his own.
        QAction* item = languages->addAction(language.nativeName);
        item->setObjectName(QStringLiteral("mnuLanguage(%1)").arg(language.code));
        item->setData(language.code);
        item->setCheckable(true);
        mnuLanguage->addAction(item);
        connect(item, &QAction::triggered, this, [this, code = language.code] { mnuLanguage_Click(code); });
    }
    check(Language::instance().code());
    connect(&Language::instance(), &Language::changed, this, &LanguageMenu::check);
}

Bible LanguageMenu::playableBible(Bible stored)
{
    return Catalogue::offers(stored, Language::instance().code()) ? stored : Bible::Protestant;
}

void LanguageMenu::mnuLanguage_Click(const QString& code)
{
    // A language without the order being played puts its Protestant Bible on the board, which
    // resets a game: the player is asked first.
    if (resetsGame(code)) {
        const auto answer = QMessageBox::question(window, tr("Quillery"),
                                                  tr("This language does not offer the Bible being played, so the board "
                                                     "changes to its Protestant Bible. A game is being played. Change the "
                                                     "language and reset the board?"));
        if (answer != QMessageBox::Yes) {
            check(Language::instance().code());
            return;
        }
    }
    Language::instance().choose(code);
}

void LanguageMenu::check(const QString& code)
{
    for (QAction* item : mnuLanguage->actions())
        item->setChecked(item->data().toString() == code);
}
