// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/callsplay.h"

#include "app/accessoptions.h"
#include "app/board.h"
#include "app/callstable.h"
#include "app/gamesession.h"
#include "game/clock.h"
#include "game/randomsource.h"
#include "game/stepmemory.h"
#include "learn/learnwindow.h"

#include <QDate>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

CallsPlay::CallsPlay(std::shared_ptr<GameStore> store_, Board& board_, const GameSession& session, AccessOptions& access_, QWidget* window_)
    : QObject(window_), store(std::move(store_)), board(board_), access(access_), window(window_), countdown(new QTimer(this))
{
    countdown->setObjectName(QStringLiteral("callsClock"));
    countdown->setInterval(100);
    connect(countdown, &QTimer::timeout, this, &CallsPlay::tick);
    connect(&board, &Board::bookClicked, this, &CallsPlay::click);
    // The call said again in the new language.
    connect(&board, &Board::renamed, this, [this] {
        if (running())
            showCall(Clock::reading());
    });
    // A game or drill takes the board; Reset clears it.
    connect(&session, &GameSession::started, this, &CallsPlay::end);
    connect(&session, &GameSession::ended, this, &CallsPlay::end);
}

QList<int> CallsPlay::draw(const GameStore& store, Calls::Form form, Bible bible, const QList<Players::Player>& players, int books)
{
    // A step never reviewed says nothing of the player: only the known steps count as weak, the
    // rest is drawn at random.
    const QDate today = QDate::currentDate();
    QList<QList<int>> weakOf;
    for (const Players::Player& player : players) {
        const StepMemory::Steps steps = store.steps({player.id, bible});
        QList<int> known;
        for (const int step : StepMemory::weakest(steps, today, int(steps.size())))
            if (steps.at(step).known())
                known.append(step);
        weakOf.append(known);
    }
    QList<int> weakest;
    for (int rank = 0; weakest.size() < Calls::callsPerRound; ++rank) {
        bool any = false;
        for (const QList<int>& steps : std::as_const(weakOf)) {
            if (rank < steps.size()) {
                weakest.append(steps.at(rank));
                any = true;
            }
        }
        if (!any)
            break;
    }
    return Calls::draw(form, books, weakest, RandomSource::next);
}

void CallsPlay::start(Calls::Form form, Bible bible_, const QList<Players::Player>& players, float secondsPerCall)
{
    end();
    bible = bible_;
    turns = players;
    const int books = board.books().count();
    // The draw of the calls and the shuffle, seeded as a game's.
    GameSession::seed();
    round.emplace(form, books, draw(*store, form, bible, turns, books), secondsPerCall);
    if (form == Calls::Form::WhereIsIt) {
        board.layOutStartGrid();
        board.hideCaptions(true);
    } else {
        board.shuffle();
    }
    board.takeFocus();
    const double now = Clock::reading();
    round->start(now);
    countdown->start();
    emit started();
    showCall(now);
}

const Players::Player& CallsPlay::turn() const
{
    const int call = int(round->table().size());
    return turns.at(Calls::turnOf(std::min(call, Calls::callsPerRound - 1), int(turns.size())));
}

void CallsPlay::showCall(double now)
{
    const Catalogue& books = board.books();
    // The name as running text has it: German and French full names begin with an article.
    const QString name = books.sentenceName(round->called());
    QString call;
    switch (round->form()) {
    //: A call of Where Is It?: the player clicks the place of the book.
    case Calls::Form::WhereIsIt: call = tr("Where is %1?").arg(name); break;
    //: A call of Before and After: the player clicks the book before it, then the book after it.
    case Calls::Form::BeforeAndAfter: call = tr("Before and after %1").arg(name); break;
    //: A call of Next Book: the player clicks the book that follows it.
    case Calls::Form::NextBook: call = tr("What comes after %1?").arg(name); break;
    }
    QString whose;
    if (turns.size() > 1) {
        //: Under the clock while several players take turns: %1 is the player's name.
        whose = tr("%1's turn").arg(turn().name);
        //: The window's title while several players take turns: %1 is the player's name.
        window->setWindowTitle(tr("Quillery: %1's turn").arg(turn().name));
    }
    board.showCall(call, whose);
    board.showTime(round->secondsLeft(now));
    access.say(whose.isEmpty() ? call : whose + QLatin1Char(' ') + call);
}

void CallsPlay::click(int book)
{
    if (!running())
        return;
    const double now = Clock::reading();
    switch (round->click(book, now)) {
    case Calls::CallRound::Answer::Ignored: return;
    case Calls::CallRound::Answer::Partly:
        board.showAnswer(book, true);
        access.play(Sounds::Cue::Right);
        return;
    case Calls::CallRound::Answer::Wrong:
        // Where Is It? shows what stands there and keeps the call; a missed call shows its answer.
        board.showAnswer(book, false);
        access.play(Sounds::Cue::Wrong);
        access.say(board.books().fullName(book));
        if (round->calling())
            return;
        showAnswers();
        break;
    case Calls::CallRound::Answer::Right:
        board.showAnswer(book, true);
        access.play(Sounds::Cue::Right);
        break;
    case Calls::CallRound::Answer::TimedOut: showAnswers(); break;
    }
    moveOn(now);
}

void CallsPlay::tick()
{
    if (!running())
        return;
    const double now = Clock::reading();
    if (round->tick(now) == Calls::CallRound::Answer::TimedOut) {
        access.play(Sounds::Cue::Wrong);
        showAnswers();
        moveOn(now);
        return;
    }
    board.showTime(round->secondsLeft(now));
}

void CallsPlay::showAnswers()
{
    // The call is over: answers() still names the books of the call just ended.
    for (const int answer : round->answers())
        board.showAnswer(answer, true);
}

void CallsPlay::moveOn(double now)
{
    if (round->finished()) {
        finish();
        return;
    }
    round->next(now);
    showCall(now);
}

void CallsPlay::finish()
{
    countdown->stop();
    const QDateTime finishedAt = QDateTime::currentDateTime();
    board.clearTime();
    board.showCall({});
    board.hideCaptions(false);
    access.play(Sounds::Cue::Finished);
    emit finished();
    CallsTable* table = CallsTable::showRound(board.books(), *round, turns, window);
    access.say(table->spokenScore());
    // Each child's answers go into their own history, as a round of their own.
    const int players = int(turns.size());
    for (int player = 0; player < players; ++player)
        store->storeCallRound({turns.at(player).id, bible}, finishedAt, round->form(), round->secondsPerCall(), Calls::resultsOf(round->table(), player, players));
    LearnWindow::tellStored();
    emit stored();
}

void CallsPlay::end()
{
    if (!running())
        return;
    countdown->stop();
    round.reset();
    board.clearTime();
    board.showCall({});
    board.hideCaptions(false);
}
