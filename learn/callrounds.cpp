// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/callrounds.h"

#include "game/language.h"
#include "learn/booksentence.h"
#include "learn/learncatalogue.h"
#include "ui/pictures.h"
#include "ui/textcolour.h"
#include "ui/topwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace {
constexpr std::array<Calls::Form, 3> everyForm{Calls::Form::WhereIsIt, Calls::Form::BeforeAndAfter, Calls::Form::NextBook};

// What the Learn windows share: deleted on close, Escape closes, the program's icon.
void prepareWindow(QWidget* window, const QString& name, const QString& appDir)
{
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    TopWindow::closeOnEscape(window);
    window->setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));
}

QTableWidget* listTable(const QString& name, QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QTableWidgetItem* cellOf(const QString& text)
{
    return new QTableWidgetItem(text);
}

QString secondsText(float seconds, const QLocale& locale)
{
    return locale.toString(double(seconds), 'f', 1);
}

QString scoreText(const History::CallRoundSummary& round)
{
    //: The calls of a round of calls answered right: "8 of 10".
    return QCoreApplication::translate("BestRounds", "%1 of %2").arg(round.score).arg(round.calls);
}
}

QString callFormName(Calls::Form form)
{
    switch (form) {
    case Calls::Form::WhereIsIt: return QCoreApplication::translate("Calls", "Where Is It?");
    case Calls::Form::BeforeAndAfter: return QCoreApplication::translate("Calls", "Before and After");
    case Calls::Form::NextBook: return QCoreApplication::translate("Calls", "Next Book");
    }
    return {};
}

BestRounds* BestRounds::showForm(const QString& appDir, std::shared_ptr<GameStore> store, const History::Scope& scope, Calls::Form form)
{
    return TopWindow::showOne<BestRounds>([&] { return new BestRounds(appDir, std::move(store), scope); },
                                          [&](BestRounds* window) {
                                              window->scope = scope;
                                              window->showRoundsOf(form);
                                          });
}

BestRounds::BestRounds(const QString& appDir_, std::shared_ptr<GameStore> store_, const History::Scope& scope_)
    : QWidget(nullptr, Qt::Window), appDir(appDir_), store(std::move(store_)), scope(scope_)
{
    prepareWindow(this, QStringLiteral("BestRounds"), appDir);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    formLabel = new QLabel(this);
    top->addWidget(formLabel);
    forms = new QComboBox(this);
    forms->setObjectName(QStringLiteral("callForm"));
    formLabel->setBuddy(forms);
    for (const Calls::Form each : everyForm)
        forms->addItem(QString(), int(each));
    connect(forms, &QComboBox::activated, this, [this](int index) { showRoundsOf(Calls::Form(forms->itemData(index).toInt())); });
    top->addWidget(forms);
    top->addStretch(1);

    table = listTable(QStringLiteral("bestRounds"), this);
    table->setColumnCount(4);
    connect(table, &QTableWidget::cellActivated, this, [this] { reviewChosen(); });
    connect(table, &QTableWidget::itemSelectionChanged, this, [this] { review->setEnabled(!table->selectedItems().isEmpty()); });
    layout->addWidget(table, 1);
    none = new QLabel(this);
    none->setObjectName(QStringLiteral("noRounds"));
    none->setTextFormat(Qt::PlainText);
    none->setWordWrap(true);
    layout->addWidget(none);

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    bottom->addStretch(1);
    review = new QPushButton(this);
    review->setObjectName(QStringLiteral("reviewRound"));
    review->setEnabled(false);
    connect(review, &QPushButton::clicked, this, &BestRounds::reviewChosen);
    bottom->addWidget(review);

    resize(560, 420);
    TopWindow::placeInScreen(this);
    retranslate();
}

void BestRounds::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        reload();
    }
}

void BestRounds::retranslate()
{
    // Numbers and dates in the language of the words, as the other Learn windows have them.
    setLocale(Language::instance().locale());
    setWindowTitle(tr("Best Rounds"));
    formLabel->setText(tr("&Calls:"));
    for (int index = 0; index < forms->count(); ++index)
        forms->setItemText(index, callFormName(Calls::Form(forms->itemData(index).toInt())));
    table->setHorizontalHeaderLabels({tr("Rank"), tr("Date"), tr("Right"), tr("Seconds")});
    review->setText(tr("&Review Round..."));
}

void BestRounds::followScope(const History::Scope& scope_)
{
    scope = scope_;
    reload();
}

void BestRounds::showRoundsOf(Calls::Form form_)
{
    form = form_;
    forms->setCurrentIndex(forms->findData(int(form)));
    reload();
}

void BestRounds::reload()
{
    rounds = store->bestCallRounds(scope, form, listed);
    const QLocale numbers = locale();
    table->clearContents();
    table->setRowCount(int(rounds.size()));
    for (int row = 0; row < rounds.size(); ++row) {
        const History::CallRoundSummary& round = rounds.at(row);
        table->setItem(row, 0, cellOf(numbers.toString(row + 1)));
        table->setItem(row, 1, cellOf(History::dateText(round.finished, numbers)));
        table->setItem(row, 2, cellOf(scoreText(round)));
        table->setItem(row, 3, cellOf(secondsText(round.seconds, numbers)));
    }
    table->setVisible(!rounds.isEmpty());
    none->setVisible(rounds.isEmpty());
    none->setText(tr("No round of %1 is stored yet for this player and Bible. Play one from Learn > Calls.").arg(callFormName(form)));
    review->setEnabled(false);
    if (!rounds.isEmpty())
        table->selectRow(0);
}

