// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessoptions.h"

#include "app/board.h"
#include "app/gamesession.h"
#include "app/rememberedoptions.h"
#include "app/sounds.h"
#include "app/speech.h"
#include "game/language.h"
#include "game/sections.h"
#include "game/timetext.h"
#include "scores/form2.h"
#include "scores/highscores.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

AccessOptions::AccessOptions(const QString& appDir, const GameSession& session, Board* board_, QAction* speak, QAction* sounds,
                             QAction* highContrast, QObject* parent)
    : QObject(parent), board(board_), speakItem(speak), soundsItem(sounds), highContrastItem(highContrast),
      soundEffects(new Sounds(appDir, this))
{
    RememberedOptions::bind(speakItem, QStringLiteral("speak"));
    RememberedOptions::bind(soundsItem, QStringLiteral("sounds"));
    RememberedOptions::bind(highContrastItem, QStringLiteral("highContrast"));
    for (QAction* item : {speakItem, soundsItem, highContrastItem})
        connect(item, &QAction::toggled, this, &AccessOptions::applyItems);
    // Speak's tool tip says why it is disabled.
    for (QObject* menu : speakItem->associatedObjects()) {
        if (auto* shown = qobject_cast<QMenu*>(menu))
            shown->setToolTipsVisible(true);
    }
    connect(&Language::instance(), &Language::changed, this, [this](const QString& code) {
        speaker->setLanguage(QLocale(code));
        showSpeakerAvailability();
    });
    setSpeaker(new DesktopSpeaker(this));
    connect(&session, &GameSession::started, this, [this, &session] { started(session.current()); });
    connect(&session, &GameSession::answered, this, [this, &session](int book, Round::Answer answer) { answered(session.current(), book, answer); });
    connect(&session, &GameSession::finished, this, &AccessOptions::finished);
}

void AccessOptions::setSpeaker(Speaker* newSpeaker)
{
    delete speaker;
    speaker = newSpeaker;
    speaker->setParent(this);
    speaker->setLanguage(QLocale(Language::instance().code()));
    connect(speaker, &Speaker::availabilityChanged, this, &AccessOptions::showSpeakerAvailability);
    showSpeakerAvailability();
    applyItems();
}

void AccessOptions::showSpeakerAvailability()
{
    speakItem->setEnabled(speaker->available());
    speakItem->setToolTip(speaker->available() ? QString()
                                               : tr("No speech service was found on this computer. "
                                                    "Speak needs speech-dispatcher with a voice installed."));
}

void AccessOptions::applyItems()
{
    board->setHighContrast(highContrastItem->isChecked());
    soundEffects->setEnabled(soundsItem->isChecked());
    // The windows that open are read only while Speak is on; otherwise nothing is watched.
    qApp->removeEventFilter(this);
    if (speakItem->isChecked()) {
        speaker->prepare();
        qApp->installEventFilter(this);
    }
}

void AccessOptions::say(const QString& phrase)
{
    if (speakItem->isChecked() && speaker->available())
        speaker->say(phrase);
}

void AccessOptions::started(const Round& round)
{
    //: Spoken at the start of a game: the first book to find.
    say(tr("Find %1").arg(board->books().fullName(round.due())));
}

void AccessOptions::answered(const Round& round, int book, Round::Answer answer)
{
    const Catalogue& books = board->books();
    switch (answer) {
    case Round::Answer::Correct: {
        const int section = books.section(book);
        if (book == books.lastBook(section) && round.range().contains(books.firstBook(section))) {
            soundEffects->play(Sounds::Cue::SectionDone);
            //: Spoken after the last book of a section: the section's name, then the next book.
            say(tr("%1 complete. %2").arg(Sections::name(section), books.fullName(round.due())));
        } else {
            soundEffects->play(Sounds::Cue::Right);
            say(books.fullName(round.due()));
        }
        break;
    }
    case Round::Answer::Wrong:
        soundEffects->play(Sounds::Cue::Wrong);
        //: Spoken after a click on a book that is not due yet.
        say(tr("%1, not yet").arg(books.fullName(book)));
        break;
    case Round::Answer::Finished:
        soundEffects->play(Sounds::Cue::Finished);
        break;
    case Round::Answer::Ignored:
        break;
    }
}

void AccessOptions::finished(float seconds)
{
    //: Spoken when the last book is found: the game's time ("1 minute 5 seconds").
    finishPhrase = tr("Finished in %1.").arg(spokenTime(seconds));
    say(finishPhrase);
    // A window that opens at the finish begins with it; one that opens later does not.
    QTimer::singleShot(0, this, [this] { finishPhrase.clear(); });
}

bool AccessOptions::eventFilter(QObject* watched, QEvent* event)
{
    const bool nameDialog = qobject_cast<Form2*>(watched);
    if (event->type() == QEvent::Show && (nameDialog || qobject_cast<HighScores*>(watched))) {
        auto* window = static_cast<QWidget*>(watched);
        // The score table's title repeats the time in figures, which a voice would spell.
        QStringList phrase{finishPhrase, nameDialog ? window->windowTitle() : QString()};
        // Each label as a screen reader names it: a score row by its place, name and time.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QString text = label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
            if (label->isVisibleTo(window) && !text.isEmpty())
                phrase.append(text);
        }
        phrase.removeAll(QString());
        say(phrase.join(QLatin1Char(' ')));
    }
    return QObject::eventFilter(watched, event);
}
