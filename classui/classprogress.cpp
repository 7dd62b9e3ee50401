// SPDX-License-Identifier: GPL-3.0-or-later
#include "classui/classprogress.h"

#include "classdb/classstore.h"
#include "classui/classread.h"
#include "game/timetext.h"
#include "learn/gamefigures.h"
#include "learn/learncatalogue.h"
#include "learn/players.h"
#include "learn/progress.h"
#include "learn/reviewhistory.h"
#include "store/storeerror.h"
#include "ui/topwindow.h"

#include <QFileDialog>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace {
const QString teacherKey = QStringLiteral("classTeacherConnection");
// The class's mix-ups that the window names.
constexpr int classMixUpsShown = 5;

enum Column { ClassName,
              Pupil,
              GamesThisWeek,
              DrillsThisWeek,
              Games,
              Drills,
              BestTime,
              Chance,
              MissedMost,
              LastPlayed,
              Columns };

QString failureText(const StoreError& error)
{
    return ClassProgress::tr("%1 failed on %2: %3").arg(error.operation, error.file, error.failure);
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

// A wrong click of the class, in the Bible of its game, and how often the pupils made it.
struct ClassMixUp {
    Bible bible = Bible::Protestant;
    GameFigures::MixUp mixUp;
};

struct ClassProgress::ClassGames {
    QHash<qint64, double> chances; // of the pupils who played, in the Bible of their latest game
    QList<ClassMixUp> mixUps;      // most often first
    QString failure;
};

void ClassProgress::showWindow(const QString& appDir, QWidget* parent)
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
    // The password is asked once when the server wants one that ~/.pgpass did not give.
    QString password = keys->value(QStringLiteral("password"));
    for (;;) {
        try {
            const QDate today = QDate::currentDate();
            const std::optional<QList<ClassDb::PupilFigures>> figures = readCancellably<QList<ClassDb::PupilFigures>>(
                parent, tr("Reading the class from %1...").arg(keys->value(QStringLiteral("host"))), [keys = *keys, password, today] {
                    ClassDb::Connection teacher(keys, tr("Reading the class"), password);
                    return ClassDb::classFigures(teacher, today.addDays(1 - today.dayOfWeek()));
                });
            if (!figures)
                return;
            auto* window = new ClassProgress(appDir, *figures, *keys, password);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            return;
        } catch (const StoreError& error) {
            if (!error.failure.contains(QLatin1String("password")) || !password.isEmpty()) {
                QMessageBox::warning(parent, tr("Class Progress"), failureText(error));
                return;
            }
            password = QInputDialog::getText(parent, tr("Class Progress"), tr("Password of %1:").arg(keys->value(QStringLiteral("user"))),
                                             QLineEdit::Password, {}, &ok);
            if (!ok || password.isEmpty())
                return;
        }
    }
}

