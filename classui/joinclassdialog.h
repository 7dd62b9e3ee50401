// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classdb/outbox.h"

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Learn > Join a Class...: the class's address and code as the teacher gave them; Join connects
// (on a thread of its own, never longer than the connect timeout, with a busy cursor and
// Cancel) and shows the class's name and pupils; the pupil picks their name and confirms.
class JoinClassDialog : public QDialog {
    Q_OBJECT
public:
    explicit JoinClassDialog(QWidget* parent = nullptr);

    // The pupil chosen, once OK was pressed.
    std::optional<Outbox::Membership> chosen() const;

    // What a failed connection means to the player: which of address, server and code failed.
    static QString failureText(const QString& server, const QString& failure);

private:
    void join();
    void joined(const Outbox::Membership& asked, const ClassDb::ClassView& view);
    void refused(const QString& text);
    void waiting(bool busy);

    QLineEdit* address;
    QLineEdit* code;
    QPushButton* joinButton;
    QLabel* className;
    QListWidget* pupils;
    QLabel* message;
    QDialogButtonBox* buttons;
    std::optional<Outbox::Membership> found;
    QList<ClassDb::Pupil> pupilList;
    // Each Join is a new attempt; an answer to an older one, or after Cancel, is dropped.
    int attempt = 0;
};
