// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "classdb/createclass.h"

#include <QCommandLineParser>
#include <QCoreApplication>

std::optional<int> runCommandLine(int argc, char* argv[])
{
    // A core application alone, so that the options work without a display.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillery"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLERY_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Learn the order of the books of the Bible."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption createClass(QStringLiteral("create-class"),
                                         QCoreApplication::translate("CommandLine", "Make or upgrade a class in a class database, without a window."));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QCoreApplication::translate("CommandLine", "The class database's libpq connection string."),
                                      QStringLiteral("conninfo"));
    const QCommandLineOption name(QStringLiteral("name"), QCoreApplication::translate("CommandLine", "The class's name."),
                                  QStringLiteral("name"));
    const QCommandLineOption pupils(QStringLiteral("pupils"),
                                    QCoreApplication::translate("CommandLine", "A CSV file of pupils' names under the header line \"name\"."),
                                    QStringLiteral("file"));
    parser.addOptions({createClass, database, name, pupils});
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(QCoreApplication::arguments())) {
        err << parser.errorText() << Qt::endl;
        return 2;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        //: The licence line below the version of --version.
        out << QStringLiteral("Quillery %1\n").arg(QCoreApplication::applicationVersion())
            << QCoreApplication::translate("CommandLine",
                                           "Copyright 2026 The Quillery developers.\n"
                                           "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                                           "This is free software: you are free to change and redistribute it. There is NO WARRANTY.\n");
        return 0;
    }
    if (parser.isSet(createClass)) {
        if (!parser.isSet(database) || !parser.isSet(name)) {
            err << QCoreApplication::translate("CommandLine", "--create-class needs --database and --name.") << Qt::endl;
            return 2;
        }
        return createClassCommand(parser.value(database), parser.value(name), parser.value(pupils), out, err);
    }
    return std::nullopt;
}