ClassProgress::ClassProgress(const QString& appDir_, const QList<ClassDb::PupilFigures>& figures, ConnInfo::Keys teacher_, QString password_)
    : QWidget(nullptr, Qt::Window), appDir(appDir_), teacher(std::move(teacher_)), password(std::move(password_))
{
    setObjectName(QStringLiteral("ClassProgress"));
    setWindowTitle(tr("Class Progress"));
    table = new QTableWidget(int(figures.size()), Columns, this);
    table->setObjectName(QStringLiteral("ClassTable"));
    table->setHorizontalHeaderLabels({tr("Class"), tr("Pupil"), tr("Games this week"), tr("Drills this week"), tr("Games"), tr("Drills"),
                                      tr("Best time"), tr("Flawless game"), tr("Missed most"), tr("Last played")});
    table->horizontalHeaderItem(Chance)->setToolTip(tr("The chance of a game with no wrong click today, as the pupil's Progress shows it"));
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    const QLocale locale;
    for (int row = 0; row < figures.size(); ++row) {
        const ClassDb::PupilFigures& pupil = figures.at(row);
        QStringList missed;
        for (const ClassDb::MissedStep& step : pupil.mostMissed) {
            const Catalogue& catalogue = Learn::catalogue(step.bible);
            if (step.book < catalogue.count())
                missed.append(catalogue.caption(step.book));
        }
        table->setItem(row, ClassName, item(pupil.className));
        table->setItem(row, Pupil, item(pupil.name));
        table->item(row, Pupil)->setData(Qt::UserRole, pupil.pupil);
        table->item(row, Pupil)->setData(Qt::UserRole + 2, int(pupil.lastBible));
        table->setItem(row, GamesThisWeek, item(pupil.gamesThisWeek, locale.toString(pupil.gamesThisWeek)));
        table->setItem(row, DrillsThisWeek, item(pupil.drillsThisWeek, locale.toString(pupil.drillsThisWeek)));
        table->setItem(row, Games, item(pupil.games, locale.toString(pupil.games)));
        table->setItem(row, Drills, item(pupil.drills, locale.toString(pupil.drills)));
        table->setItem(row, BestTime, pupil.games > 0 ? item(pupil.bestSeconds, timeText(pupil.bestSeconds)) : item({}, QStringLiteral("")));
        table->setItem(row, Chance, item({}, QStringLiteral("")));
        table->setItem(row, MissedMost, item(locale.createSeparatedList(missed)));
        table->setItem(row, LastPlayed, pupil.lastPlayed.isValid() ? item(pupil.lastPlayed, locale.toString(pupil.lastPlayed, QLocale::ShortFormat)) : item({}, QStringLiteral("")));
    }
    table->setSortingEnabled(true);
    table->resizeColumnsToContents();
    connect(table, &QTableWidget::cellDoubleClicked, this, [this] { showPupil(false); });

    mixUps = new QLabel(tr("Reading the pupils' games..."), this);
    mixUps->setObjectName(QStringLiteral("ClassMixUps"));
    mixUps->setTextFormat(Qt::PlainText);
    mixUps->setWordWrap(true);
    progressButton = new QPushButton(tr("&Progress..."), this);
    progressButton->setObjectName(QStringLiteral("PupilProgress"));
    historyButton = new QPushButton(tr("Review &History..."), this);
    historyButton->setObjectName(QStringLiteral("PupilHistory"));
    auto* exportButton = new QPushButton(tr("Export..."), this);
    exportButton->setObjectName(QStringLiteral("Export"));
    const auto choose = [this] {
        progressButton->setEnabled(table->currentRow() >= 0);
        historyButton->setEnabled(table->currentRow() >= 0);
    };
    choose();
    connect(table, &QTableWidget::currentCellChanged, this, choose);
    connect(progressButton, &QPushButton::clicked, this, [this] { showPupil(false); });
    connect(historyButton, &QPushButton::clicked, this, [this] { showPupil(true); });
    connect(exportButton, &QPushButton::clicked, this, &ClassProgress::exportChosen);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progressButton);
    buttons->addWidget(historyButton);
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(mixUps);
    layout->addLayout(buttons);
    resize(1000, 560);
    TopWindow::placeInScreen(this);

    // Every pupil's games are read and replayed on a thread of their own, which the window does
    // not wait for: the figures above come first, the chances and mix-ups when they are ready.
    QHash<qint64, Bible> bibles;
    for (const ClassDb::PupilFigures& pupil : figures)
        bibles.insert(pupil.pupil, pupil.lastBible);
    auto* watcher = new QFutureWatcher<ClassGames>(this);
    connect(watcher, &QFutureWatcher<ClassGames>::finished, this, [this, watcher] {
        showClassGames(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([keys = teacher, password = password, bibles, today = QDate::currentDate()] {
        ClassGames read;
        try {
            ClassDb::Connection connection(keys, tr("Reading the pupils' games"), password);
            const QHash<qint64, QList<ClassDb::PupilGame>> games = ClassDb::pupilGames(connection, std::nullopt);
            std::array<QList<Click>, int(Bible::Orthodox) + 1> wrong; // of each Bible
            for (auto pupil = games.begin(); pupil != games.end(); ++pupil) {
                const Bible bible = bibles.value(pupil.key(), Bible::Protestant);
                const ClassStore store(pupil.key(), pupil.value(), connection.server);
                read.chances.insert(pupil.key(), StepMemory::flawlessChance(store.steps({pupil.key(), bible}), today));
                for (const ClassDb::PupilGame& game : pupil.value())
                    for (const Click& click : game.played.clicks)
                        if (click.due != click.clicked)
                            wrong[int(game.bible)].append(click);
            }
            for (int bible = 0; bible < int(wrong.size()); ++bible)
                for (const GameFigures::MixUp& mixUp : GameFigures::frequentMixUps(wrong[bible], classMixUpsShown))
                    read.mixUps.append({Bible(bible), mixUp});
            std::stable_sort(read.mixUps.begin(), read.mixUps.end(), [](const ClassMixUp& a, const ClassMixUp& b) { return a.mixUp.times > b.mixUp.times; });
            read.mixUps = read.mixUps.mid(0, classMixUpsShown);
        } catch (const StoreError& error) {
            read.failure = failureText(error);
        }
        return read;
    }));
}

void ClassProgress::showClassGames(const ClassGames& games)
{
    if (!games.failure.isEmpty()) {
        mixUps->setText(games.failure);
        emit gamesRead();
        return;
    }
    const QLocale locale;
    // Filled unsorted, so that no row moves while its cells are set.
    table->setSortingEnabled(false);
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto chance = games.chances.constFind(table->item(row, Pupil)->data(Qt::UserRole).toLongLong());
        if (chance == games.chances.constEnd())
            continue;
        const int percent = int(std::floor(*chance * 100));
        //: %1 is a whole number of per cent, as "34".
        table->setItem(row, Chance, item(*chance, tr("%1 %").arg(locale.toString(percent))));
    }
    table->setSortingEnabled(true);
    table->resizeColumnToContents(Chance);
    QStringList named;
    for (const ClassMixUp& mixUp : games.mixUps) {
        const Catalogue& catalogue = Learn::catalogue(mixUp.bible);
        //: A wrong click of the class: %1 the book clicked, %2 the book that was due, %n how often.
        named.append(tr("%1 for %2 (%n time(s))", nullptr, mixUp.mixUp.times)
                         .arg(catalogue.sentenceName(mixUp.mixUp.clicked), catalogue.sentenceName(mixUp.mixUp.due)));
    }
    mixUps->setText(named.isEmpty() ? tr("The class has made no wrong click yet.")
                                    : tr("The class's most common mix-ups: %1").arg(locale.createSeparatedList(named)));
    emit gamesRead();
}

