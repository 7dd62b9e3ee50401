// SPDX-License-Identifier: GPL-3.0-or-later
#include "classdb/createclass.h"

#include "classdb/classdatabase.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <QFile>

int createClassCommand(const QString& conninfo, const QString& name, const QString& pupilsFile, QTextStream& out, QTextStream& err)
{
    const std::optional<ConnInfo::Keys> keys = ConnInfo::parse(conninfo);
    if (!keys) {
        err << QCoreApplication::translate("CreateClass", "The database connection is not one Quillery reads: give host=... dbname=... and, if needed, port=... user=... sslmode=...") << Qt::endl;
        return 2;
    }
    QStringList pupils;
    if (!pupilsFile.isEmpty()) {
        QFile file(pupilsFile);
        if (!file.open(QIODevice::ReadOnly)) {
            err << QCoreApplication::translate("CreateClass", "The pupils' file %1 cannot be read: %2").arg(pupilsFile, file.errorString()) << Qt::endl;
            return 1;
        }
        const ClassDb::PupilList list = ClassDb::readPupils(file.readAll());
        if (!list.refusal.isEmpty()) {
            err << list.refusal << Qt::endl;
            return 1;
        }
        pupils = list.names;
    }
    try {
        ClassDb::Connection admin(*keys, QCoreApplication::translate("CreateClass", "Making the class"));
        const ClassDb::MadeClass made = ClassDb::createClass(admin, name.trimmed(), pupils);
        out << "Address: " << made.address << Qt::endl;
        out << "Code: " << made.code << Qt::endl;
        if (!pupilsFile.isEmpty())
            err << QCoreApplication::translate("CreateClass", "%n pupil(s) added.", nullptr, made.pupilsAdded) << Qt::endl;
        return 0;
    } catch (const StoreError& error) {
        err << QCoreApplication::translate("CreateClass", "%1 failed on %2: %3").arg(error.operation, error.file, error.failure) << Qt::endl;
        return 1;
    }
}
