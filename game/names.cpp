// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/names.h"

#include <QDir>
#include <QFile>

namespace {
const QString folder = QStringLiteral(":/names");
}

Names::Table Names::parse(const QByteArray& text)
{
    Table table;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A last line ending in its line break leaves one empty piece behind it.
        if (line.startsWith(u'#') || (line.isEmpty() && n == lines.size() - 1))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 3 || fields.size() > 4 || fields.contains(QString())) {
            table.error = QStringLiteral("line %1: not three or four non-empty fields: %2").arg(n + 1).arg(line);
            return table;
        }
        table.rows.append({fields[0], fields[1], fields[2], fields.value(3, fields[2])});
    }
    return table;
}

Names::Table Names::load(const QString& file)
{
    QFile in(folder + u'/' + file);
    if (!in.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("%1: %2").arg(file, in.errorString())};
    return parse(in.readAll());
}

QStringList Names::files()
{
    return QDir(folder).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
}

std::optional<Bible> Names::orderOf(const QString& file)
{
    if (!file.endsWith(QLatin1String(".tsv")))
        return std::nullopt;
    const QString base = file.chopped(4);
    if (base.endsWith(QLatin1String("-catholic")))
        return Bible::Catholic;
    if (base.endsWith(QLatin1String("-orthodox")))
        return Bible::Orthodox;
    if (base.contains(u'-'))
        return std::nullopt;
    return Bible::Protestant;
}
