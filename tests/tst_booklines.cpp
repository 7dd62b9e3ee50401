// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookinfo/booklines.h"
#include "tests/testsupport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>
#include <random>

namespace {
QString numberedLine(int n)
{
    return QStringLiteral("Line %1 of the book").arg(n);
}

// n numbered lines, each followed by ending except the last when lastEnding is false.
QByteArray numberedText(int n, const QByteArray& ending, bool lastEnding = true)
{
    QByteArray bytes;
    for (int k = 1; k <= n; ++k) {
        bytes += numberedLine(k).toLatin1();
        if (k < n || lastEnding)
            bytes += ending;
    }
    return bytes;
}

QStringList numberedLines(int n)
{
    QStringList lines;
    for (int k = 1; k <= n; ++k)
        lines << numberedLine(k);
    return lines;
}

QStringList storedLines(const BookText& text)
{
    QStringList lines;
    for (int n = 0; n < text.lineCount; ++n)
        lines << text.lines[n];
    return lines;
}

// Hands out its bytes a few at a time, as a slow device would, so that line ends fall
// across reads.
class TrickleDevice : public QIODevice {
public:
    TrickleDevice(QByteArray bytes_, qint64 step_)
        : bytes(std::move(bytes_)), step(step_)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 delivered() const { return position; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, step, qint64(bytes.size()) - position});
        memcpy(data, bytes.constData() + position, size_t(n));
        position += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 step;
    qint64 position = 0;
};

// An endless stream of lines: a reader that does not stop after the buffer is full never ends.
class EndlessDevice : public QIODevice {
public:
    // A line end after every nine letters, or none at all, as from /dev/zero.
    explicit EndlessDevice(bool withLineEnds = true)
        : lineEnds(withLineEnds) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 delivered() const { return total; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        for (qint64 i = 0; i < maxSize; ++i)
            data[i] = lineEnds && (total + i) % 10 == 9 ? '\n' : 'a';
        total += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool lineEnds;
    qint64 total = 0;
};

// Delivers some bytes, then fails.
class FailingDevice : public QIODevice {
public:
    FailingDevice() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (failed)
            return -1;
        failed = true;
        const QByteArray part("first line\nsecond");
        const qint64 n = std::min(maxSize, qint64(part.size()));
        memcpy(data, part.constData(), size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool failed = false;
};

void checkInvariants(const BookText& text)
{
    QVERIFY(text.lineCount >= 0);
    QVERIFY(text.lineCount <= maxBookLines);
    for (int n = 0; n < maxBookLines; ++n) {
        const QString& line = text.lines[n];
        QVERIFY2(line.size() <= maxBookLineLength, qPrintable(QString::number(n)));
        QVERIFY(!line.contains(QLatin1Char('\r')));
        QVERIFY(!line.contains(QLatin1Char('\n')));
        if (n >= text.lineCount)
            QVERIFY2(line.isEmpty(), "an entry after the last line is not empty");
    }
}
}

class TestBookLines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::prepare(); }

    void splitsAndDecodes_data();
    void splitsAndDecodes();
    void windows1252Table_data();
    void windows1252Table();
    void longLine_data();
    void longLine();
    void manyLinesAreNotRead();
    void endlessStreamStops();
    void endlessLineStops();
    void binaryGarbage_data();
    void binaryGarbage();
    void failedRead();
    void readsFileWithSpaces();
};

