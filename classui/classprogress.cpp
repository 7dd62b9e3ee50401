// SPDX-License-Identifier: GPL-3.0-or-later
#include "classui/classprogress.h"

#include "game/timetext.h"
#include "learn/gamefigures.h"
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
struct Read {
    QList<ClassDb::PupilFigures> figures;
    QString password;
};
std::optional<Read> readFigures(QWidget* parent, const ConnInfo::Keys& keys)
{
    QString password = keys.value(QStringLiteral("password"));
    for (;;) {
        try {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            ClassDb::Connection teacher(keys, ClassProgress::tr("Reading the class"), password);
            const QDate today = QDate::currentDate();
            Read read{ClassDb::classFigures(teacher, today.addDays(1 - today.dayOfWeek())), password};
            QApplication::restoreOverrideCursor();
            return read;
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

// A cell that shows the locale's text and sorts by its value: numbers as numbers, dates as
// dates, an empty cell first.
class Cell : public QTableWidgetItem {
public:
    static constexpr int valueRole = Qt::UserRole + 1;
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(valueRole);
        const QVariant theirs = other.data(valueRole);
        if (!mine.isValid() || !theirs.isValid())
            return !mine.isValid() && theirs.isValid();
        return QVariant::compare(mine, theirs) == QPartialOrdering::Less;
    }
};

QTableWidgetItem* item(const QVariant& value, const QString& shown = {})
{
    auto* cell = new Cell;
    cell->setData(Cell::valueRole, value);
    cell->setData(Qt::DisplayRole, shown.isNull() ? value.toString() : shown);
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
    const std::optional<Read> read = readFigures(parent, *keys);
    if (!read)
        return;
    auto* window = new ClassProgress(read->figures, *keys, read->password);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

ClassProgress::ClassProgress(const QList<ClassDb::PupilFigures>& figures, ConnInfo::Keys teacher_, QString password_)
    : QWidget(nullptr, Qt::Window), teacher(std::move(teacher_)), password(std::move(password_))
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
        table->item(row, 1)->setData(Qt::UserRole, pupil.pupil);
        table->setItem(row, 2, item(pupil.gamesThisWeek, locale.toString(pupil.gamesThisWeek)));
        table->setItem(row, 3, item(pupil.drillsThisWeek, locale.toString(pupil.drillsThisWeek)));
        table->setItem(row, 4, item(pupil.games, locale.toString(pupil.games)));
        table->setItem(row, 5, item(pupil.drills, locale.toString(pupil.drills)));
        table->setItem(row, 6, pupil.games > 0 ? item(pupil.bestSeconds, timeText(pupil.bestSeconds)) : item({}, QStringLiteral("")));
        table->setItem(row, 7, item(locale.createSeparatedList(missed)));
        table->setItem(row, 8, pupil.lastPlayed.isValid() ? item(pupil.lastPlayed, locale.toString(pupil.lastPlayed, QLocale::ShortFormat)) : item({}, QStringLiteral("")));
    }
    table->setSortingEnabled(true);
    connect(table, &QTableWidget::cellDoubleClicked, this, &ClassProgress::showPupil);
    table->resizeColumnsToContents();
    auto* exportButton = new QPushButton(tr("Export..."), this);
    exportButton->setObjectName(QStringLiteral("Export"));
    connect(exportButton, &QPushButton::clicked, this, &ClassProgress::exportChosen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(exportButton, 0, Qt::AlignRight);
    resize(900, 500);
}

void ClassProgress::showPupil(int row)
{
    const qint64 pupil = table->item(row, 1)->data(Qt::UserRole).toLongLong();
    QList<ClassDb::PupilGame> games;
    try {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        ClassDb::Connection connection(teacher, tr("Reading the class"), password);
        games = ClassDb::pupilGames(connection, pupil, 1000);
        QApplication::restoreOverrideCursor();
    } catch (const StoreError& error) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, tr("Class Progress"), tr("%1 failed on %2: %3").arg(error.operation, error.file, error.failure));
        return;
    }
    auto* window = new QTableWidget(int(games.size()), 5);
    window->setObjectName(QStringLiteral("PupilGames"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    //: The title of a pupil's games: the class and the pupil.
    window->setWindowTitle(tr("%1, %2").arg(table->item(row, 0)->text(), table->item(row, 1)->text()));
    window->setHorizontalHeaderLabels({tr("Finished"), tr("Played"), tr("Books"), tr("Time"), tr("Wrong clicks")});
    window->verticalHeader()->hide();
    const QLocale locale;
    for (int n = 0; n < games.size(); ++n) {
        const ClassDb::PupilGame& game = games.at(n);
        const Catalogue& catalogue = Learn::catalogue(game.bible);
        window->setItem(n, 0, item(game.finished, locale.toString(game.finished, QLocale::ShortFormat)));
        window->setItem(n, 1, item(game.kind == History::Kind::WholeGame ? tr("game") : tr("drill")));
        window->setItem(n, 2, item(game.range.last < catalogue.count() ? GameFigures::rangeName(game.range, catalogue) : QString()));
        window->setItem(n, 3, item(game.seconds, timeText(game.seconds)));
        window->setItem(n, 4, item(game.wrongClicks, locale.toString(game.wrongClicks)));
    }
    window->setSortingEnabled(true);
    window->resizeColumnsToContents();
    window->resize(640, 480);
    window->show();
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
