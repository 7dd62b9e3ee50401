// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Menus and items that carry their object name and a caption from one translation context,
// and take their captions again when the language changes.
class MenuCaptions : public QObject {
public:
    explicit MenuCaptions(const char* context_)
        : context(context_) {}

    QMenu* addMenu(QMenuBar* bar, const QString& name, const char* title);
    QMenu* addMenu(QMenu* menu, const QString& name, const char* title);
    QAction* addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut = {});
    // An item whose caption another part of the program translates.
    QAction* addItem(QMenu* menu, const QString& name, std::function<QString()> captionText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* named(QMenu* menu, const QString& name, const char* title);
    void caption(QAction* item, std::function<QString()> text);
    // The language change of the first menu given, which every menu is told of.
    void follow(QWidget* menu);

    const char* context;
    bool following = false;
    QList<std::pair<QAction*, std::function<QString()>>> captions;
};
