// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menucaptions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

QMenu* MenuCaptions::addMenu(QMenuBar* bar, const QString& name, const char* title)
{
    follow(bar);
    return named(bar->addMenu(QString()), name, title);
}

QMenu* MenuCaptions::addMenu(QMenu* menu, const QString& name, const char* title)
{
    follow(menu);
    return named(menu->addMenu(QString()), name, title);
}

QMenu* MenuCaptions::named(QMenu* menu, const QString& name, const char* title)
{
    menu->setObjectName(name);
    caption(menu->menuAction(), [this, title] { return QCoreApplication::translate(context, title); });
    return menu;
}

QAction* MenuCaptions::addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut)
{
    QAction* item = addItem(menu, name, [this, caption] { return QCoreApplication::translate(context, caption); });
    item->setShortcut(shortcut);
    return item;
}

QAction* MenuCaptions::addItem(QMenu* menu, const QString& name, std::function<QString()> captionText)
{
    follow(menu);
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    caption(item, std::move(captionText));
    return item;
}

void MenuCaptions::caption(QAction* item, std::function<QString()> text)
{
    item->setText(text());
    captions.append({item, std::move(text)});
}

void MenuCaptions::follow(QWidget* menu)
{
    if (following)
        return;
    menu->installEventFilter(this);
    following = true;
}

bool MenuCaptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        for (const auto& [item, text] : std::as_const(captions))
            item->setText(text());
    return QObject::eventFilter(watched, event);
}