void TestBookLines::splitsAndDecodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("1 line, no line end") << numberedText(1, "\r\n", false) << numberedLines(1);
    QTest::newRow("1 line, CR LF") << numberedText(1, "\r\n") << numberedLines(1);
    QTest::newRow("11 lines") << numberedText(11, "\r\n") << numberedLines(11);
    QTest::newRow("12 lines") << numberedText(12, "\r\n") << numberedLines(12);
    QTest::newRow("20 lines") << numberedText(20, "\r\n") << numberedLines(20);
    QTest::newRow("20 lines, last without end") << numberedText(20, "\r\n", false) << numberedLines(20);
    QTest::newRow("151 lines") << numberedText(151, "\r\n") << numberedLines(151);
    QTest::newRow("151 lines, last without end") << numberedText(151, "\r\n", false) << numberedLines(151);
    QTest::newRow("152 lines: the last is left") << numberedText(152, "\r\n") << numberedLines(151);
    QTest::newRow("LF alone") << numberedText(5, "\n") << numberedLines(5);
    QTest::newRow("LF alone, last without end") << numberedText(5, "\n", false) << numberedLines(5);
    QTest::newRow("CR alone") << numberedText(5, "\r") << numberedLines(5);
    QTest::newRow("CR alone, last without end") << numberedText(5, "\r", false) << numberedLines(5);
    QTest::newRow("152 lines, CR alone") << numberedText(152, "\r") << numberedLines(151);
    QTest::newRow("mixed line ends") << QByteArray("one\r\ntwo\nthree\rfour")
                                     << QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{QStringLiteral("")};
    QTest::newRow("only CR") << QByteArray("\r") << QStringList{QStringLiteral("")};
    QTest::newRow("empty lines between") << QByteArray("a\r\n\r\n\nb\r\n")
                                         << QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("b")};
    QTest::newRow("CR CR LF is two ends") << QByteArray("a\r\r\nb") << QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")};
    QTest::newRow("empty lines at the end") << QByteArray("a\r\n\r\n") << QStringList{QStringLiteral("a"), QStringLiteral("")};
    QTest::newRow("spaces and tabs kept") << QByteArray("  two\tparts  \r\n")
                                          << QStringList{QStringLiteral("  two\tparts  ")};
    QTest::newRow("NUL inside a line") << QByteArray("a\0b", 3) << QStringList{QString::fromUtf16(u"a\0b", 3)};

    QTest::newRow("UTF-8 e acute") << QByteArray("Caf\xC3\xA9\r\n") << QStringList{QString::fromUtf16(u"Caf\u00E9")};
    QTest::newRow("UTF-8 curly quotes") << QByteArray("\xE2\x80\x9Cquoted\xE2\x80\x9D")
                                        << QStringList{QString::fromUtf16(u"\u201Cquoted\u201D")};
    QTest::newRow("UTF-8 beyond the BMP") << QByteArray("\xF0\x9F\x93\x96 book")
                                          << QStringList{QString::fromUtf16(u"\U0001F4D6 book")};
    QTest::newRow("UTF-8 byte order mark dropped") << QByteArray("\xEF\xBB\xBFGenesis\r\nExodus")
                                                   << QStringList{QStringLiteral("Genesis"), QStringLiteral("Exodus")};
    QTest::newRow("UTF-8 U+FEFF starting a later line kept") << QByteArray("a\r\n\xEF\xBB\xBF"
                                                                           "b")
                                                             << QStringList{QStringLiteral("a"), QChar(0xFEFF) + QStringLiteral("b")};
    QTest::newRow("1252 e acute") << QByteArray("Caf\xE9\r\n") << QStringList{QString::fromUtf16(u"Caf\u00E9")};
    QTest::newRow("1252 curly quotes") << QByteArray("\x93quoted\x94")
                                       << QStringList{QString::fromUtf16(u"\u201Cquoted\u201D")};
    QTest::newRow("1252 euro") << QByteArray("5 \x80") << QStringList{QString::fromUtf16(u"5 \u20AC")};
    QTest::newRow("one 1252 byte makes the whole file 1252")
        << QByteArray("Caf\xC3\xA9\r\nna\xEFve")
        << QStringList{QString::fromUtf16(u"Caf\u00C3\u00A9"), QString::fromUtf16(u"na\u00EFve")};
    QTest::newRow("overlong UTF-8 is 1252") << QByteArray("\xC0\xAF") << QStringList{QString::fromUtf16(u"\u00C0\u00AF")};
    QTest::newRow("UTF-8 surrogate is 1252") << QByteArray("\xED\xA0\x80")
                                             << QStringList{QString::fromUtf16(u"\u00ED\u00A0\u20AC")};
    QTest::newRow("above U+10FFFF is 1252") << QByteArray("\xF4\x90\x80\x80")
                                            << QStringList{QString::fromUtf16(u"\u00F4\u0090\u20AC\u20AC")};
    QTest::newRow("sequence cut by the end is 1252") << QByteArray("ab\xC3")
                                                     << QStringList{QString::fromUtf16(u"ab\u00C3")};
    QTest::newRow("sequence cut by a line end is 1252") << QByteArray("a\xE2\x80\r\nb")
                                                        << QStringList{QString::fromUtf16(u"a\u00E2\u20AC"), QStringLiteral("b")};
}

