// SPDX-License-Identifier: GPL-3.0-or-later
#include "classui/joinclassdialog.h"

#include "store/storeerror.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// What a connection on its thread found: the class, or the failure as the player reads it.
struct Answer {
    std::optional<ClassDb::ClassView> view;
    QString failure;
};
}

JoinClassDialog::JoinClassDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("JoinClassDialog"));
    setWindowTitle(tr("Join a Class"));
    address = new QLineEdit(this);
    address->setObjectName(QStringLiteral("Address"));
    code = new QLineEdit(this);
    code->setObjectName(QStringLiteral("Code"));
    joinButton = new QPushButton(tr("Join"), this);
    joinButton->setObjectName(QStringLiteral("Join"));
    className = new QLabel(this);
    className->setTextFormat(Qt::PlainText);
    pupils = new QListWidget(this);
    pupils->setObjectName(QStringLiteral("Pupils"));
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("Message"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);

    auto* form = new QFormLayout;
    form->addRow(tr("Address"), address);
    form->addRow(tr("Code"), code);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(joinButton, 0, Qt::AlignRight);
    layout->addWidget(className);
    layout->addWidget(pupils);
    layout->addWidget(message);
    layout->addWidget(buttons);
    resize(480, 420);

    connect(joinButton, &QPushButton::clicked, this, &JoinClassDialog::join);
    connect(pupils, &QListWidget::currentRowChanged, this,
            [this](int row) { buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (found && pupils->currentRow() >= 0) {
            found->pupil = pupilList.at(pupils->currentRow()).id;
            found->pupilName = pupilList.at(pupils->currentRow()).name;
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        // Cancel during a connection lets it run out on its thread, unheard.
        ++attempt;
        reject();
    });
}

std::optional<Outbox::Membership> JoinClassDialog::chosen() const
{
    return result() == Accepted ? found : std::nullopt;
}

QString JoinClassDialog::failureText(const QString& server, const QString& failure)
{
    if (failure.contains(QLatin1String("password authentication failed")))
        return tr("The code is not this class's code.");
    if (failure.contains(QLatin1String("Connection refused")))
        return tr("The server %1 refused the connection: the class database is not running there.").arg(server);
    if (failure.contains(QLatin1String("timeout expired")))
        return tr("The server %1 did not answer within %n seconds.", nullptr, ConnInfo::connectSeconds).arg(server);
    if (failure.contains(QLatin1String("could not translate host name")))
        return tr("The server's name %1 is not known on this network.").arg(server);
    if (failure.contains(QLatin1String("does not exist")))
        return tr("The class database on %1 does not know this class.").arg(server);
    return tr("The class could not be reached at %1: %2").arg(server, failure);
}

void JoinClassDialog::waiting(bool busy)
{
    joinButton->setEnabled(!busy);
    address->setEnabled(!busy);
    code->setEnabled(!busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void JoinClassDialog::join()
{
    const std::optional<ConnInfo::Keys> keys = ConnInfo::parse(address->text());
    if (!keys || keys->value(QStringLiteral("user")).isEmpty() || keys->contains(QStringLiteral("password"))) {
        refused(tr("The address is not a class's address: paste the whole line after \"Address:\" as your teacher gave it."));
        return;
    }
    const QString typed = code->text().simplified().remove(QLatin1Char(' ')).remove(QLatin1Char('-')).toUpper();
    if (typed.isEmpty()) {
        refused(tr("The code is missing: type the code your teacher gave you."));
        return;
    }
    pupils->clear();
    className->clear();
    message->setText(tr("Connecting to %1...").arg(keys->value(QStringLiteral("host"))));
    waiting(true);
    const int thisAttempt = ++attempt;
    const Outbox::Membership asked{ConnInfo::text(*keys), typed, {}, 0, {}};
    // The watcher goes with the dialog: an answer after Cancel or close reaches nobody.
    auto* watcher = new QFutureWatcher<Answer>(this);
    connect(watcher, &QFutureWatcher<Answer>::finished, this, [this, watcher, asked, thisAttempt] {
        const Answer answer = watcher->result();
        watcher->deleteLater();
        if (attempt != thisAttempt)
            return;
        if (answer.view)
            joined(asked, *answer.view);
        else
            refused(answer.failure);
    });
    watcher->setFuture(QtConcurrent::run([keys = *keys, code = asked.code] {
        try {
            ClassDb::Connection pupil(keys, tr("Joining the class"), code);
            // Tables this build cannot use are named as they are found, not as a connection's failure.
            if (const QString fault = ClassDb::tablesFault(pupil); !fault.isEmpty())
                return Answer{std::nullopt, fault};
            return Answer{ClassDb::classView(pupil), {}};
        } catch (const StoreError& error) {
            return Answer{std::nullopt, failureText(keys.value(QStringLiteral("host")), error.failure)};
        }
    }));
}

void JoinClassDialog::joined(const Outbox::Membership& asked, const ClassDb::ClassView& view)
{
    waiting(false);
    found = asked;
    found->className = view.name;
    pupilList = view.pupils;
    className->setText(tr("Class %1: pick your name.").arg(view.name));
    for (const ClassDb::Pupil& pupil : view.pupils) {
        auto* item = new QListWidgetItem(pupil.name, pupils);
        item->setData(Qt::AccessibleTextRole, pupil.name);
    }
    message->clear();
}

void JoinClassDialog::refused(const QString& text)
{
    waiting(false);
    found.reset();
    message->setText(text);
}
