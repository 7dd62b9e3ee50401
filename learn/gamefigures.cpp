// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/gamefigures.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numeric>

QString GameFigures::fault(const QList<Click>& clicks, const Practice::Range& range, const Catalogue& catalogue)
{
    if (clicks.isEmpty())
        return QCoreApplication::translate("GameFigures", "The game has no clicks.");
    const int end = range.last + 1;
    int due = range.first;
    float last = 0;
    for (qsizetype i = 0; i < clicks.size(); ++i) {
        const Click& click = clicks.at(i);
        const qsizetype number = i + 1;
        const int books = catalogue.count();
        if (click.due < 0 || click.due >= books || click.clicked < 0 || click.clicked >= books)
            //: %4 is the last book's number, 65 of the 66 books.
            return QCoreApplication::translate("GameFigures", "Click %1 of the game names a book outside 0 to %4 (due %2, clicked %3).")
                .arg(number)
                .arg(click.due)
                .arg(click.clicked)
                .arg(books - 1);
        if (!std::isfinite(click.seconds) || click.seconds < last)
            return QCoreApplication::translate("GameFigures", "Click %1 of the game lies before the click ahead of it (%2 s).")
                .arg(number)
                .arg(click.seconds);
        if (due == end)
            return QCoreApplication::translate("GameFigures", "Click %1 of the game was due %2 where the game had no book due.")
                .arg(number)
                .arg(catalogue.key(click.due));
        if (click.due != due)
            return QCoreApplication::translate("GameFigures", "Click %1 of the game was due %2 where the game had %3 due.")
                .arg(number)
                .arg(catalogue.key(click.due), catalogue.key(due));
        if (click.clicked == click.due)
            ++due;
        last = click.seconds;
    }
    if (due != end)
        return QCoreApplication::translate("GameFigures", "The game ends with %1 books of %2 found.").arg(due - range.first).arg(range.size());
    return {};
}