void TestBookLines::splitsAndDecodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);

    const BookText whole = readBookLines(bytes);
    checkInvariants(whole);
    QCOMPARE(storedLines(whole), expected);
    QCOMPARE(whole.lineCount, expected.size());

    // The same bytes arriving one and three at a time split the same way.
    for (const qint64 step : {1, 3}) {
        TrickleDevice device(bytes, step);
        const std::optional<BookText> trickled = readBookLines(device);
        QVERIFY(trickled);
        QCOMPARE(storedLines(*trickled), expected);
    }
}

void TestBookLines::windows1252Table_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("expected");
    // The code page's own chart for the 32 bytes where it differs from Latin-1; the five
    // unassigned bytes keep their C1 control code points.
    const char16_t chart[32] = {
        u'\u20AC',
        u'\u0081',
        u'\u201A',
        u'\u0192',
        u'\u201E',
        u'\u2026',
        u'\u2020',
        u'\u2021',
        u'\u02C6',
        u'\u2030',
        u'\u0160',
        u'\u2039',
        u'\u0152',
        u'\u008D',
        u'\u017D',
        u'\u008F',
        u'\u0090',
        u'\u2018',
        u'\u2019',
        u'\u201C',
        u'\u201D',
        u'\u2022',
        u'\u2013',
        u'\u2014',
        u'\u02DC',
        u'\u2122',
        u'\u0161',
        u'\u203A',
        u'\u0153',
        u'\u009D',
        u'\u017E',
        u'\u0178',
    };
    for (int byte = 0x80; byte <= 0x9F; ++byte)
        QTest::addRow("0x%X", byte) << QByteArray(1, char(byte)) << QString(QChar(chart[byte - 0x80]));
    QTest::newRow("0xA0 no-break space") << QByteArray("\xA0") << QString::fromUtf16(u"\u00A0");
    QTest::newRow("0xE9 e acute") << QByteArray("\xE9") << QString::fromUtf16(u"\u00E9");
    QTest::newRow("0xFF y diaeresis") << QByteArray("\xFF") << QString::fromUtf16(u"\u00FF");
}

void TestBookLines::windows1252Table()
{
    QFETCH(QByteArray, byte);
    QFETCH(QString, expected);
    const BookText text = readBookLines(QByteArray("x") + byte + "y");
    QCOMPARE(text.lineCount, 1);
    QCOMPARE(text.lines[0], QLatin1Char('x') + expected + QLatin1Char('y'));
}

void TestBookLines::longLine_data()
{
    QTest::addColumn<QByteArray>("unit"); // repeated to make a line of nearly the largest file
    QTest::addColumn<QString>("decoded"); // what one unit reads as
    QTest::newRow("ASCII") << QByteArray("abc") << QStringLiteral("abc");
    QTest::newRow("UTF-8, two bytes") << QByteArray("\xC3\xA9") << QString::fromUtf16(u"\u00E9");
    QTest::newRow("UTF-8, three bytes") << QByteArray("\xE2\x80\x94") << QString::fromUtf16(u"\u2014");
    QTest::newRow("UTF-8, four bytes") << QByteArray("\xF0\x9F\x93\x96") << QString::fromUtf16(u"\U0001F4D6");
    // Three units a step put the cap in the middle of a character of two units.
    QTest::newRow("UTF-8, four bytes after one") << QByteArray("a\xF0\x9F\x93\x96") << QString::fromUtf16(u"a\U0001F4D6");
    QTest::newRow("1252") << QByteArray("\x93\xE9\x94") << QString::fromUtf16(u"\u201C\u00E9\u201D");
}

