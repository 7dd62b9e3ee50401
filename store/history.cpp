// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/history.h"

#include <QCoreApplication>
#include <cstdlib>

QString History::finishText(const QDateTime& finished)
{
    // Qt writes a zero offset as "Z"; the offset is written out in full whatever it is.
    const int offset = finished.offsetFromUtc();
    return QStringLiteral("%1%2%3:%4")
        .arg(finished.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
        .arg(std::abs(offset) / 60 % 60, 2, 10, QLatin1Char('0'));
}

QDateTime History::storedFinish(const QDateTime& finished)
{
    const int year = finished.date().year();
    if (year >= 1 && year <= 9999)
        return finished;
    const QDate date = year > 9999 ? QDate(9999, 12, 31) : QDate(1, 1, 1);
    const QTime time = year > 9999 ? QTime(23, 59, 59) : QTime(0, 0);
    return QDateTime(date, time, Qt::OffsetFromUTC, finished.offsetFromUtc());
}

QString History::dateText(const QString& finished, const QLocale& locale)
{
    return dateText(QDateTime::fromString(finished, Qt::ISODate).date(), locale);
}

QString History::dateText(const QDate& date, const QLocale& locale)
{
    //: The form of a date (QLocale::toString pattern): German "d. MMMM yyyy", Korean "yyyy년 M월 d일".
    return locale.toString(date, QCoreApplication::translate("History", "d MMMM yyyy"));
}
