// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classdb/classdatabase.h"

#include <QString>

// The throw-away PostgreSQL server that tests/pg-server.sh started for the class tests.
namespace ClassServer {
// The superuser's connection to the server's first database.
ConnInfo::Keys admin();
// A database of its own for one test, so that tests running side by side never meet; the
// superuser's connection to it.
ConnInfo::Keys freshDatabase();
// Runs one statement as the superuser of the keys' database, or fails the test's process.
void exec(const ConnInfo::Keys& keys, const QString& sql);
// A class made as --create-class makes it by the superuser of the keys, with its pupils' keys
// in the order of their names.
struct TestClass {
    ClassDb::MadeClass made;
    QList<qint64> pupils;
};
TestClass makeClass(const ConnInfo::Keys& database, const QString& name, const QStringList& pupils);
// A login role with a password, made member of a teachers' role: a teacher's own account.
ConnInfo::Keys teacher(const ConnInfo::Keys& database, const QString& teachersRole);
}
