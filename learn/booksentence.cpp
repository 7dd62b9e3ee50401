// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/booksentence.h"

#include "bookinfo/form3.h"
#include "game/books.h"
#include "game/module1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>

namespace {
// Control characters round the book's number: no sentence of ours contains them.
constexpr char16_t markOpen = u'\u0001';
constexpr char16_t markClose = u'\u0002';

const QRegularExpression& markPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\x{1}(\\d+)\\x{2}"));
    return pattern;
}

QLabel* words(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
}

BookLink::BookLink(int book, QWidget* parent) : QPushButton(Books::fullName(book), parent), linkedBook(book)
{
    setObjectName(QStringLiteral("bookLink"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(Books::fullName(book));
    setAccessibleDescription(tr("Opens the text of %1").arg(Books::fullName(book)));
    // A link in the palette's link colour, as wide as its word, with no button face.
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setStyleSheet(QStringLiteral("QPushButton { color: palette(link); border: none; padding: 0px; margin: 0px; }"
                                 "QPushButton:focus { border: 1px dotted palette(text); }"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

BookSentence::BookSentence(const QString& marked, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(plainText(marked));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : markPattern().globalMatch(marked)) {
        if (match.capturedStart() > from)
            layout->addWidget(words(marked.mid(from, match.capturedStart() - from), this));
        auto* link = new BookLink(match.captured(1).toInt(), this);
        connect(link, &QPushButton::clicked, this, [this, link] { emit bookActivated(link->book()); });
        layout->addWidget(link);
        from = match.capturedEnd();
    }
    if (from < marked.size())
        layout->addWidget(words(marked.mid(from), this));
    layout->addStretch(1);
}

QString BookSentence::mark(int book)
{
    return QChar(markOpen) + QString::number(book) + QChar(markClose);
}

QString BookSentence::plainText(const QString& marked)
{
    QString text = marked;
    // Replaced from the end, so that earlier matches keep their places.
    QList<QRegularExpressionMatch> matches;
    for (const QRegularExpressionMatch& match : markPattern().globalMatch(marked))
        matches.prepend(match);
    for (const QRegularExpressionMatch& match : matches)
        text.replace(match.capturedStart(), match.capturedLength(), Books::fullName(match.captured(1).toInt()));
    return text;
}

void BookSentence::openText(const QString& appDir, int book)
{
    // The viewer finds a book by its caption, which is also its text file's name.
    Module1::selectedBook = Books::name(book);
    (new Form3(appDir))->show();
}
