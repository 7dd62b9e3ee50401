// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/schedule.h"

#include "game/language.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

int Schedule::waitDays(int box)
{
    return 1 << (std::clamp(box, 1, boxes) - 1);
}

Schedule::Outcome Schedule::outcome(int section, const Practice::Range& range, const QList<Click>& clicks, const Catalogue& catalogue)
{
    const bool wrong = std::any_of(clicks.begin(), clicks.end(), [&](const Click& click) {
        return click.due != click.clicked && catalogue.section(click.due) == section;
    });
    if (wrong)
        return Outcome::Wrong;
    const bool covered = range.first <= catalogue.firstBook(section) && range.last >= catalogue.lastBook(section);
    return covered ? Outcome::Clean : Outcome::Untouched;
}

Schedule::Entry Schedule::after(const Entry& entry, Outcome outcome, const QDate& date)
{
    switch (outcome) {
    case Outcome::Untouched:
        return entry;
    case Outcome::Wrong:
        return {1, date};
    case Outcome::Clean:
        // Practice before the wait is over teaches nothing the box does not know yet.
        return isDue(entry, date) ? Entry{std::min(entry.box + 1, boxes), date} : entry;
    }
    return entry;
}

Schedule::Entries Schedule::afterGame(Entries entries, const Practice::Range& range, const QList<Click>& clicks,
                                      const QDate& date, const Catalogue& catalogue)
{
    for (int section = 0; section < Sections::count; ++section)
        entries[section] = after(entries[section], outcome(section, range, clicks, catalogue), date);
    return entries;
}

bool Schedule::isDue(const Entry& entry, const QDate& today)
{
    return entry.practised.isNull() || entry.practised > today || entry.practised.addDays(waitDays(entry.box)) <= today;
}

QList<int> Schedule::dueSections(const Entries& entries, const QDate& today)
{
    QList<int> due;
    for (int section = 0; section < Sections::count; ++section)
        if (isDue(entries[section], today))
            due.append(section);
    return due;
}

Schedule::Entry Schedule::fromStored(const QVariant& box, const QVariant& practised)
{
    bool ok = false;
    const int number = box.toInt(&ok);
    const QDate date = QDate::fromString(practised.toString(), Qt::ISODate);
    return {ok && number >= 1 && number <= boxes ? number : 1, date.isValid() ? date : QDate()};
}

QString Schedule::dueSentence(const QList<int>& sections, const QLocale& locale)
{
    if (sections.isEmpty())
        return QCoreApplication::translate("Schedule", "Nothing is due today.");
    if (sections.size() == Sections::count)
        return QCoreApplication::translate("Schedule", "All ten sections are due today.");
    // A long list reads as a list; three names and a count say what matters.
    const qsizetype named = sections.size() <= 4 ? sections.size() : 3;
    QStringList names;
    for (qsizetype i = 0; i < named; ++i)
        names.append(Sections::name(sections.at(i)));
    const qsizetype more = sections.size() - names.size();
    if (more > 0)
        names.append(QCoreApplication::translate("Schedule", "%n more section(s)", nullptr, int(more)));
    const QString list = Language::listed(names, locale);
    //: %1 names the sections due today; %n counts them.
    return QCoreApplication::translate("Schedule", "%1 is due today.", nullptr, int(sections.size())).arg(list);
}

QString Schedule::dueText(const Entry& entry, const QDate& today)
{
    return dueText(isDue(entry, today) ? QDate() : entry.practised.addDays(waitDays(entry.box)), today);
}

QString Schedule::dueText(const QDate& due, const QDate& today)
{
    if (due.isNull() || due <= today)
        return QCoreApplication::translate("Schedule", "due");
    const qint64 days = today.daysTo(due);
    return days == 1 ? QCoreApplication::translate("Schedule", "tomorrow") : QCoreApplication::translate("Schedule", "in %n day(s)", nullptr, int(days));
}
