// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/gamefigures.h"

#include "game/timetext.h"

#include <algorithm>
#include <cmath>

QString GameFigures::fault(const QList<Click>& clicks, const Practice::Range& range)
{
    if (clicks.isEmpty())
        return QStringLiteral("The game has no clicks.");
    const int end = range.last + 1;
    int due = range.first;
    float last = 0;
    for (qsizetype i = 0; i < clicks.size(); ++i) {
        const Click& click = clicks.at(i);
        const QString where = QStringLiteral("Click %1 of the game").arg(i + 1);
        if (click.due < 0 || click.due >= Books::count || click.clicked < 0 || click.clicked >= Books::count)
            return QStringLiteral("%1 names a book outside 0 to 65 (due %2, clicked %3).")
                .arg(where).arg(click.due).arg(click.clicked);
        if (!std::isfinite(click.seconds) || click.seconds < last)
            return QStringLiteral("%1 lies before the click ahead of it (%2 s).").arg(where).arg(click.seconds);
        if (due == end || click.due != due)
            return QStringLiteral("%1 was due %2 where the game had %3 due.")
                .arg(where, Books::name(click.due), due == end ? QStringLiteral("no book") : Books::name(due));
        if (click.clicked == click.due)
            ++due;
        last = click.seconds;
    }
    if (due != end)
        return QStringLiteral("The game ends with %1 books of %2 found.").arg(due - range.first).arg(range.size());
    return {};
}

GameFigures::Figures GameFigures::of(const QList<Click>& clicks, const Practice::Range& range)
{
    Figures figures;
    figures.range = range;
    float previous = 0;
    for (const Click& click : clicks) {
        if (click.clicked == click.due) {
            figures.bookSeconds[click.due] = click.seconds - previous;
            previous = click.seconds;
        } else {
            figures.wrongWhileDue[click.due].append(click.clicked);
            ++figures.wrongClicks;
        }
    }
    for (int book = 0; book < Books::count; ++book) {
        const int section = Sections::ofBook(book);
        figures.sectionSeconds[section] += figures.bookSeconds[book];
        figures.sectionWrong[section] += int(figures.wrongWhileDue[book].size());
    }
    return figures;
}

QList<GameFigures::MixUp> GameFigures::mixUps(const QList<Click>& clicks)
{
    QList<MixUp> found;
    for (const Click& click : clicks) {
        if (click.clicked == click.due)
            continue;
        auto same = std::find_if(found.begin(), found.end(), [&](const MixUp& m) {
            return m.due == click.due && m.clicked == click.clicked;
        });
        if (same != found.end())
            ++same->times;
        else
            found.append({click.due, click.clicked, 1});
    }
    return found;
}

QString GameFigures::plainBook(int book)
{
    return Books::name(book);
}

QString GameFigures::mixUpSentence(const MixUp& mixUp, const BookText& bookText)
{
    const int distance = mixUp.clicked - mixUp.due;
    const int books = std::abs(distance);
    const QString times = mixUp.times > 1 ? QStringLiteral(" %1 times").arg(mixUp.times) : QString();
    return QStringLiteral("When %1 was due, you clicked %2%3: %2 comes %4 %5 %6.")
        .arg(bookText(mixUp.due), bookText(mixUp.clicked), times)
        .arg(books)
        .arg(books == 1 ? QStringLiteral("book") : QStringLiteral("books"),
             distance > 0 ? QStringLiteral("later") : QStringLiteral("earlier"));
}

QList<int> GameFigures::slowestBooks(const Figures& figures, int n)
{
    QList<int> books;
    for (int book = figures.range.first; book <= figures.range.last; ++book)
        books.append(book);
    std::stable_sort(books.begin(), books.end(), [&](int a, int b) {
        return figures.bookSeconds[a] > figures.bookSeconds[b];
    });
    books.resize(std::min<qsizetype>(n, books.size()));
    return books;
}

QString GameFigures::stepSentence(const Figures& figures, int book, const BookText& bookText)
{
    const QString from = book == figures.range.first ? QStringLiteral("Start") : bookText(book - 1);
    return QStringLiteral("%1 to %2: %3").arg(from, bookText(book), secondsText(figures.bookSeconds[book]));
}

QString GameFigures::secondsText(float seconds)
{
    return QStringLiteral("%1 s").arg(double(seconds), 0, 'f', 1);
}

float GameFigures::median(QList<float> seconds)
{
    if (seconds.isEmpty())
        return 0;
    std::sort(seconds.begin(), seconds.end());
    const qsizetype middle = seconds.size() / 2;
    return seconds.size() % 2 ? seconds.at(middle) : (seconds.at(middle - 1) + seconds.at(middle)) / 2;
}

QString GameFigures::comparison(float seconds, float best, float recentMedian, int recentGames)
{
    auto against = [](float difference) {
        if (std::abs(difference) < 0.05f)
            return QStringLiteral("level with");
        return QStringLiteral("%1 %2 than").arg(secondsText(std::abs(difference)),
                                                difference > 0 ? QStringLiteral("slower") : QStringLiteral("faster"));
    };
    QString text = seconds <= best
        ? QStringLiteral("Your best time so far")
        : QStringLiteral("%1 your best (%2)").arg(against(seconds - best), timeText(best));
    if (recentGames > 1)
        text += QStringLiteral("; %1 the median of your last %2 games (%3)")
                    .arg(against(seconds - recentMedian)).arg(recentGames).arg(timeText(recentMedian));
    text[0] = text.at(0).toUpper();
    return text + QLatin1Char('.');
}

QString GameFigures::chartSummary(const Figures& figures)
{
    const auto slowest = std::max_element(figures.sectionSeconds.begin(), figures.sectionSeconds.end());
    const auto mostWrong = std::max_element(figures.sectionWrong.begin(), figures.sectionWrong.end());
    QString text = QStringLiteral("Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3.")
                       .arg(figures.range.size())
                       .arg(Sections::name(int(slowest - figures.sectionSeconds.begin())), secondsText(*slowest));
    if (*mostWrong == 0)
        return text + QStringLiteral(" No wrong clicks.");
    return text + QStringLiteral(" Most wrong clicks: %1, %2.")
                      .arg(Sections::name(int(mostWrong - figures.sectionWrong.begin())))
                      .arg(*mostWrong);
}
