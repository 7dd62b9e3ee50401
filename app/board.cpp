// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board.h"

#include "app/bookbutton.h"
#include "game/books.h"
#include "game/randomsource.h"
#include "game/sections.h"
#include "game/timetext.h"
#include "game/zoom.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/sectioncolour.h"
#include "ui/textcolour.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <limits>
#include <utility>

Board::Board(const Catalogue& catalogue_, const QString& appDir_, QWidget* parent)
    : QWidget(parent), catalogue(&catalogue_), appDir(appDir_)
{
    setObjectName(QStringLiteral("board"));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::black, Qt::black));
    // The board holds the focus when no book should: a focused book would answer Space
    // wherever it stands, and the first Tab goes from here to the top-left place.
    setFocusPolicy(Qt::ClickFocus);
    // Korean and Chinese names are typed through the input method.
    setAttribute(Qt::WA_InputMethodEnabled);

    // Created first, so that the book buttons stand above it where they touch.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeClockLabel();
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setTextFormat(Qt::PlainText);
    setTextColour(Label1, QColor(0x00, 0xff, 0x00));
    retranslate();
}

void Board::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Board::retranslate()
{
    // The name says what the label is; the description carries the time, which a screen
    // reader reads on request without announcing every tick.
    Label1->setAccessibleName(tr("Game time"));
}

void Board::build()
{
    Command1.reserve(catalogue->count());
    for (int i = 0; i < catalogue->count(); ++i) {
        auto* button = new BookButton(catalogue->caption(i), this);
        name(button, i);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        connect(button, &QAbstractButton::clicked, this, [this, i] { emit bookClicked(i); });
        button->installEventFilter(this);
        button->setAttribute(Qt::WA_InputMethodEnabled);
        Command1.append(button);
    }
    layOutStartGrid();
    for (int i = 0; i < catalogue->count(); ++i)
        Command1[i]->setPicture(loadPicture(appDir, catalogue->pictureFile(i)));
    if (contrast)
        setHighContrast(true);
}

void Board::rebuild(const Catalogue& newCatalogue)
{
    qDeleteAll(Command1);
    Command1.clear();
    catalogue = &newCatalogue;
    build();
    // The new buttons stand at 100 %: they take the board's zoom as a zoom step would.
    if (scale != 1.0)
        setZoom(std::exchange(scale, 1.0));
}

void Board::rename(const Catalogue& renamed)
{
    catalogue = &renamed;
    for (int i = 0; i < Command1.size(); ++i)
        name(Command1[i], i);
    emit this->renamed();
}

void Board::name(BookButton* button, int book)
{
    button->setCaption(catalogue->caption(book));
    if (hiddenCaptions) {
        // The place, not the book: a hidden board stands on the start grid, its n-th place holding
        // the n-th book.
        //: A book button whose caption is hidden, named by its place on the board.
        button->setAccessibleName(tr("Place %1").arg(QLocale().toString(book + 1)));
        button->setToolTip(QString());
        return;
    }
    // A screen reader reads the whole name, which the caption may shorten.
    button->setAccessibleName(catalogue->fullName(book));
    // A shortened caption shows its full name on hover; the design's names need none.
    button->setToolTip(catalogue->titleName(book) != catalogue->caption(book) ? catalogue->titleName(book) : QString());
}

void Board::layOutStartGrid()
{
    for (int i = 0; i < Command1.size(); ++i) {
        Command1[i]->setEnabled(true);
        Command1[i]->setPlace(Books::canonicalPlace(i));
        Command1[i]->show();
    }
    takeFocus();
}

void Board::showBooks(bool shown)
{
    for (BookButton* button : std::as_const(Command1))
        button->setVisible(shown);
}

void Board::shuffle()
{
    for (int i = 0; i < Command1.size(); ++i) {
        const int j = Books::drawPartner(i, RandomSource::next, catalogue->count());
        const Books::Place placeOfI = Command1[i]->place();
        const Books::Place placeOfJ = Command1[j]->place();
        Command1[i]->setPlace(placeOfJ);
        Command1[j]->setPlace(placeOfI);
    }
}

void Board::layOutDrill(const Practice::Range& range)
{
    const QList<Books::Place> places = Practice::shuffledPlaces(range, RandomSource::next, catalogue->count());
    for (int i = 0; i < Command1.size(); ++i) {
        Command1[i]->setPlace(places[i]);
        Command1[i]->setEnabled(range.contains(i));
    }
}

