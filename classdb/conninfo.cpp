// SPDX-License-Identifier: GPL-3.0-or-later
#include "classdb/conninfo.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
// Keys the driver has fields of, and the TLS and timeout keys passed as its options.
const QStringList fieldKeys = {QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("dbname"),
                               QStringLiteral("user"), QStringLiteral("password")};
const QStringList optionKeys = {QStringLiteral("sslmode"), QStringLiteral("sslrootcert"), QStringLiteral("sslcert"),
                                QStringLiteral("sslkey"), QStringLiteral("connect_timeout")};

// A value as libpq reads it back: plain, or in single quotes with \' and \\ escaped.
QString quoted(QString value)
{
    static const QRegularExpression plain(QStringLiteral(R"(^[^\s'\\]+$)"));
    if (plain.match(value).hasMatch())
        return value;
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}
}

std::optional<ConnInfo::Keys> ConnInfo::parse(const QString& text)
{
    // key = value, value either plain or in single quotes with \' and \\ inside.
    static const QRegularExpression pair(
        QStringLiteral(R"(\G\s*([a-z_]+)\s*=\s*(?:'((?:[^'\\]|\\.)*)'|([^\s']+))\s*)"));
    Keys keys;
    qsizetype at = 0;
    const QString trimmed = text.trimmed();
    while (at < trimmed.size()) {
        const QRegularExpressionMatch match = pair.match(trimmed, at);
        if (!match.hasMatch() || match.capturedLength() == 0)
            return std::nullopt;
        const QString key = match.captured(1);
        if (!fieldKeys.contains(key) && !optionKeys.contains(key))
            return std::nullopt;
        QString value = match.capturedLength(2) > 0 || match.captured(3).isEmpty() ? match.captured(2) : match.captured(3);
        value.replace(QRegularExpression(QStringLiteral(R"(\\(.))")), QStringLiteral("\\1"));
        // The driver joins its options with ';': a value holding one could add a key.
        if (value.contains(QLatin1Char(';')))
            return std::nullopt;
        keys.insert(key, value);
        at = match.capturedEnd(0);
    }
    if (keys.value(QStringLiteral("host")).isEmpty() || keys.value(QStringLiteral("dbname")).isEmpty())
        return std::nullopt;
    if (keys.contains(QStringLiteral("port"))) {
        bool number = false;
        const int port = keys.value(QStringLiteral("port")).toInt(&number);
        if (!number || port < 1 || port > 65535)
            return std::nullopt;
    }
    return keys;
}

QString ConnInfo::text(const Keys& keys)
{
    QStringList pairs;
    for (const QString& key : fieldKeys + optionKeys) {
        if (keys.contains(key) && key != QLatin1String("password"))
            pairs.append(key + QLatin1Char('=') + quoted(keys.value(key)));
    }
    return pairs.join(QLatin1Char(' '));
}

QSqlDatabase ConnInfo::connection(const Keys& keys, const QString& name, const QString& password)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(keys.value(QStringLiteral("host")));
    if (keys.contains(QStringLiteral("port")))
        db.setPort(keys.value(QStringLiteral("port")).toInt());
    db.setDatabaseName(keys.value(QStringLiteral("dbname")));
    db.setUserName(keys.value(QStringLiteral("user")));
    db.setPassword(password.isEmpty() ? keys.value(QStringLiteral("password")) : password);
    QStringList options = {QStringLiteral("connect_timeout=%1").arg(connectSeconds), QStringLiteral("application_name=quillery")};
    for (const QString& key : optionKeys) {
        if (keys.contains(key) && key != QLatin1String("connect_timeout"))
            options.append(key + QLatin1Char('=') + quoted(keys.value(key)));
    }
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return db;
}