void BestRounds::reviewChosen()
{
    const int row = table->currentRow();
    if (row >= 0 && row < rounds.size())
        RoundReview::showRound(appDir, store, scope, rounds.at(row).id);
}

RoundReview* RoundReview::showRound(const QString& appDir, std::shared_ptr<GameStore> store, const History::Scope& scope, qint64 id)
{
    const History::CallRoundDetail round = store->callRound(scope, id);
    return TopWindow::showOne<RoundReview>([&] { return new RoundReview(appDir, store, scope); },
                                           [&](RoundReview* window) {
                                               window->store = store;
                                               window->scope = scope;
                                               window->setRound(round);
                                           });
}

RoundReview::RoundReview(const QString& appDir_, std::shared_ptr<GameStore> store_, const History::Scope& scope_)
    : QWidget(nullptr, Qt::Window), appDir(appDir_), store(std::move(store_)), scope(scope_)
{
    prepareWindow(this, QStringLiteral("RoundReview"), appDir);
    auto* layout = new QVBoxLayout(this);
    headline = new QLabel(this);
    headline->setObjectName(QStringLiteral("roundHeadline"));
    headline->setTextFormat(Qt::PlainText);
    headline->setWordWrap(true);
    headline->setFocusPolicy(Qt::TabFocus);
    QFont big = headline->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    headline->setFont(big);
    layout->addWidget(headline);
    table = listTable(QStringLiteral("roundCalls"), this);
    table->setColumnCount(4);
    layout->addWidget(table, 1);
    resize(620, 520);
    TopWindow::placeInScreen(this);
    retranslate();
}

void RoundReview::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void RoundReview::retranslate()
{
    setLocale(Language::instance().locale());
    setWindowTitle(tr("Review of a Round"));
    table->setHorizontalHeaderLabels({tr("Call"), tr("Book called"), tr("Seconds"), tr("Answer")});
    fill();
}

void RoundReview::setRound(const std::optional<History::CallRoundDetail>& round)
{
    shown = round;
    fill();
}

void RoundReview::checkStillStored()
{
    if (shown && !store->isCallRoundStored(scope, shown->summary.id))
        setRound(std::nullopt);
}

void RoundReview::fill()
{
    table->clearContents();
    if (!shown) {
        headline->setText(tr("This round is no longer stored: its player was removed."));
        table->setRowCount(0);
        table->hide();
        return;
    }
    table->show();
    const QLocale numbers = locale();
    const History::CallRoundSummary& round = shown->summary;
    headline->setText(tr("%1 (%2): %3 of %n calls right, in %4 seconds.", nullptr, round.calls)
                          .arg(callFormName(round.form), History::dateText(round.finished, numbers))
                          .arg(round.score)
                          .arg(secondsText(round.seconds, numbers)));
    headline->setAccessibleName(headline->text());
    // The slowest calls first: the longer a book took to find, the more it needs practice.
    QList<int> order(shown->table.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return shown->table.at(a).seconds > shown->table.at(b).seconds; });
    const Catalogue& books = Learn::catalogue(scope.bible);
    table->setRowCount(int(order.size()));
    int slowMarked = 0;
    for (int row = 0; row < order.size(); ++row) {
        const Calls::Result& result = shown->table.at(order.at(row));
        table->setItem(row, 0, cellOf(numbers.toString(order.at(row) + 1)));
        // The link at the start of its cell, as the other cells' words are; the cell's own text
        // is left empty, so that it never shows beneath the link.
        auto* cell = new QWidget(table);
        auto* place = new QHBoxLayout(cell);
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        place->setContentsMargins(margin, 0, margin, 0);
        auto* link = new BookLink(result.book, books, cell);
        connect(link, &QPushButton::clicked, this, [this, book = result.book] { BookSentence::openText(appDir, book, scope.bible); });
        place->addWidget(link);
        place->addStretch(1);
        table->setItem(row, 1, cellOf(QString()));
        table->setCellWidget(row, 1, cell);
        table->setItem(row, 2, cellOf(secondsText(result.seconds, numbers)));
        QString answer;
        if (result.timedOut)
            answer = tr("Timed out");
        else if (!result.right)
            answer = result.wrongClicks > 0 && round.form == Calls::Form::WhereIsIt ? tr("Found after %n wrong place(s)", nullptr, result.wrongClicks)
                                                                                    : tr("Wrong");
        else if (slowMarked < slowestMarked) {
            ++slowMarked;
            answer = tr("Right, among the slowest");
        } else {
            answer = tr("Right");
        }
        QTableWidgetItem* item = cellOf(answer);
        if (!result.right) {
            // Marked in the words, in bold and, where it reads on the table, in red.
            if (const QColor red(0xb0, 0x00, 0x20); contrastRatio(red, table->palette().color(QPalette::Base)) >= 4.5)
                item->setForeground(red);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        table->setItem(row, 3, item);
    }
}
