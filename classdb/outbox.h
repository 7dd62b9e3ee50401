// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classdb/classdatabase.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

// A player's class and the games waiting to be sent there, kept in the score file beside the
// history, so that a game waits through a kill, a restart or a missing network. A failure or a
// damaged file throws a StoreError naming the file.
namespace Outbox {
struct Membership {
    QString address; // the class's address as the teacher gave it, without a password
    QString code;    // the class's code, the password of its pupils' role
    QString className;
    qint64 pupil = 0; // the pupil's key in the class database
    QString pupilName;
};
// The player becomes that pupil of that class, in place of any class they were in; the games
// still waiting for the old class are forgotten there, never on this computer.
void join(const QString& scoreFile, qint64 player, const Membership& membership);
void leave(const QString& scoreFile, qint64 player);
std::optional<Membership> membership(const QString& scoreFile, qint64 player);

// Queues a finished game of the player to be sent to their class, under a key made here; a
// player in no class queues nothing.
void enqueue(const QString& scoreFile, qint64 player, const QDateTime& finished, float seconds, const QList<Click>& clicks,
             History::Kind kind, Bible bible, const Practice::Range& range);

// The oldest waiting games of one class, at most limit of them, or none waiting; the games set
// aside are passed over.
struct Waiting {
    Membership membership;
    QList<ClassDb::SentGame> games;
};
std::optional<Waiting> oldest(const QString& scoreFile, int limit, const QList<QUuid>& setAside = {});
// Forgets the waiting games that the class database holds now.
void sent(const QString& scoreFile, const QList<QUuid>& games);
// How many of the player's games wait.
int waitingCount(const QString& scoreFile, qint64 player);
}