void ClassProgress::showPupil(bool history)
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    const qint64 pupil = table->item(row, Pupil)->data(Qt::UserRole).toLongLong();
    const History::Scope scope{pupil, Bible(table->item(row, Pupil)->data(Qt::UserRole + 2).toInt())};
    //: The name of a pupil in a window's title: the class and the pupil.
    const QString who = tr("%1, %2").arg(table->item(row, ClassName)->text(), table->item(row, Pupil)->text());
    std::optional<std::shared_ptr<const GameReads>> store;
    try {
        store = readCancellably<std::shared_ptr<const GameReads>>(this, tr("Reading the games of %1...").arg(who),
                                                                  [keys = teacher, password = password, pupil] {
                                                                      ClassDb::Connection connection(keys, tr("Reading a pupil's games"), password);
                                                                      return std::shared_ptr<const GameReads>(std::make_shared<const ClassStore>(connection, pupil));
                                                                  });
    } catch (const StoreError& error) {
        QMessageBox::warning(this, tr("Class Progress"), failureText(error));
        return;
    }
    if (!store)
        return;
    if (history) {
        ReviewHistory::showDialog(appDir, *store, scope, this)->setWindowTitle(tr("Review History: %1").arg(who));
        return;
    }
    // A window of its own for each pupil, outside the registry that follows the current player.
    auto* window = new Progress(appDir, *store, scope);
    window->showSomeoneElses(who);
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
