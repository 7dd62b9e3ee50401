// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classdb/classdatabase.h"

#include <QWidget>

class QTableWidget;

// Learn > Class Progress...: for a teacher's connection, one row per pupil of the classes the
// teacher's role may read, sortable by any column, and Export... as CSV.
class ClassProgress : public QWidget {
    Q_OBJECT
public:
    // Asks for the teacher's connection (remembered without its password, which comes from
    // ~/.pgpass or is typed each time), reads the class and shows the window.
    static void showWindow(QWidget* parent);

    explicit ClassProgress(const QList<ClassDb::PupilFigures>& figures);
    // The rows as CSV with a header row, lines ended by CRLF.
    QString csv() const;

private:
    void exportChosen();

    QTableWidget* table;
};
