// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/classserver.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

ConnInfo::Keys ClassServer::admin()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString conninfo = environment.value(QStringLiteral("QUILLERY_TEST_PG"));
    if (conninfo.isEmpty()) {
        QFile file(environment.value(QStringLiteral("QUILLERY_TEST_PG_STATE")) + QStringLiteral("/conninfo"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("No class server: run the test through CTest or tests/pg-server.sh run");
        conninfo = QString::fromUtf8(file.readAll());
    }
    const std::optional<ConnInfo::Keys> keys = ConnInfo::parse(conninfo);
    if (!keys)
        qFatal("The class server's connection cannot be read");
    return *keys;
}

void ClassServer::exec(const ConnInfo::Keys& keys, const QString& sql)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = ConnInfo::connection(keys, name);
        if (!db.open())
            qFatal("%s", qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        if (!query.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
}

ConnInfo::Keys ClassServer::freshDatabase()
{
    ConnInfo::Keys keys = admin();
    const QString name = QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128);
    exec(keys, QStringLiteral("CREATE DATABASE %1").arg(name));
    keys.insert(QStringLiteral("dbname"), name);
    return keys;
}

ConnInfo::Keys ClassServer::teacher(const ConnInfo::Keys& database, const QString& teachersRole)
{
    const QString role = QStringLiteral("teacher_") + QUuid::createUuid().toString(QUuid::Id128);
    exec(database, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'chalk' IN ROLE %2").arg(role, teachersRole));
    ConnInfo::Keys keys = database;
    keys.insert(QStringLiteral("user"), role);
    keys.insert(QStringLiteral("password"), QStringLiteral("chalk"));
    return keys;
}

ClassServer::TestClass ClassServer::makeClass(const ConnInfo::Keys& database, const QString& name, const QStringList& pupils)
{
    ClassDb::Connection admin(database, QStringLiteral("making a test class"));
    TestClass made{ClassDb::createClass(admin, name, pupils), {}};
    QSqlQuery ids = admin.run(QStringLiteral("SELECT p.id FROM quillery.pupils p JOIN quillery.classes c ON c.id = p.class "
                                             "WHERE c.name = ? ORDER BY p.name"),
                              {name});
    while (ids.next())
        made.pupils.append(ids.value(0).toLongLong());
    return made;
}
