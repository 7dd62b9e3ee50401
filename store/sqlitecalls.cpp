// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqlitecalls.h"

#include "store/sqlitemigrations.h"
#include "store/sqlitesteps.h"

#include <QCoreApplication>

using namespace SqliteHistory;

namespace {
QString storing()
{
    return QCoreApplication::translate("History", "Storing a round of calls");
}
QString reading()
{
    return QCoreApplication::translate("History", "Reading the rounds of calls");
}

const QString roundColumns = QStringLiteral("id, finished, form, seconds_per_call, after_game");

// The last book a round of the form can call: Next Book never calls the last book, which has no
// next.
int lastCalled(Calls::Form form, const Catalogue& books)
{
    return books.count() - (form == Calls::Form::NextBook ? 2 : 1);
}

// A round's row from the columns of roundColumns, checked; its answers come later.
StoredRound roundOf(const Session& session, const QSqlQuery& query)
{
    StoredRound round;
    History::CallRoundSummary& summary = round.detail.summary;
    const QVariant id = query.value(0);
    if (id.isNull() || id.typeId() != QMetaType::LongLong || id.toLongLong() <= 0)
        session.fail(QCoreApplication::translate("History", "A round of calls has the key %1, which is no positive number.").arg(id.toString()));
    summary.id = id.toLongLong();
    summary.finished = query.value(1).toString();
    if (query.value(1).typeId() != QMetaType::QString || !QDateTime::fromString(summary.finished, Qt::ISODate).isValid())
        session.failValue(summary.id, QT_TRANSLATE_NOOP("History", "Round of calls %1 has the finish %2, which no round has."), query.value(1));
    summary.form = Calls::Form(session.integer(query.value(2), 0, 2, summary.id,
                                               QT_TRANSLATE_NOOP("History", "Round of calls %1 is of form %2, which this program does not know.")));
    const char* perCall = QT_TRANSLATE_NOOP("History", "Round of calls %1 gives each call %2 seconds, which no round gives.");
    summary.secondsPerCall = session.seconds(query.value(3), summary.id, perCall);
    if (summary.secondsPerCall <= 0 || summary.secondsPerCall > longestCall)
        session.failValue(summary.id, perCall, query.value(3));
    round.afterGame = session.integer(query.value(4), 0, std::numeric_limits<qint64>::max(), summary.id,
                                      QT_TRANSLATE_NOOP("History", "Round of calls %1 follows game %2, which no round follows."));
    return round;
}

// An answer's row of n, book, seconds, is_right, wrong_clicks and timed_out from the column
// given on, checked against its round and the order.
Calls::Result answerOf(const Session& session, const QSqlQuery& query, int column, const History::CallRoundSummary& round,
                       const Catalogue& books)
{
    session.integer(query.value(column), round.calls, round.calls, round.id,
                    QT_TRANSLATE_NOOP("History", "Round of calls %1 has an answer numbered %2 out of its order."));
    Calls::Result result;
    result.book = int(session.integer(query.value(column + 1), 0, lastCalled(round.form, books), round.id,
                                      QT_TRANSLATE_NOOP("History", "Round of calls %1 calls book %2, which its Bible does not have.")));
    const char* time = QT_TRANSLATE_NOOP("History", "Round of calls %1 has an answer after %2 seconds, which no call lasts.");
    result.seconds = session.seconds(query.value(column + 2), round.id, time);
    if (result.seconds > round.secondsPerCall)
        session.failValue(round.id, time, query.value(column + 2));
    const char* flag = QT_TRANSLATE_NOOP("History", "Round of calls %1 has an answer marked %2, which no answer is.");
    result.right = session.integer(query.value(column + 3), 0, 1, round.id, flag) == 1;
    result.wrongClicks = int(session.integer(query.value(column + 4), 0, std::numeric_limits<int>::max(), round.id,
                                             QT_TRANSLATE_NOOP("History", "Round of calls %1 has an answer of %2 wrong clicks, which no answer has.")));
    result.timedOut = session.integer(query.value(column + 5), 0, 1, round.id, flag) == 1;
    if (result.right && (result.timedOut || result.wrongClicks > 0))
        session.failValue(round.id, flag, query.value(column + 3));
    return result;
}

// The answers of each round given, appended in the order called, and the figures of its summary.
void readAnswers(const Session& session, QList<StoredRound>& rounds, const Catalogue& books)
{
    if (rounds.isEmpty())
        return;
    QSqlQuery query = session.prepared(QStringLiteral("SELECT n, book, seconds, is_right, wrong_clicks, timed_out FROM call_answers "
                                                      "WHERE round = ? ORDER BY n"));
    for (StoredRound& round : rounds) {
        History::CallRoundSummary& summary = round.detail.summary;
        query.bindValue(0, summary.id);
        session.run(query);
        while (session.next(query)) {
            const Calls::Result result = answerOf(session, query, 0, summary, books);
            round.detail.table.append(result);
            ++summary.calls;
            summary.score += result.right;
            summary.seconds += result.seconds;
        }
        query.finish();
    }
}

void bindForm(QSqlQuery& query, const History::Scope& scope, Calls::Form form)
{
    Session::bindScope(query, scope);
    query.addBindValue(int(form));
}
}