void Board::takeFocus()
{
    updateFocusOrder();
    setFocus();
}

QList<BookButton*> Board::byPlace() const
{
    QList<BookButton*> buttons = Command1;
    std::sort(buttons.begin(), buttons.end(), [](const BookButton* a, const BookButton* b) {
        const Books::Place pa = a->place();
        const Books::Place pb = b->place();
        return pa.left != pb.left ? pa.left < pb.left : pa.top < pb.top;
    });
    return buttons;
}

void Board::updateFocusOrder()
{
    // Tab follows the places on the board, column by column, so that it tells nothing of
    // the order to be found.
    const QList<BookButton*> buttons = byPlace();
    for (qsizetype i = 1; i < buttons.size(); ++i)
        setTabOrder(buttons[i - 1], buttons[i]);
}

bool Board::typeAhead(const QString& text)
{
    const qint64 now = QDeadlineTimer::current().deadline();
    // Spaces and punctuation only continue a name; a name begins with a letter or a digit.
    if (TypeAhead::folded(text).isEmpty() && !typed.typing(now))
        return false;
    const QString name = typed.add(text, now);
    if (name.isEmpty())
        return true;
    for (BookButton* button : byPlace()) {
        const int book = int(Command1.indexOf(button));
        // In the answer area a book is found already; off a drill's range it is not played.
        if (!button->isEnabled() || button->place().top >= float(Books::answerTop))
            continue;
        // On a hidden board a name would give the answer away: a place is typed by its number.
        const bool found = hiddenCaptions ? TypeAhead::begins(QString::number(book + 1), name)
                                          : TypeAhead::begins(catalogue->fullName(book), name) || TypeAhead::begins(catalogue->caption(book), name);
        if (found) {
            button->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}

bool Board::bookKey(BookButton* button, const QKeyEvent* key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        typed.clear();
        button->click();
        return true;
    }
    return typedKey(key);
}

bool Board::isTyped(const QKeyEvent* key) const
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key->key() == Qt::Key_Space && !typed.typing(QDeadlineTimer::current().deadline()))
        return false;
    return !key->text().isEmpty() && key->text().at(0).isPrint();
}

bool Board::typedKey(const QKeyEvent* key)
{
    return isTyped(key) && typeAhead(key->text());
}

