// SPDX-License-Identifier: GPL-3.0-or-later
#include "classui/classprogress.h"

#include "game/timetext.h"
#include "learn/learncatalogue.h"
#include "learn/players.h"
#include "store/storeerror.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString teacherKey = QStringLiteral("classTeacherConnection");

// Reads the figures with the connection, asking for the password once when the server wants one
// that ~/.pgpass did not give. Nothing: cancelled, or the failure was shown.
std::optional<QList<ClassDb::PupilFigures>> readFigures(QWidget* parent, const ConnInfo::Keys& keys)
{
    QString password = keys.value(QStringLiteral("password"));
    for (;;) {
        try {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            ClassDb::Connection teacher(keys, ClassProgress::tr("Reading the class"), password);
            const QDate today = QDate::currentDate();
            auto figures = ClassDb::classFigures(teacher, today.addDays(1 - today.dayOfWeek()));
            QApplication::restoreOverrideCursor();
            return figures;
        } catch (const StoreError& error) {
            QApplication::restoreOverrideCursor();
            const bool wantsPassword = error.failure.contains(QLatin1String("password"));
            if (!wantsPassword || !password.isEmpty()) {
                QMessageBox::warning(parent, ClassProgress::tr("Class Progress"),
                                     ClassProgress::tr("%1 failed on %2: %3").arg(error.operation, error.file, error.failure));
                return std::nullopt;
            }
            bool ok = false;
            password = QInputDialog::getText(parent, ClassProgress::tr("Class Progress"),
                                             ClassProgress::tr("Password of %1:").arg(keys.value(QStringLiteral("user"))),
                                             QLineEdit::Password, {}, &ok);
            if (!ok || password.isEmpty())
                return std::nullopt;
        }
    }
}

QTableWidgetItem* item(const QVariant& value, const QString& shown = {})
{
    auto* cell = new QTableWidgetItem;
    // Numbers and dates sort as themselves; the text shown is the locale's.
    cell->setData(Qt::EditRole, value);
    if (!shown.isNull())
        cell->setData(Qt::DisplayRole, shown);
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return cell;
}
}

void ClassProgress::showWindow(QWidget* parent)
{
    QSettings settings;
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, tr("Class Progress"),
                                                tr("The class database's connection of your teacher's account "
                                                   "(host=... dbname=... user=...):"),
                                                QLineEdit::Normal, settings.value(teacherKey).toString(), &ok);
    if (!ok)
        return;
    const std::optional<ConnInfo::Keys> keys = ConnInfo::parse(typed);
    if (!keys) {
        QMessageBox::warning(parent, tr("Class Progress"), tr("That is not a connection Quillery reads: give host=... dbname=... user=..."));
        return;
    }
    // Remembered without any password typed in it.
    settings.setValue(teacherKey, ConnInfo::text(*keys));
    const std::optional<QList<ClassDb::PupilFigures>> figures = readFigures(parent, *keys);
    if (!figures)
        return;
    auto* window = new ClassProgress(*figures);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

ClassProgress::ClassProgress(const QList<ClassDb::PupilFigures>& figures)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("ClassProgress"));
    setWindowTitle(tr("Class Progress"));
    table = new QTableWidget(int(figures.size()), 9, this);
    table->setObjectName(QStringLiteral("ClassTable"));
    table->setHorizontalHeaderLabels({tr("Class"), tr("Pupil"), tr("Games this week"), tr("Drills this week"), tr("Games"),
                                      tr("Drills"), tr("Best time"), tr("Missed most"), tr("Last played")});
    table->verticalHeader()->hide();
    const QLocale locale;
    for (int row = 0; row < figures.size(); ++row) {
        const ClassDb::PupilFigures& pupil = figures.at(row);
        QStringList missed;
        for (const ClassDb::MissedStep& step : pupil.mostMissed) {
            const Catalogue& catalogue = Learn::catalogue(step.bible);
            if (step.book < catalogue.count())
                missed.append(catalogue.caption(step.book));
        }
        table->setItem(row, 0, item(pupil.className));
        table->setItem(row, 1, item(pupil.name));
        table->setItem(row, 2, item(pupil.gamesThisWeek, locale.toString(pupil.gamesThisWeek)));
        table->setItem(row, 3, item(pupil.drillsThisWeek, locale.toString(pupil.drillsThisWeek)));
        table->setItem(row, 4, item(pupil.games, locale.toString(pupil.games)));
        table->setItem(row, 5, item(pupil.drills, locale.toString(pupil.drills)));
        table->setItem(row, 6, pupil.games > 0 ? item(pupil.bestSeconds, timeText(pupil.bestSeconds)) : item(QString()));
        table->setItem(row, 7, item(locale.createSeparatedList(missed)));
        table->setItem(row, 8, pupil.lastPlayed.isValid() ? item(pupil.lastPlayed, locale.toString(pupil.lastPlayed, QLocale::ShortFormat)) : item(QString()));
    }
    table->setSortingEnabled(true);
    table->resizeColumnsToContents();
    auto* exportButton = new QPushButton(tr("Export..."), this);
    exportButton->setObjectName(QStringLiteral("Export"));
    connect(exportButton, &QPushButton::clicked, this, &ClassProgress::exportChosen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(exportButton, 0, Qt::AlignRight);
    resize(900, 500);
}

QString ClassProgress::csv() const
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < table->columnCount(); ++column)
        header.append(Players::csvField(table->horizontalHeaderItem(column)->text()));
    lines.append(header.join(QLatin1Char(',')));
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < table->columnCount(); ++column)
            fields.append(Players::csvField(table->item(row, column)->text()));
        lines.append(fields.join(QLatin1Char(',')));
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void ClassProgress::exportChosen()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export"), tr("class.csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // UTF-8 with its mark, which tells a spreadsheet the encoding.
    const QByteArray text = QByteArrayLiteral("\xEF\xBB\xBF") + csv().toUtf8();
    if (!(file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()))
        QMessageBox::warning(this, tr("Export"), tr("The file %1 could not be written: %2").arg(path, file.errorString()));
}
