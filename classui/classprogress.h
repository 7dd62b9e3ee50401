// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classdb/classdatabase.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// Learn > Class Progress...: for a teacher's connection, one row per pupil of the classes the
// teacher's role may read, sortable by any column, with each pupil's chance of a flawless game
// and the class's most common mix-ups; a row opens the pupil's Progress (a double-click) or
// Review History, read from the class database; Export... as CSV. Every read of the server runs
// on a thread of its own.
class ClassProgress : public QWidget {
    Q_OBJECT
public:
    // Asks for the teacher's connection (remembered without its password, which comes from
    // ~/.pgpass or is typed each time), reads the class behind a busy dialog with Cancel and
    // shows the window.
    static void showWindow(const QString& appDir, QWidget* parent);

    // The rows of the figures; the chances and the mix-ups follow from the pupils' games, read
    // through the teacher's keys and password (kept for the window's life, never written).
    ClassProgress(const QString& appDir, const QList<ClassDb::PupilFigures>& figures, ConnInfo::Keys teacher, QString password);
    // The rows as CSV with a header row, lines ended by CRLF.
    QString csv() const;

signals:
    // The chances and the mix-ups are shown, or why they could not be read.
    void gamesRead();

private:
    // What the pupils' games give Class Progress.
    struct ClassGames;
    void showClassGames(const ClassGames& games);
    void exportChosen();
    // The chosen pupil's Progress, or Review History.
    void showPupil(bool history);

    const QString appDir;
    const ConnInfo::Keys teacher;
    const QString password;
    QTableWidget* table;
    QLabel* mixUps;
    QPushButton* progressButton;
    QPushButton* historyButton;
};