namespace SqliteHistory {
QList<StoredRound> roundsAfter(const Session& session, const History::Scope& scope, const Catalogue& books, qint64 after)
{
    QList<StoredRound> rounds;
    if (!session.hasCalls)
        return rounds;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT %1 FROM call_rounds WHERE player = ? AND bible = ? AND id > ? ORDER BY after_game, id").arg(roundColumns));
    Session::bindScope(query, scope);
    query.addBindValue(after);
    session.run(query);
    while (session.next(query))
        rounds.append(roundOf(session, query));
    query.finish();
    readAnswers(session, rounds, books);
    return rounds;
}
}

std::optional<qint64> History::storeCallRound(const QString& scoreFile, const Scope& scope, const QDateTime& finished, Calls::Form form,
                                              float secondsPerCall, const QList<Calls::Result>& table)
{
    Session session(scoreFile, storing(), scope.bible);
    beginChange(session);
    if (!session.hasPlayer(scope.player))
        return std::nullopt;
    QSqlQuery latestGame = session.prepared(QStringLiteral("SELECT coalesce(max(id), 0) FROM games WHERE player = ? AND bible = ?"));
    Session::bindScope(latestGame, scope);
    session.run(latestGame);
    const qint64 afterGame = session.next(latestGame) ? latestGame.value(0).toLongLong() : 0;
    latestGame.finish();

    QSqlQuery round = session.prepared(QStringLiteral(
        "INSERT INTO call_rounds (player, bible, form, finished, seconds_per_call, after_game) VALUES (?, ?, ?, ?, ?, ?)"));
    bindForm(round, scope, form);
    round.addBindValue(finishText(storedFinish(finished)));
    round.addBindValue(double(secondsPerCall));
    round.addBindValue(afterGame);
    session.run(round);
    const qint64 id = round.lastInsertId().toLongLong();

    QSqlQuery answer = session.prepared(QStringLiteral(
        "INSERT INTO call_answers (round, n, book, seconds, is_right, wrong_clicks, timed_out) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (qsizetype n = 0; n < table.size(); ++n) {
        const Calls::Result& result = table.at(n);
        // The table's checks take the books of the longest Bible; this one's may be fewer.
        if (result.book < 0 || result.book > lastCalled(form, session.catalogue))
            session.fail(QCoreApplication::translate("History", "A round of calls calls book %1, which no round of its form in its Bible can call.").arg(result.book));
        answer.bindValue(0, id);
        answer.bindValue(1, n);
        answer.bindValue(2, result.book);
        answer.bindValue(3, double(result.seconds));
        answer.bindValue(4, int(result.right));
        answer.bindValue(5, result.wrongClicks);
        answer.bindValue(6, int(result.timedOut));
        session.run(answer);
    }
    // The round just stored is replayed with anything else the memory does not hold yet.
    storeSteps(session, scope, storedSteps(session, scope), currentSteps(session, scope));
    session.commit();
    return id;
}

QList<History::CallRoundSummary> History::bestCallRounds(const QString& scoreFile, const Scope& scope, Calls::Form form, int n)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    QList<CallRoundSummary> best;
    if (session.historyReady() == Layout::None || !session.hasCalls)
        return best;
    // Ranked on the stored figures; what is listed is read again answer by answer, checked.
    QSqlQuery query = session.prepared(QStringLiteral("SELECT %1 FROM call_rounds AS r WHERE player = ? AND bible = ? AND form = ? "
                                                      "ORDER BY (SELECT total(is_right) FROM call_answers WHERE round = r.id) DESC, "
                                                      "(SELECT total(seconds) FROM call_answers WHERE round = r.id), id LIMIT ?")
                                           .arg(roundColumns));
    bindForm(query, scope, form);
    query.addBindValue(n);
    session.run(query);
    QList<StoredRound> rounds;
    while (session.next(query))
        rounds.append(roundOf(session, query));
    query.finish();
    readAnswers(session, rounds, session.catalogue);
    for (const StoredRound& round : rounds) {
        if (round.detail.summary.form != form)
            session.fail(QCoreApplication::translate("History", "The index of the rounds of calls is damaged: round %1 is listed under another form.")
                             .arg(round.detail.summary.id));
        best.append(round.detail.summary);
    }
    return best;
}

History::CallRoundDetail History::callRound(const QString& scoreFile, const Scope& scope, qint64 id)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    session.historyReady();
    if (!session.hasCalls)
        session.fail(QCoreApplication::translate("History", "The file holds no rounds of calls."));
    QSqlQuery query = session.prepared(QStringLiteral("SELECT %1 FROM call_rounds WHERE player = ? AND bible = ? AND id = ?").arg(roundColumns));
    Session::bindScope(query, scope);
    query.addBindValue(id);
    session.run(query);
    if (!session.next(query))
        session.fail(QCoreApplication::translate("History", "Round of calls %1 is not stored.").arg(id));
    QList<StoredRound> rounds{roundOf(session, query)};
    query.finish();
    if (rounds.first().detail.summary.id != id)
        session.fail(QCoreApplication::translate("History", "Round of calls %1 is not stored.").arg(id));
    readAnswers(session, rounds, session.catalogue);
    return rounds.first().detail;
}

bool History::isCallRoundStored(const QString& scoreFile, const Scope& scope, qint64 id)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    session.historyReady();
    if (!session.hasCalls)
        return false;
    QSqlQuery query = session.prepared(QStringLiteral("SELECT count(*) FROM call_rounds WHERE player = ? AND bible = ? AND id = ?"));
    Session::bindScope(query, scope);
    query.addBindValue(id);
    session.run(query);
    return session.next(query) && query.value(0).toLongLong() > 0;
}
