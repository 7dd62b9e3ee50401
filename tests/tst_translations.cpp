// SPDX-License-Identifier: GPL-3.0-or-later
// Every translation holds every string the program shows, each one finished, and nothing that
// the sources no longer have: lupdate run afresh over the sources changes nothing in the file.

#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
const QStringList languages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("pt_BR"),
                            QStringLiteral("fr"), QStringLiteral("ko"), QStringLiteral("zh_CN")};

QString tsFile(const QString& language)
{
    return QStringLiteral(QUILLERY_SOURCE_DIR "/translations/quillery_%1.ts").arg(language);
}

// The sources of the messages whose translation is unfinished, vanished or obsolete.
QStringList notTranslated(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot open %1)").arg(path)};
    QXmlStreamReader xml(&file);
    QStringList found;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const bool numerus = xml.attributes().hasAttribute(QLatin1String("numerus"));
            QString text = numerus ? QString() : xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!type.isEmpty() || (!numerus && text.isEmpty()))
                found.append(QStringLiteral("%1 (%2)").arg(source, type.isEmpty() ? QStringLiteral("empty") : type));
        } else if (xml.name() == QLatin1String("numerusform") && xml.readElementText().isEmpty()) {
            found.append(QStringLiteral("%1 (empty plural form)").arg(source));
        }
    }
    if (xml.hasError())
        found.append(QStringLiteral("(%1: %2)").arg(path, xml.errorString()));
    return found;
}
}

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void complete_data();
    void complete();
    void holdsEveryStringOfTheSources_data() { complete_data(); }
    void holdsEveryStringOfTheSources();
};

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::complete()
{
    QFETCH(QString, language);
    const QStringList missing = notTranslated(tsFile(language));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 entries not translated:\n").arg(missing.size())
                                           + missing.join(QLatin1Char('\n'))));
}

void TestTranslations::holdsEveryStringOfTheSources()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("quillery_%1.ts").arg(language));
    QVERIFY(QFile::copy(tsFile(language), copy));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(QUILLERY_SOURCE_DIR));
    lupdate.start(QStringLiteral(QUILLERY_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-I"),
                   QStringLiteral("."), QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("app"),
                   QStringLiteral("bookinfo"), QStringLiteral("game"), QStringLiteral("learn"), QStringLiteral("scores"),
                   QStringLiteral("store"),
                   QStringLiteral("ui"), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    QFile before(tsFile(language));
    QFile after(copy);
    QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
    // A new string, a changed one or one the sources lost makes lupdate write another file.
    QVERIFY2(before.readAll() == after.readAll(),
             qPrintable(QStringLiteral("%1 is out of date: build the target update_translations").arg(tsFile(language))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
