// SPDX-License-Identifier: GPL-3.0-or-later
#include "classui/classmenu.h"

#include "classdb/outbox.h"
#include "classdb/sender.h"
#include "classui/classprogress.h"
#include "classui/joinclassdialog.h"
#include "store/scorefile.h"
#include "store/storeerror.h"

#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

ClassMenu::ClassMenu(QMenu* learn, const QString& appDir_, QWidget* window_)
    : QObject(window_), appDir(appDir_), file(scoreFile(appDir_)), window(window_)
{
    learn->addSeparator();
    mnuClass = learn->addAction(QString(), this, &ClassMenu::joinClass);
    mnuClass->setObjectName(QStringLiteral("mnuClass"));
    mnuLeaveClass = learn->addAction(QString(), this, &ClassMenu::leaveClass);
    mnuLeaveClass->setObjectName(QStringLiteral("mnuLeaveClass"));
    mnuClassProgress = learn->addAction(QString(), this, &ClassMenu::classProgress);
    mnuClassProgress->setObjectName(QStringLiteral("mnuClassProgress"));
    // Read when the menu opens, so that nothing of the class touches the score file before a
    // player looks.
    connect(learn, &QMenu::aboutToShow, this, &ClassMenu::showItems);
    // The class item tells why its games wait; no other item has a tool tip of its own.
    learn->setToolTipsVisible(true);
    window->installEventFilter(this);
    showTexts();
    // Games left waiting by an earlier run go at the start; a computer whose players joined no
    // class runs no sending thread. A queue that cannot be read waits, as a failed send does:
    // the score file's own reads say what is wrong with it.
    try {
        if (Outbox::oldest(file, 1))
            sendSoon();
    } catch (const StoreError&) {
    }
}

ClassMenu::~ClassMenu()
{
    delete sender;
}

bool ClassMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window && event->type() == QEvent::LanguageChange)
        showTexts();
    return QObject::eventFilter(watched, event);
}

void ClassMenu::setPlayer(qint64 player_)
{
    player = player_;
}

void ClassMenu::gameStored(qint64 pupil)
{
    // The store queued it in the game's own transaction; only a pupil's games wait there.
    if (Outbox::membership(file, pupil))
        sendSoon();
}

void ClassMenu::sendSoon()
{
    if (!sender) {
        sender = new ClassSender(file);
        connect(sender, &ClassSender::roundDone, this, [this](const QString& failure) { sendFailure = failure; });
    }
    sender->sendSoon();
}

void ClassMenu::showTexts()
{
    mnuClass->setText(tr("&Join a Class..."));
    mnuLeaveClass->setText(tr("&Leave Class"));
    mnuClassProgress->setText(tr("Class Pro&gress..."));
}

void ClassMenu::showItems()
{
    showTexts();
    mnuClass->setToolTip(QString());
    const std::optional<Outbox::Membership> membership = Outbox::membership(file, player);
    mnuLeaveClass->setEnabled(membership.has_value());
    if (!membership)
        return;
    const int waiting = Outbox::waitingCount(file, player);
    //: The class item's tool tip while games wait: %1 what the last try to send them met.
    if (waiting > 0 && !sendFailure.isEmpty())
        mnuClass->setToolTip(tr("Not sent yet: %1").arg(sendFailure));
    //: The class item of a pupil: the class's name and the pupil's.
    mnuClass->setText(waiting == 0 ? tr("&Class %1: %2").arg(membership->className, membership->pupilName)
                                   : tr("&Class %1: %n game(s) waiting to be sent", nullptr, waiting).arg(membership->className));
}

void ClassMenu::joinClass()
{
    JoinClassDialog dialog(window);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    Outbox::join(file, player, *dialog.chosen());
}

void ClassMenu::leaveClass()
{
    const std::optional<Outbox::Membership> membership = Outbox::membership(file, player);
    if (!membership)
        return;
    const int waiting = Outbox::waitingCount(file, player);
    QString question = tr("Leave the class %1? Your games stay on this computer.").arg(membership->className);
    if (waiting > 0)
        question += QLatin1Char(' ') + tr("%n game(s) not yet sent will not reach the class.", nullptr, waiting);
    if (QMessageBox::question(window, tr("Leave Class"), question) != QMessageBox::Yes)
        return;
    Outbox::leave(file, player);
}

void ClassMenu::classProgress()
{
    ClassProgress::showWindow(appDir, window);
}
