// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/playerdialogs.h"

#include "ui/longtask.h"
#include "ui/plaintooltip.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Wide enough for any name a person has; a longer one is elided.
constexpr int longestShownName = 320;
}

PlayerNameDialog::PlayerNameDialog(const QString& title, const QString& name, Check check_, QWidget* parent)
    : QDialog(parent), check(std::move(check_))
{
    setObjectName(QStringLiteral("PlayerNameDialog"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Name:"), this);
    prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(prompt);
    nameEdit = new QLineEdit(name, this);
    nameEdit->setObjectName(QStringLiteral("name"));
    nameEdit->setAccessibleName(tr("Player's name"));
    nameEdit->selectAll();
    prompt->setBuddy(nameEdit);
    layout->addWidget(nameEdit);
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("problem"));
    problem->setTextFormat(Qt::PlainText);
    problem->setWordWrap(true);
    problem->hide();
    layout->addWidget(problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &PlayerNameDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

void PlayerNameDialog::accept()
{
    switch (check(nameEdit->text())) {
    case Players::NameCheck::Accepted:
        QDialog::accept();
        return;
    case Players::NameCheck::Empty:
        problem->setText(tr("Type the player's name."));
        break;
    case Players::NameCheck::ControlCharacter:
        problem->setText(tr("A name cannot hold a control character, such as a tab or a line break."));
        break;
    case Players::NameCheck::DirectionChange:
        problem->setText(tr("A name cannot hold a character that turns the direction of the text, which would show it in another order."));
        break;
    case Players::NameCheck::ShowsNothing:
        problem->setText(tr("This name shows nothing: type at least one letter, digit or sign."));
        break;
    case Players::NameCheck::Taken:
        //: %1 is the name typed.
        problem->setText(tr("There is a player called %1 already. Choose another name.")
                             .arg(PlayerDialogs::elided(nameEdit->text().trimmed(), problem->fontMetrics())));
        problem->setToolTip(plainToolTip(nameEdit->text().trimmed()));
        break;
    }
    problem->show();
    // Tall enough for the wrapped sentence.
    adjustSize();
    nameEdit->setFocus();
    nameEdit->selectAll();
}

QString PlayerDialogs::elided(const QString& name, const QFontMetrics& metrics)
{
    return metrics.elidedText(name, Qt::ElideRight, longestShownName);
}

QString PlayerDialogs::menuText(const QString& name, const QFontMetrics& metrics)
{
    QString text = elided(name, metrics);
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

std::optional<qint64> PlayerDialogs::newPlayer(GameStore& store, QWidget* parent)
{
    qint64 added = 0;
    PlayerNameDialog dialog(
        PlayerNameDialog::tr("New Player"), {}, [&](const QString& name) {
            const Players::Named named = store.addPlayer(name);
            added = named.id;
            return named.check;
        },
        parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return added;
}

bool PlayerDialogs::renamePlayer(GameStore& store, const Players::Player& player, QWidget* parent)
{
    PlayerNameDialog dialog(
        PlayerNameDialog::tr("Rename Player"), player.name,
        [&](const QString& name) { return store.renamePlayer(player.id, name); }, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PlayerDialogs::tellPlayerRemovedElsewhere(const QString& name, QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quillery"), {}, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("playerRemovedElsewhere"));
    box.setTextFormat(Qt::PlainText);
    //: %1 is the player's name.
    box.setText(PlayerNameDialog::tr("%1 was removed in another copy of Quillery, so this game is not kept in any history.")
                    .arg(elided(name, box.fontMetrics())));
    box.setToolTip(plainToolTip(name));
    box.exec();
}

bool PlayerDialogs::removePlayer(GameStore& store, const Players::Player& player, QWidget* parent)
{
    if (store.players().size() < 2) {
        QMessageBox::information(parent, QStringLiteral("Quillery"), PlayerNameDialog::tr("The last player cannot be removed."));
        return false;
    }
    QMessageBox question(QMessageBox::Question, QStringLiteral("Quillery"), {}, QMessageBox::Yes | QMessageBox::No, parent);
    question.setObjectName(QStringLiteral("removePlayer"));
    question.setTextFormat(Qt::PlainText);
    //: %1 is the player's name.
    question.setText(PlayerNameDialog::tr("Remove %1 and forget their games?").arg(elided(player.name, question.fontMetrics())));
    question.setDefaultButton(QMessageBox::No);
    question.setToolTip(plainToolTip(player.name));
    if (question.exec() != QMessageBox::Yes)
        return false;
    //: %1 is the player's name.
    const QString removing = PlayerNameDialog::tr("Removing %1 and their games...").arg(elided(player.name, question.fontMetrics()));
    // The store reads a file of its own in each call, so its thread may be another.
    const bool removed = runLongTask<bool>(parent, removing, [&](TaskProgress& progress) {
        return store.removePlayer(player.id, [&](int done, int total) { progress.set(done, total); });
    });
    if (!removed) {
        QMessageBox::information(parent, QStringLiteral("Quillery"), PlayerNameDialog::tr("The last player cannot be removed."));
        return false;
    }
    return true;
}
