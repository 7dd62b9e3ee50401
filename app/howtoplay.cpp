// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/howtoplay.h"

#include "game/books.h"
#include "game/language.h"
#include "learn/booksentence.h"
#include "ui/heading.h"
#include "ui/pictures.h"
#include "ui/topwindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPointer<HowToPlay>& openWindow()
{
    static QPointer<HowToPlay> window;
    return window;
}

QLabel* paragraph(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
}

HowToPlay* HowToPlay::showWindow(const QString& appDir)
{
    return TopWindow::showOne(openWindow(), [&] { return new HowToPlay(appDir); });
}

HowToPlay::HowToPlay(const QString& appDir_) : QWidget(nullptr, Qt::Window), appDir(appDir_)
{
    setObjectName(QStringLiteral("HowToPlay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    retranslate();
    const auto* order = findChild<BookSentence*>(QStringLiteral("order"));
    resize(std::max(560, order->sizeHint().width() + 24), sizeHint().height());
}

void HowToPlay::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void HowToPlay::retranslate()
{
    // Numbers are written as the language writes them; English keeps the program's own forms.
    setLocale(Language::instance().locale());
    setWindowTitle(tr("How to Play"));
    delete content;
    content = new QWidget(this);
    layout()->addWidget(content);

    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(6);
    layout->addWidget(heading(tr("A game"), content));
    layout->addWidget(paragraph(tr("Press F2 (Game > Start). The 66 books of the Bible are mixed up on the board, and "
                                   "the clock starts."), content));
    auto* order = new BookSentence(tr("Click the books in the order of the Bible: first %1, then %2, and so on to %3.")
                                       .arg(BookSentence::mark(0), BookSentence::mark(1), BookSentence::mark(Books::count - 1)),
                                   content);
    order->setObjectName(QStringLiteral("order"));
    connect(order, &BookSentence::bookActivated, this, [this](int book) { BookSentence::openText(appDir, book); });
    layout->addWidget(order);
    layout->addWidget(paragraph(tr("Each book you find slides down to its place below the board. A click on a book "
                                   "that is not next does nothing, but the clock runs on, so it costs you time."), content));
    layout->addWidget(paragraph(tr("When the last book is found, the clock stops. If your time is one of the 17 best, "
                                   "you write your name into the score table. Scores > Show HighScores shows it."), content));
    layout->addWidget(heading(tr("Learning the order"), content));
    layout->addWidget(paragraph(tr("Learn > Review Last Game (Ctrl+R) shows how your last game went: which books took "
                                   "you longest and which ones you mixed up. Click a book's name to read about it."), content));
    layout->addWidget(paragraph(tr("Learn > Practise Section lets you play one part of the Bible, Practise My Weak "
                                   "Spots picks the books you find hardest, and Progress shows your times by date and "
                                   "what to practise today."), content));
    layout->addWidget(heading(tr("Seeing the board"), content));
    layout->addWidget(paragraph(tr("Options > Zoom In (Ctrl++) and Zoom Out (Ctrl+-) make the board bigger or smaller, "
                                   "Actual Size (Ctrl+0) brings it back, and Fit Board to Window makes it fill the window."),
                                content));
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, content);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);
}

void HowToPlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
