// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menucaptions.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

QMenu* MenuCaptions::addMenu(QMenuBar* bar, const QString& name, const char* title)
{
    return named(bar->addMenu(translated(title)), name, title);
}

QMenu* MenuCaptions::addMenu(QMenu* menu, const QString& name, const char* title)
{
    return named(menu->addMenu(translated(title)), name, title);
}

QMenu* MenuCaptions::named(QMenu* menu, const QString& name, const char* title)
{
    menu->setObjectName(name);
    captions.append({menu->menuAction(), title});
    return menu;
}

QAction* MenuCaptions::addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(translated(caption), shortcut);
    item->setObjectName(name);
    captions.append({item, caption});
    return item;
}

void MenuCaptions::retranslate() const
{
    for (const auto& [item, caption] : captions)
        item->setText(translated(caption));
}

QString MenuCaptions::translated(const char* source) const
{
    return QCoreApplication::translate(context, source);
}
