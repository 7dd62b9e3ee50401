// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/booksentence.h"

#include "bookinfo/form3.h"
#include "game/books.h"

#include <QLayout>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>

namespace {
// Control characters round the book's number: no sentence of ours contains them.
constexpr char16_t markOpen = u'\u0001';
constexpr char16_t markClose = u'\u0002';

const QRegularExpression& markPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\x{1}(\\d+)\\x{2}"));
    return pattern;
}

// Lays the pieces of a sentence out in lines as wide as it is given, as words of text flow, and
// asks for the height that takes.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent)
        : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    ~FlowLayout() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override
    {
        items.append(item);
        gaps.append(false);
    }
    // A word space before the last piece added, unless it begins a line.
    void spaceBeforeLast() { gaps.last() = true; }
    int count() const override { return int(items.size()); }
    QLayoutItem* itemAt(int index) const override { return items.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        if (index < 0 || index >= items.size())
            return nullptr;
        gaps.removeAt(index);
        return items.takeAt(index);
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }
    // On one line where there is room for it.
    QSize sizeHint() const override
    {
        QSize size;
        for (qsizetype i = 0; i < items.size(); ++i)
            size = QSize(size.width() + gap(i) + items.at(i)->sizeHint().width(),
                         std::max(size.height(), items.at(i)->sizeHint().height()));
        return size;
    }
    QSize minimumSize() const override
    {
        QSize size;
        for (const QLayoutItem* item : items)
            size = size.expandedTo(item->minimumSize());
        return size;
    }

private:
    // The height the pieces take in the rectangle's width; placed there when asked.
    int arrange(const QRect& rect, bool place) const
    {
        int x = rect.x();
        int y = rect.y();
        int lineHeight = 0;
        for (qsizetype i = 0; i < items.size(); ++i) {
            QLayoutItem* item = items.at(i);
            const QSize size = item->sizeHint();
            if (x + gap(i) + size.width() > rect.right() + 1 && lineHeight > 0) {
                x = rect.x();
                y += lineHeight;
                lineHeight = 0;
            } else if (x > rect.x()) {
                x += gap(i);
            }
            if (place)
                item->setGeometry(QRect(QPoint(x, y), size));
            x += size.width();
            lineHeight = std::max(lineHeight, size.height());
        }
        return y + lineHeight - rect.y();
    }

    int gap(qsizetype i) const
    {
        return gaps.at(i) && parentWidget() ? parentWidget()->fontMetrics().horizontalAdvance(QLatin1Char(' ')) : 0;
    }

    QList<QLayoutItem*> items;
    QList<bool> gaps;
};

QLabel* words(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
}

BookLink::BookLink(int book, const Catalogue& catalogue, QWidget* parent)
    : QPushButton(catalogue.sentenceName(book), parent), linkedBook(book)
{
    setObjectName(QStringLiteral("bookLink"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(catalogue.sentenceName(book));
    setAccessibleDescription(tr("Opens the text of %1").arg(catalogue.sentenceName(book)));
    // A link in the palette's link colour, as wide as its word, with no button face.
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setStyleSheet(QStringLiteral("QPushButton { color: palette(link); border: none; padding: 0px; margin: 0px; }"
                                 "QPushButton:focus { border: 1px dotted palette(text); }"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

BookSentence::BookSentence(const QString& marked, QWidget* parent, const Catalogue& catalogue)
    : QWidget(parent)
{
    setAccessibleName(plainText(marked, catalogue));
    auto* layout = new FlowLayout(this);
    // The spaces round a piece become gaps of the layout, so that no line begins with one.
    bool spaceNext = false;
    const auto addWords = [&](const QString& text) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty()) {
            layout->addWidget(words(trimmed, this));
            if (spaceNext || text.front().isSpace())
                layout->spaceBeforeLast();
        }
        spaceNext = trimmed.isEmpty() ? spaceNext || !text.isEmpty() : text.back().isSpace();
    };
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : markPattern().globalMatch(marked)) {
        addWords(marked.mid(from, match.capturedStart() - from));
        auto* link = new BookLink(match.captured(1).toInt(), catalogue, this);
        connect(link, &QPushButton::clicked, this, [this, link] { emit bookActivated(link->book()); });
        layout->addWidget(link);
        if (spaceNext)
            layout->spaceBeforeLast();
        spaceNext = false;
        from = match.capturedEnd();
    }
    addWords(marked.mid(from));
}

QString BookSentence::mark(int book)
{
    return QChar(markOpen) + QString::number(book) + QChar(markClose);
}

QString BookSentence::plainText(const QString& marked, const Catalogue& catalogue)
{
    QString text = marked;
    // Replaced from the end, so that earlier matches keep their places.
    QList<QRegularExpressionMatch> matches;
    for (const QRegularExpressionMatch& match : markPattern().globalMatch(marked))
        matches.prepend(match);
    for (const QRegularExpressionMatch& match : matches)
        text.replace(match.capturedStart(), match.capturedLength(), catalogue.sentenceName(match.captured(1).toInt()));
    return text;
}

void BookSentence::openText(const QString& appDir, int book, Bible bible)
{
    Form3::showBook(appDir, bible, book);
}