bool Board::event(QEvent* event)
{
    // A letter typed on the board is part of a book's name, never the shortcut of an item
    // (Game > Pause has P).
    if (event->type() == QEvent::ShortcutOverride && isTyped(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void Board::keyPressEvent(QKeyEvent* event)
{
    if (!typedKey(event))
        QWidget::keyPressEvent(event);
}

void Board::inputMethodEvent(QInputMethodEvent* event)
{
    typeAhead(event->commitString());
}

bool Board::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<BookButton*>(watched);
    if (button && event->type() == QEvent::InputMethod) {
        typeAhead(static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    }
    if (button && event->type() == QEvent::ShortcutOverride && isTyped(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress || !button)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up
                       || key->key() == Qt::Key_Down;
    if (!arrow || key->modifiers() != Qt::NoModifier)
        return bookKey(button, key) || QWidget::eventFilter(watched, event);
    if (BookButton* next = neighbour(button, key->key()))
        next->setFocus(Qt::OtherFocusReason);
    return true;
}

BookButton* Board::neighbour(const BookButton* from, int key) const
{
    const Books::Place here = from->place();
    BookButton* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (BookButton* button : Command1) {
        if (button == from || !button->isEnabled())
            continue;
        const Books::Place there = button->place();
        const bool sameRow = there.top == here.top;
        const bool sameColumn = there.left == here.left;
        float distance = -1;
        if (key == Qt::Key_Right && sameRow)
            distance = there.left - here.left;
        else if (key == Qt::Key_Left && sameRow)
            distance = here.left - there.left;
        else if (key == Qt::Key_Down && sameColumn)
            distance = there.top - here.top;
        else if (key == Qt::Key_Up && sameColumn)
            distance = here.top - there.top;
        if (distance > 0 && distance < nearestDistance) {
            nearest = button;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Board::slide(int book)
{
    BookButton* button = Command1[book];
    // Each step is painted at once, old and new area only, so the player sees the button
    // travel although no event is handled until it has arrived.
    for (const Books::Place& step : Books::slide(button->place(), book)) {
        const QRect before = button->geometry();
        button->setPlace(step);
        repaint(before.united(button->geometry()));
    }
    updateFocusOrder();
}

void Board::flashWrong(int book)
{
    Command1[book]->flashWrong();
}

void Board::showTime(float seconds)
{
    Label1->setText(timeText(seconds));
    // Read as a time; told again only when a whole second has passed.
    const QString spoken = spokenTime(seconds);
    if (Label1->accessibleDescription() != spoken)
        Label1->setAccessibleDescription(spoken);
}

void Board::clearTime()
{
    Label1->clear();
    Label1->setAccessibleDescription(QString());
}

void Board::hideCaptions(bool hidden)
{
    hiddenCaptions = hidden;
    typed.clear();
    for (int i = 0; i < Command1.size(); ++i) {
        Command1[i]->setCaptionHidden(hidden);
        name(Command1[i], i);
    }
}

void Board::showAnswer(int book, bool right)
{
    Command1[book]->showAnswer(right);
}

void Board::showCall(const QString& call, const QString& turn)
{
    if (!callLine) {
        callLine = new QLabel(this);
        callLine->setObjectName(QStringLiteral("callLine"));
        callLine->setAlignment(Qt::AlignCenter);
        turnLine = new QLabel(this);
        turnLine->setObjectName(QStringLiteral("turnLine"));
        turnLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (QLabel* line : {callLine, turnLine}) {
            line->setTextFormat(Qt::PlainText);
            setTextColour(line, contrast ? QColor(Qt::white) : QColor(0x00, 0xff, 0x00));
        }
        placeCallLines();
    }
    callLine->setText(call);
    callLine->setAccessibleName(call);
    turnLine->setText(turn);
    turnLine->setAccessibleName(turn);
    callLine->setVisible(!call.isEmpty());
    turnLine->setVisible(!turn.isEmpty());
}

void Board::placeCallLines()
{
    if (!callLine)
        return;
    // The call stands where the books of a game gather, which a round of calls leaves empty; the
    // turn under the clock, in its face.
    callLine->setGeometry(Zoom::rect(0, Books::answerTop + 300, 9450, 600, scale));
    callLine->setFont(Fonts::timesNewRoman(Zoom::fontPoints(24, scale), true));
    turnLine->setGeometry(Zoom::rect(4200, 3015, 5250, 255, scale));
    turnLine->setFont(Fonts::timesNewRoman(Zoom::fontPoints(14.25, scale), false));
}

void Board::setHighContrast(bool on)
{
    contrast = on;
    // The section's colour is its marble's, as the Learn windows show it.
    for (int i = 0; i < Command1.size(); ++i)
        Command1[i]->setHighContrast(on, Sections::colour(catalogue->section(i)));
    for (QLabel* label : {Label1, callLine, turnLine}) {
        if (label)
            setTextColour(label, on ? QColor(Qt::white) : QColor(0x00, 0xff, 0x00));
    }
}

QString Board::caption(int book) const
{
    return Command1[book]->text();
}

void Board::placeClockLabel()
{
    Label1->setGeometry(Zoom::rect(4200, 2760, 1935, 255, scale));
    Label1->setFont(Fonts::timesNewRoman(Zoom::fontPoints(14.25, scale), false));
}

void Board::setZoom(double newScale)
{
    if (newScale == scale)
        return;
    scale = newScale;
    placeClockLabel();
    placeCallLines();
    // One picture per group, shared by its buttons: scaling is done once a group.
    QHash<QString, QPixmap> pictures;
    for (int i = 0; i < Command1.size(); ++i) {
        const QString file = catalogue->pictureFile(i);
        if (!pictures.contains(file))
            pictures.insert(file, loadPicture(appDir, file, scale));
        Command1[i]->setZoom(scale);
        Command1[i]->setPicture(pictures.value(file));
    }
}

double Board::fitScale() const
{
    return Zoom::fitScale(size(), catalogue->boardSize());
}

double Board::zoomInStep() const
{
    return Zoom::stepIn(scale, Zoom::largestStep(size(), catalogue->boardSize()));
}

double Board::refitScale() const
{
    return Zoom::refit(scale, size(), catalogue->boardSize());
}
