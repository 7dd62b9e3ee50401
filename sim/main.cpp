// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the learner simulation's table and draws its chart:
//   quillery_sim [--learners N] [--days N] [--chart file.png] [--drills N] [--books N] [--retention r]
//                [--weakest N] [--weakest-drills N]

#include "sim/chart.h"
#include "sim/simulation.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption learners(QStringLiteral("learners"), QStringLiteral("How many learners."), QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("How many days."), QStringLiteral("n"), QStringLiteral("120"));
    const QCommandLineOption chart(QStringLiteral("chart"), QStringLiteral("Draw the median chance by day into a PNG file."), QStringLiteral("file"));
    const QCommandLineOption drills(QStringLiteral("drills"), QStringLiteral("Drills of what is due a day at most."), QStringLiteral("n"), QString::number(Simulation::Settings().dueDrillsADay));
    const QCommandLineOption books(QStringLiteral("books"), QStringLiteral("Books a drill at most."), QStringLiteral("n"), QString::number(DueDrill::mostBooks));
    const QCommandLineOption retention(QStringLiteral("retention"), QStringLiteral("The target retention of a step."), QStringLiteral("r"), QString::number(StepMemory::targetRetention));
    const QCommandLineOption weakest(QStringLiteral("weakest"), QStringLiteral("The bound's drills: the learner's weakest steps a drill."), QStringLiteral("n"), QString::number(Simulation::Settings().weakestSteps));
    const QCommandLineOption weakestDrills(QStringLiteral("weakest-drills"), QStringLiteral("The bound's drills a day."), QStringLiteral("n"), QString::number(Simulation::Settings().weakestDrillsADay));
    parser.addOptions({learners, days, chart, drills, books, retention, weakest, weakestDrills});
    parser.process(application);

    Simulation::Settings settings;
    settings.learners = parser.value(learners).toInt();
    settings.days = parser.value(days).toInt();
    settings.dueDrillsADay = parser.value(drills).toInt();
    settings.drillBooks = parser.value(books).toInt();
    settings.retention = parser.value(retention).toDouble();
    settings.weakestSteps = parser.value(weakest).toInt();
    settings.weakestDrillsADay = parser.value(weakestDrills).toInt();
    if (settings.learners < 1 || settings.days < 1)
        parser.showHelp(1);
    QList<Simulation::Row> rows;
    for (const Simulation::Strategy strategy : Simulation::strategies())
        rows.append(Simulation::row(strategy, settings));
    QTextStream(stdout) << Simulation::table(rows, settings) << '\n';
    if (parser.isSet(chart) && !Simulation::chart(rows).save(parser.value(chart))) {
        QTextStream(stderr) << "Cannot write " << parser.value(chart) << '\n';
        return 1;
    }
    return 0;
}