void TestBookLines::longLine()
{
    QFETCH(QByteArray, unit);
    QFETCH(QString, decoded);

    const QByteArray line = unit.repeated(int((maxBookFileBytes - 16) / unit.size()));
    const BookText text = readBookLines(line + "\r\nnext line\r\n");
    checkInvariants(text);
    QCOMPARE(text.lineCount, 2);
    QCOMPARE(text.lines[1], QStringLiteral("next line"));

    // The stored line is the beginning of the decoded line, cut at the cap without halving
    // a character.
    const QString& stored = text.lines[0];
    QVERIFY(stored.size() > maxBookLineLength - decoded.size());
    QVERIFY(stored.size() <= maxBookLineLength);
    QCOMPARE(stored, decoded.repeated(maxBookLineLength / decoded.size() + 1).left(stored.size()));
    QVERIFY(!stored.back().isHighSurrogate());
}

void TestBookLines::manyLinesAreNotRead()
{
    const QByteArray bytes = numberedText(100000, "\r\n");
    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    QElapsedTimer clock;
    clock.start();
    const std::optional<BookText> text = readBookLines(buffer);
    QVERIFY(clock.elapsed() < 500);
    QVERIFY(text);
    checkInvariants(*text);
    QCOMPARE(storedLines(*text), numberedLines(maxBookLines));
    // Reading stops when the buffer is full: a small part of the 2.4 MB is taken.
    QVERIFY2(buffer.pos() < bytes.size() / 10, qPrintable(QString::number(buffer.pos())));
}

void TestBookLines::endlessStreamStops()
{
    EndlessDevice device;
    const std::optional<BookText> text = readBookLines(device);
    QVERIFY(text);
    QCOMPARE(text->lineCount, maxBookLines);
    QCOMPARE(text->lines[maxBookLines - 1], QStringLiteral("aaaaaaaaa"));
    QVERIFY(device.delivered() < 1 << 20);
}

void TestBookLines::endlessLineStops()
{
    EndlessDevice device(false);
    const std::optional<BookText> text = readBookLines(device);
    QVERIFY(text);
    QCOMPARE(text->lineCount, 1);
    QCOMPARE(text->lines[0], QString(maxBookLineLength, QLatin1Char('a')));
    QCOMPARE(device.delivered(), maxBookFileBytes);
}

void TestBookLines::binaryGarbage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("lineEndEvery"); // 0: line ends only where the random bytes put them
    QTest::newRow("1 KB") << 1024 << 1 << 0;
    QTest::newRow("64 KB") << 65536 << 2 << 0;
    QTest::newRow("1 MB") << (1 << 20) << 3 << 0;
    QTest::newRow("64 KB, short lines") << 65536 << 4 << 40;
    QTest::newRow("64 KB, long lines") << 65536 << 5 << 3000;
}

void TestBookLines::binaryGarbage()
{
    QFETCH(int, size);
    QFETCH(int, seed);
    QFETCH(int, lineEndEvery);

    std::mt19937 random{unsigned(seed)};
    std::uniform_int_distribution<int> byteValue(0, 255);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = lineEndEvery > 0 && i % lineEndEvery == lineEndEvery - 1 ? '\n' : char(byteValue(random));

    const BookText whole = readBookLines(bytes);
    checkInvariants(whole);
    if (lineEndEvery > 0)
        QCOMPARE(whole.lineCount, maxBookLines);
    TrickleDevice device(bytes, 7);
    const std::optional<BookText> trickled = readBookLines(device);
    QVERIFY(trickled);
    QCOMPARE(storedLines(*trickled), storedLines(whole));
}

void TestBookLines::failedRead()
{
    FailingDevice device;
    QVERIFY(!readBookLines(device).has_value());
}

void TestBookLines::readsFileWithSpaces()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("1 Thessalon.txt"));
    TestSupport::writeFile(path, numberedText(30, "\r\n"));
    const BookText text = readBookFile(path);
    QCOMPARE(storedLines(text), numberedLines(30));
}

QTEST_GUILESS_MAIN(TestBookLines)
#include "tst_booklines.moc"
