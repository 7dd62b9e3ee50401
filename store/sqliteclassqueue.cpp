// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqliteclassqueue.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUuid>

namespace SqliteHistory {
void queueForClass(const Session& session, const History::Scope& scope, const QDateTime& finished, float seconds,
                   const QList<Click>& clicks, History::Kind kind, const Practice::Range& range)
{
    QSqlQuery queued = session.prepared(
        QStringLiteral("INSERT INTO class_outbox (uuid, player, finished, seconds, bible, kind, first_book, last_book, clicks) "
                       "SELECT ?, player, ?, ?, ?, ?, ?, ?, ? FROM class_membership WHERE player = ?"));
    for (const QVariant& value : QVariantList{QUuid::createUuid().toString(QUuid::WithoutBraces), History::finishText(finished),
                                              double(seconds), int(scope.bible), int(kind), range.first, range.last,
                                              queuedClicks(clicks), scope.player})
        queued.addBindValue(value);
    session.run(queued);
}

QString queuedClicks(const QList<Click>& clicks)
{
    QStringList triples;
    for (const Click& click : clicks)
        triples.append(QStringLiteral("%1 %2 %3").arg(double(click.seconds), 0, 'g', 9).arg(click.due).arg(click.clicked));
    return triples.join(QLatin1Char(','));
}

QList<Click> clicksOfQueued(const Session& session, const QString& text, int lastBook)
{
    QList<Click> clicks;
    for (const QString& triple : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = triple.split(QLatin1Char(' '));
        bool ok = parts.size() == 3;
        const float seconds = ok ? parts.at(0).toFloat(&ok) : 0;
        bool dueOk = false;
        bool clickedOk = false;
        const int due = ok ? parts.at(1).toInt(&dueOk) : 0;
        const int clicked = ok ? parts.at(2).toInt(&clickedOk) : 0;
        if (!ok || !dueOk || !clickedOk || !(seconds >= 0) || due < 0 || due > lastBook || clicked < 0 || clicked > lastBook)
            session.fail(QCoreApplication::translate("Outbox", "A waiting game's clicks are damaged."));
        clicks.append({seconds, qint8(due), qint8(clicked)});
    }
    return clicks;
}
}