GameFigures::Figures GameFigures::of(const QList<Click>& clicks, const Practice::Range& range, const Catalogue& catalogue)
{
    Figures figures;
    figures.range = range;
    figures.bookSeconds.resize(catalogue.count());
    figures.wrongWhileDue.resize(catalogue.count());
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
    for (int book = 0; book < catalogue.count(); ++book) {
        const int section = catalogue.section(book);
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

QList<GameFigures::MixUp> GameFigures::frequentMixUps(const QList<Click>& clicks, int n)
{
    QList<MixUp> found = mixUps(clicks);
    std::stable_sort(found.begin(), found.end(), [](const MixUp& a, const MixUp& b) { return a.times > b.times; });
    return found.mid(0, n);
}

QString GameFigures::rangeName(const Practice::Range& range, const Catalogue& catalogue)
{
    if (const std::optional<int> section = catalogue.drilledSection(range))
        return Sections::name(*section);
    //: A part of the Bible, from its first book to its last.
    return QCoreApplication::translate("GameFigures", "%1 to %2").arg(catalogue.sentenceName(range.first), catalogue.sentenceName(range.last));
}

QList<int> GameFigures::sectionsOf(const Practice::Range& range, const Catalogue& catalogue)
{
    QList<int> sections;
    for (int book = range.first; book <= range.last; ++book)
        if (sections.isEmpty() || sections.last() != catalogue.section(book))
            sections.append(catalogue.section(book));
    return sections;
}

float GameFigures::secondsOf(const Figures& figures, const Practice::Range& books)
{
    return std::accumulate(figures.bookSeconds.begin() + books.first, figures.bookSeconds.begin() + books.last + 1, 0.f);
}

GameFigures::BookText GameFigures::plainBooks(const Catalogue& catalogue)
{
    return [&catalogue](int book) { return catalogue.sentenceName(book); };
}

QString GameFigures::mixUpSentence(const MixUp& mixUp, const BookText& bookText, const QLocale& locale)
{
    const int distance = mixUp.clicked - mixUp.due;
    const int books = std::abs(distance);
    const QString due = bookText(mixUp.due);
    const QString clicked = bookText(mixUp.clicked);
    //: %1 is the book that was due, %2 the book clicked instead; %n counts the books between them.
    if (mixUp.times == 1)
        return distance > 0 ? QCoreApplication::translate("GameFigures", "When %1 was due, you clicked %2: %2 comes %n book(s) later.", "", books).arg(due, clicked)
                            : QCoreApplication::translate("GameFigures", "When %1 was due, you clicked %2: %2 comes %n book(s) earlier.", "", books).arg(due, clicked);
    //: %1 is the book that was due, %2 the book clicked instead, %3 how often; %n counts the books between them.
    return distance > 0
               ? QCoreApplication::translate("GameFigures", "When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) later.", "", books).arg(due, clicked, locale.toString(mixUp.times))
               : QCoreApplication::translate("GameFigures", "When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) earlier.", "", books).arg(due, clicked, locale.toString(mixUp.times));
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

QString GameFigures::stepSentence(const Figures& figures, int book, const BookText& bookText, const QLocale& locale)
{
    //: The step to the first book of a game, which starts at the Start key rather than at a book.
    const QString from = book == figures.range.first ? QCoreApplication::translate("GameFigures", "Start") : bookText(book - 1);
    //: A step of a game: from one book to the next, and the seconds it took.
    return QCoreApplication::translate("GameFigures", "%1 to %2: %3").arg(from, bookText(book), secondsText(figures.bookSeconds[book], locale));
}

QString GameFigures::secondsText(float seconds, const QLocale& locale, int decimals)
{
    // Counted in whole steps of the last decimal, so that 59.96 s reads "1 min 00.0 s", never
    // "60.0 s"; a time that cannot be is no time.
    const double unit = std::pow(10.0, decimals);
    const double clamped = std::isfinite(seconds) ? std::clamp(double(seconds), 0.0, 1e9) : 0.0;
    const qint64 steps = std::llround(clamped * unit);
    const qint64 perMinute = std::llround(60 * unit);
    const qint64 minutes = steps / perMinute;
    const QString rest = locale.toString(double(steps % perMinute) / unit, 'f', decimals);
    if (minutes == 0)
        return QCoreApplication::translate("GameFigures", "%1 s").arg(rest);
    // Two digits before the decimal point, as a clock writes them.
    const int width = decimals > 0 ? 3 + decimals : 2;
    return QCoreApplication::translate("GameFigures", "%1 min %2 s").arg(locale.toString(minutes), rest.rightJustified(width, locale.zeroDigit().at(0)));
}

float GameFigures::median(QList<float> seconds)
{
    if (seconds.isEmpty())
        return 0;
    std::sort(seconds.begin(), seconds.end());
    const qsizetype middle = seconds.size() / 2;
    return seconds.size() % 2 ? seconds.at(middle) : (seconds.at(middle - 1) + seconds.at(middle)) / 2;
}

QString GameFigures::comparison(float seconds, float best, float recentMedian, int recentGames, const QLocale& locale)
{
    const float behindBest = seconds - best;
    // Alone, the comparison with the best is a whole sentence with its own full stop.
    if (recentGames <= 1) {
        if (seconds <= best)
            return QCoreApplication::translate("GameFigures", "Your best time so far.");
        if (std::abs(behindBest) < 0.05f)
            return QCoreApplication::translate("GameFigures", "Level with your best (%1).").arg(secondsText(best, locale));
        return QCoreApplication::translate("GameFigures", "%1 slower than your best (%2).").arg(secondsText(behindBest, locale), secondsText(best, locale));
    }
    QString text;
    if (seconds <= best)
        text = QCoreApplication::translate("GameFigures", "Your best time so far");
    else if (std::abs(behindBest) < 0.05f)
        text = QCoreApplication::translate("GameFigures", "Level with your best (%1)").arg(secondsText(best, locale));
    else
        text = QCoreApplication::translate("GameFigures", "%1 slower than your best (%2)").arg(secondsText(behindBest, locale), secondsText(best, locale));
    const float behindUsual = seconds - recentMedian;
    const QString usual = secondsText(recentMedian, locale);
    //: %1 compares with the best time; then how the time compares with the middle of the last %n games (%2 is that time).
    if (std::abs(behindUsual) < 0.05f)
        return QCoreApplication::translate("GameFigures", "%1; level with your usual time (%2), the middle of your last %n games.", nullptr, recentGames).arg(text, usual);
    const QString difference = secondsText(std::abs(behindUsual), locale);
    //: %1 compares with the best time, %2 is how much slower than the usual time %3; %n counts the games.
    return behindUsual > 0
               ? QCoreApplication::translate("GameFigures", "%1; %2 slower than your usual time (%3), the middle of your last %n games.", nullptr, recentGames).arg(text, difference, usual)
               : QCoreApplication::translate("GameFigures", "%1; %2 faster than your usual time (%3), the middle of your last %n games.", nullptr, recentGames).arg(text, difference, usual);
}

QString GameFigures::chartSummary(const Figures& figures, const QLocale& locale)
{
    const auto slowest = std::max_element(figures.sectionSeconds.begin(), figures.sectionSeconds.end());
    const auto mostWrong = std::max_element(figures.sectionWrong.begin(), figures.sectionWrong.end());
    const QString books = locale.toString(figures.range.size());
    const QString slowestName = Sections::name(int(slowest - figures.sectionSeconds.begin()));
    const QString slowestTime = secondsText(*slowest, locale);
    //: %1 counts the books, %2 is the slowest section and %3 its time.
    if (*mostWrong == 0)
        return QCoreApplication::translate("GameFigures", "Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. "
                                                          "No wrong clicks.")
            .arg(books, slowestName, slowestTime);
    //: %1 counts the books, %2 is the slowest section and %3 its time, %4 the section with the most wrong clicks and %5 their count.
    return QCoreApplication::translate("GameFigures", "Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. "
                                                      "Most wrong clicks: %4, %5.")
        .arg(books, slowestName, slowestTime, Sections::name(int(mostWrong - figures.sectionWrong.begin())), locale.toString(*mostWrong));
}
