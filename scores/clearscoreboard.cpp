// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/clearscoreboard.h"

#include "store/dao.h"
#include "store/scoretable.h"

#include <QCoreApplication>
#include <QMessageBox>

void clearScoreboard(const QString& appDir, QWidget* parent, Bible bible)
{
    QMessageBox question(QMessageBox::NoIcon, QCoreApplication::translate("ClearScoreboard", "Quillery"), QCoreApplication::translate("ClearScoreboard", "Erase All The High Scores?"),
                         QMessageBox::Yes | QMessageBox::No, parent);
    question.setDefaultButton(QMessageBox::Yes);
    if (question.exec() != QMessageBox::Yes)
        return;
    Database db = DBEngine::OpenDatabase(scoreFile(appDir));
    Recordset set = openScoreTable(db, bible);
    deleteAllScores(set);
}
