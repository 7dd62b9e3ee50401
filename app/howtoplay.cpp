// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/howtoplay.h"

#include "game/catalogue.h"
#include "game/language.h"
#include "learn/booksentence.h"
#include "ui/heading.h"
#include "ui/pictures.h"
#include "ui/topwindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QLabel* paragraph(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// A shortcut as the menus show it in the language installed ("Strg+R").
QString keys(const QKeySequence& shortcut)
{
    return shortcut.toString(QKeySequence::NativeText);
}
}

HowToPlay* HowToPlay::showWindow(const QString& appDir, Bible bible)
{
    HowToPlay* window = TopWindow::showOne<HowToPlay>([&] { return new HowToPlay(appDir, bible); });
    followBible(bible);
    return window;
}

void HowToPlay::followBible(Bible bible)
{
    HowToPlay* window = TopWindow::shown<HowToPlay>();
    if (!window || window->bible == bible)
        return;
    window->bible = bible;
    window->fill();
}

HowToPlay::HowToPlay(const QString& appDir_, Bible bible_)
    : QWidget(nullptr, Qt::Window), appDir(appDir_), bible(bible_)
{
    setObjectName(QStringLiteral("HowToPlay"));
    setAttribute(Qt::WA_DeleteOnClose);
    TopWindow::closeOnEscape(this);
    setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));
    fill();
    TopWindow::placeInScreen(this);
}

// As every window, it follows the language on the change event, after the new translation
// is in place.
void HowToPlay::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        fill();
}

void HowToPlay::fill()
{
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    delete layout();
    setLocale(Language::instance().locale());
    setWindowTitle(tr("How to Play"));
    const Catalogue& catalogue = Catalogue::of(bible, Language::instance().code());

    // The words scroll where a small screen cannot hold them; the button stays in view.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(6);
    layout->addWidget(heading(tr("A game"), content));
    layout->addWidget(paragraph(tr("Press %1 (Game > Start). The %n books of the Bible are mixed up on the board, and "
                                   "the clock starts.",
                                   nullptr, catalogue.count())
                                    .arg(keys(Qt::Key_F2)),
                                content));
    // Every order begins with Genesis and Exodus and ends with Revelation.
    const QString marked = tr("Click the books in the order of the Bible: first %1, then %2, and so on to %3.")
                               .arg(BookSentence::mark(0), BookSentence::mark(1), BookSentence::mark(catalogue.count() - 1));
    auto* order = new BookSentence(marked, content, catalogue);
    order->setObjectName(QStringLiteral("order"));
    // The text as the board's viewer shows it.
    connect(order, &BookSentence::bookActivated, this,
            [this](int book) { BookSentence::openText(appDir, book, bible); });
    layout->addWidget(order);
    layout->addWidget(paragraph(tr("Each book you find slides down to its place below the board. A click on a book "
                                   "that is not next does nothing, but the clock runs on, so it costs you time."),
                                content));
    layout->addWidget(paragraph(tr("When the last book is found, the clock stops. If your time is one of the 17 best, "
                                   "you write your name into the score table. Scores > Show HighScores shows it."),
                                content));
    layout->addWidget(heading(tr("Learning the order"), content));
    layout->addWidget(paragraph(tr("Learn > Review Last Game (%1) shows how your last game went: which books took "
                                   "you longest and which ones you mixed up. Click a book's name to read about it.")
                                    .arg(keys(Qt::CTRL | Qt::Key_R)),
                                content));
    layout->addWidget(paragraph(tr("Learn > Practise Section lets you play one part of the Bible, Practise My Weak "
                                   "Spots picks the books you find hardest, and Progress shows your times by date and "
                                   "what to practise today."),
                                content));
    layout->addWidget(paragraph(tr("Learn > Calls trains where each book stands. Where Is It? names a book and you click "
                                   "its place on a board whose names are hidden; Before and After asks for the books on "
                                   "either side of the one named; Next Book asks for the book that follows. Each call "
                                   "has its own clock, and Take Turns lets several players answer call by call."),
                                content));
    layout->addWidget(heading(tr("Seeing the board"), content));
    layout->addWidget(paragraph(tr("Options > Zoom In (%1) and Zoom Out (%2) make the board bigger or smaller, "
                                   "Actual Size (%3) brings it back, and Fit Board to Window makes it fill the window.")
                                    .arg(keys(QKeySequence::ZoomIn), keys(QKeySequence::ZoomOut), keys(Qt::CTRL | Qt::Key_0)),
                                content));
    layout->addWidget(paragraph(tr("Type the first letters of a book's name to move to it, and press Enter to click it. "
                                   "Options > Speak reads out the next book to find, Sounds plays a sound for each right "
                                   "and wrong book, and High Contrast shows white names on black buttons. The game "
                                   "remembers these options."),
                                content));
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* buttonRow = new QVBoxLayout;
    buttonRow->setContentsMargins(layout->contentsMargins());
    buttonRow->addWidget(buttons);
    outer->addLayout(buttonRow);
    const int width = std::max(560, order->sizeHint().width() + 24);
    const int words = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
    resize(width, words + outer->spacing() + buttonRow->sizeHint().height());
}
