// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classdb/classdatabase.h"

#include <QWidget>

class QTableWidget;

// Learn > Class Progress...: for a teacher's connection, one row per pupil of the classes the
// teacher's role may read, sortable by any column, a double-click opening the pupil's games,
// and Export... as CSV.
class ClassProgress : public QWidget {
    Q_OBJECT
public:
    // Asks for the teacher's connection (remembered without its password, which comes from
    // ~/.pgpass or is typed each time), reads the class and shows the window.
    static void showWindow(QWidget* parent);

    // The rows of the figures; a row opens its pupil's games, read through the teacher's keys
    // and password (kept for the window's life, never written).
    ClassProgress(const QList<ClassDb::PupilFigures>& figures, ConnInfo::Keys teacher, QString password);
    // The rows as CSV with a header row, lines ended by CRLF.
    QString csv() const;

private:
    void exportChosen();
    void showPupil(int row);

    QTableWidget* table;
    const ConnInfo::Keys teacher;
    const QString password;
};
