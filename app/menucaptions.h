// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;

// Menus and items that carry their object name and a caption from one translation context,
// and take their captions again in a new language.
class MenuCaptions {
public:
    explicit MenuCaptions(const char* context_)
        : context(context_) {}

    QMenu* addMenu(QMenuBar* bar, const QString& name, const char* title);
    QMenu* addMenu(QMenu* menu, const QString& name, const char* title);
    QAction* addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut = {});
    // Every caption again, in the language now installed.
    void retranslate() const;

private:
    QMenu* named(QMenu* menu, const QString& name, const char* title);
    QString translated(const char* source) const;

    const char* context;
    QList<std::pair<QAction*, const char*>> captions;
};
