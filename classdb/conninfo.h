// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// A libpq connection string ("host=... port=... dbname=... user=..."), as a teacher gives it
// and --create-class prints it as the class's address, read into its keys so that each value
// reaches the driver as a value and never as a piece of another string.
namespace ConnInfo {
using Keys = QMap<QString, QString>;

// The keys of a connection string, or none when it is not one: only keys that name a server,
// a database, a role or TLS are accepted, values unquoted or in single quotes.
std::optional<Keys> parse(const QString& text);
// The string of keys, with each value quoted where it needs it.
QString text(const Keys& keys);

// How long a connection may take before it counts as failed.
constexpr int connectSeconds = 5;

// A QPSQL connection of that name to the server of the keys, not yet opened; a password given
// here replaces the one of the keys. Without a password libpq reads ~/.pgpass.
QSqlDatabase connection(const Keys& keys, const QString& name, const QString& password = {});
}
