// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/biblemenu.h"

#include "game/catalogue.h"
#include "game/language.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <array>
#include <utility>

BibleMenu::BibleMenu(QMenu* options, Bible current, QObject* parent)
    : QObject(parent)
{
    QMenu* menu = captions.addMenu(options, QStringLiteral("mnuBibleMenu"), QT_TR_NOOP("&Bible"));
    auto* group = new QActionGroup(menu);
    const std::array<std::pair<Bible, const char*>, 4> orders = {{
        {Bible::Protestant, QT_TR_NOOP("Protestant (66 books)")},
        {Bible::Luther, QT_TR_NOOP("Protestant, Luther's order (66 books)")},
        {Bible::Catholic, QT_TR_NOOP("Catholic (73 books)")},
        {Bible::Orthodox, QT_TR_NOOP("Orthodox (76 books)")},
    }};
    for (const auto& [order, caption] : orders) {
        QAction* item = captions.addItem(menu, QStringLiteral("mnuBible(%1)").arg(int(order)), caption);
        connect(item, &QAction::triggered, this, [this, bible = order] { emit chosen(bible); });
        item->setCheckable(true);
        item->setChecked(order == current);
        group->addAction(item);
        mnuBible.append(item);
    }
    enableFor(Language::instance().code());
}

bool BibleMenu::mayChange(Bible played, bool playing, QWidget* window)
{
    if (!playing)
        return true;
    const auto answer = QMessageBox::question(window, tr("Quillery"), tr("A game is being played. Change the Bible and reset the board?"));
    if (answer == QMessageBox::Yes)
        return true;
    check(played);
    return false;
}

void BibleMenu::check(Bible bible)
{
    mnuBible[int(bible)]->setChecked(true);
}

void BibleMenu::enableFor(const QString& language)
{
    for (int order = 0; order < int(mnuBible.size()); ++order)
        mnuBible[order]->setEnabled(Catalogue::offers(Bible(order), language));
}
