// SPDX-License-Identifier: GPL-3.0-or-later
// Installing the build as Debian keeps a game: the program in games/, its files in
// share/games/quillery, a launcher, icons and AppStream data that the freedesktop validators
// accept; the installed program's first start in a player's data folder; and an update that
// replaces the program's files but keeps a score file there.

#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Desktops and software centres key on this name; changing it orphans every existing install.
const QString appId = QStringLiteral("org.quillery.Quillery");

struct Run {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

Run runProgram(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    run.finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    if (process.error() == QProcess::FailedToStart)
        run.output = QStringLiteral("cannot start %1").arg(program);
    return run;
}

// cmake --install into PREFIX, staged below DESTDIR when one is given.
Run install(const QString& destDir, const QString& prefix)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DESTDIR"));
    if (!destDir.isEmpty())
        environment.insert(QStringLiteral("DESTDIR"), destDir);
    return runProgram(QStringLiteral(QUILLERY_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(QUILLERY_BUILD_DIR), QStringLiteral("--prefix"), prefix},
                      environment);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int connectionCount = 0;

// The names stored in a score file; false with the reason when it is no readable score table.
bool storedNames(const QString& path, QStringList* names, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("no such file");
        return false;
    }
    const QString connection = QStringLiteral("install-check-%1").arg(++connectionCount);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("SELECT Name FROM highscores ORDER BY ID"));
            while (ok && query.next())
                names->append(query.value(0).toString());
            if (!ok)
                *error = query.lastError().text();
        } else {
            *error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

void addScore(const QString& path, const QString& name, const QString& score)
{
    const QString connection = QStringLiteral("install-check-%1").arg(++connectionCount);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)")));
        query.addBindValue(name);
        query.addBindValue(score);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(connection);
}

// What a killed game leaves beside its score file: the journal of a store under way, taken
// while the store was open (without syncs, so that the journal holds all it wrote).
QByteArray journalOfAKilledStore(const QString& dir)
{
    const QString path = dir + QStringLiteral("/earlier.mdb");
    TestSupport::SideConnection side(path);
    const bool made = side.applySchema()
                      && side.exec(QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, finished TEXT NOT NULL)"))
                      && side.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                                  "INSERT INTO highscores (Name, score) SELECT 'player ' || i, printf('%02d:00:00', i % 60) FROM n"))
                      && side.exec(QStringLiteral("PRAGMA synchronous = OFF")) && side.exec(QStringLiteral("BEGIN"))
                      && side.exec(QStringLiteral("INSERT INTO games (finished) VALUES ('2026-12-21T08:00:00+01:00')"));
    QByteArray journal = made ? contents(path + QStringLiteral("-journal")) : QByteArray();
    side.exec(QStringLiteral("ROLLBACK"));
    return journal;
}

// The installed program started from elsewhere, with the player's data in dataHome (and a home
// folder of its own where one is given), as an
// ordinary user: root runs it as nobody, whom a write-protected folder holds back. It runs until
// it reports a failure ("Quillery: ..." on the error stream, before its message box) or shows its
// main window (the offscreen platform's note at the show), or for 15 s.
struct Start {
    bool running = false;
    QString errors;
};

constexpr uid_t nobody = 65534;

Start startInstalled(const QString& program, const QString& dataHome, const QString& runtimeDir, const QString& home = {})
{
    QTemporaryDir elsewhere;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!home.isEmpty())
        environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("-config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    QProcess process;
    process.setWorkingDirectory(elsewhere.path());
    process.setProcessEnvironment(environment);
    if (geteuid() == 0)
        process.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                  QStringLiteral("--clear-groups"), program});
    else
        process.start(program, {});
    Start start;
    if (!process.waitForStarted()) {
        start.errors = process.errorString();
        return start;
    }
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && process.state() == QProcess::Running
           && !start.errors.contains(QLatin1String("Quillery:")) && !start.errors.contains(QLatin1String("propagateSizeHints"))) {
        process.waitForReadyRead(100);
        start.errors += QString::fromLocal8Bit(process.readAllStandardError());
    }
    start.running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
    start.errors += QString::fromLocal8Bit(process.readAllStandardError());
    return start;
}

// The rights of a file or folder, without its type.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(-1);
}

// A folder the program's user may write: root hands it to nobody.
bool ownFolder(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(path) || ::chmod(name.constData(), mode) != 0)
        return false;
    return geteuid() != 0 || ::chown(name.constData(), nobody, nobody) == 0;
}

// The keys of a .desktop file's main group.
QMap<QString, QString> desktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    bool inMainGroup = false;
    const QStringList lines = QString::fromUtf8(contents(path)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(), line.section(QLatin1Char('='), 1).trimmed());
    }
    return keys;
}
}

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dataFolder();
    void programInGames();
    void icons_data();
    void icons();
    void launcher();
    void appStreamData();
    void launcherAndMetainfoInEveryLanguage_data();
    void launcherAndMetainfoInEveryLanguage();
    void firstStart_data();
    void firstStart();
    void relativeDataHomeIsIgnored();
    void updateKeepsScores_data();
    void updateKeepsScores();
    void newScoreFileBesideAStaleJournal_data();
    void newScoreFileBesideAStaleJournal();
    void installBesideAStaleJournal();

private:
    QTemporaryDir root;
    QString prefix;
    QString dataDir() const { return prefix + QStringLiteral("/share/games/quillery"); }
    QString program() const { return prefix + QStringLiteral("/games/quillery"); }
};

void TestInstall::initTestCase()
{
    QVERIFY(root.isValid());
    // Open to the ordinary user that the first starts run as.
    QCOMPARE(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    prefix = root.filePath(QStringLiteral("prefix"));
    const Run run = install({}, prefix);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
}

void TestInstall::dataFolder()
{
    // Everything the build lays out beside the program, except the program itself, which goes
    // to games/, and the icons, which go to the theme.
    const QDir built(TestSupport::buildAppDir());
    QStringList expected;
    for (const QFileInfo& entry : built.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        // SQLite's side files of a running game are no part of the folder.
        if (entry.fileName() != QLatin1String("icons") && entry.fileName() != QLatin1String("quillery")
            && !entry.fileName().startsWith(QLatin1String("highscores.mdb-")))
            expected << entry.fileName();
    }
    QVERIFY2(expected.contains(QStringLiteral("marble1.bmp")) && expected.contains(QStringLiteral("quillery.png")),
             "the build's application folder is incomplete");
    QCOMPARE(QDir(dataDir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), expected);

    for (const QString& name : std::as_const(expected)) {
        if (name == QLatin1String("highscores.mdb") || name == QLatin1String("Text"))
            continue;
        QVERIFY2(contents(dataDir() + QLatin1Char('/') + name) == contents(built.filePath(name)), qPrintable(name));
    }

    const QDir builtTexts(built.filePath(QStringLiteral("Text")));
    const QStringList texts = builtTexts.entryList(QDir::Files);
    // The 66 of the design and the ten that only the Catholic or the Orthodox Bible holds.
    QCOMPARE(texts.size(), 76);
    QCOMPARE(QDir(dataDir() + QStringLiteral("/Text")).entryList(QDir::Files), texts);
    for (const QString& text : texts)
        QVERIFY2(contents(dataDir() + QStringLiteral("/Text/") + text) == contents(builtTexts.filePath(text)), qPrintable(text));
    // The whole tree of the repository's texts, the folders of other languages with it.
    const QString sourceTexts = QStringLiteral(QUILLERY_SOURCE_DIR "/assets/Text");
    QDirIterator it(sourceTexts, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString text = it.next().mid(sourceTexts.size());
        QVERIFY2(contents(dataDir() + QStringLiteral("/Text") + text) == contents(sourceTexts + text), qPrintable(text));
    }

    QStringList names;
    QString error;
    QVERIFY2(storedNames(dataDir() + QStringLiteral("/highscores.mdb"), &names, &error), qPrintable(error));
    QCOMPARE(names, QStringList());
}

void TestInstall::programInGames()
{
    const QFileInfo installed(program());
    QVERIFY(installed.isFile());
    QVERIFY(installed.isExecutable());
    QVERIFY2(!QFileInfo::exists(dataDir() + QStringLiteral("/quillery")), "the program is in the data folder too");
}

void TestInstall::icons_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("pixels");
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1").arg(size);
        QTest::newRow(qPrintable(folder)) << folder << size;
        QTest::newRow(qPrintable(folder + QStringLiteral(" at double density"))) << folder + QStringLiteral("@2") << 2 * size;
    }
}

void TestInstall::icons()
{
    QFETCH(QString, folder);
    QFETCH(int, pixels);

    const QString path = prefix + QStringLiteral("/share/icons/hicolor/%1/apps/%2.png").arg(folder, appId);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(pixels, pixels));
}

void TestInstall::launcher()
{
    const QString path = prefix + QStringLiteral("/share/applications/%1.desktop").arg(appId);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QFAIL("desktop-file-validate is missing: scripts/install-deps.sh test installs desktop-file-utils");
    const Run run = runProgram(validator, {path});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    // Hints (such as two main categories, on purpose) are allowed; warnings are not.
    QVERIFY2(!run.output.contains(QLatin1String("error:")) && !run.output.contains(QLatin1String("warning:")), qPrintable(run.output));

    // What the validator cannot see: that the launcher names what was installed beside it.
    const QMap<QString, QString> entry = desktopEntry(path);
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    const QString command = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(QFileInfo::exists(prefix + QStringLiteral("/games/") + command), qPrintable(command));
    QCOMPARE(entry.value(QStringLiteral("Icon")), appId);
    const QStringList categories = entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVERIFY(categories.contains(QStringLiteral("Game")));
    QVERIFY(categories.contains(QStringLiteral("Education")));
}

void TestInstall::appStreamData()
{
    const QString path = prefix + QStringLiteral("/share/metainfo/%1.metainfo.xml").arg(appId);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));

    const QString appstreamcli = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (appstreamcli.isEmpty())
        QFAIL("appstreamcli is missing: scripts/install-deps.sh test installs appstream");
    Run run = runProgram(appstreamcli, {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    // The tree check also finds the launcher that the metainfo names.
    run = runProgram(appstreamcli, {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), prefix});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));

    QString id;
    QString launchable;
    QStringList screenshots;
    QXmlStreamReader xml(contents(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("id"))
            id = xml.readElementText();
        else if (xml.name() == QLatin1String("launchable"))
            launchable = xml.readElementText();
        else if (xml.name() == QLatin1String("image"))
            screenshots << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, appId);
    QCOMPARE(launchable, appId + QStringLiteral(".desktop"));
    QVERIFY(!screenshots.isEmpty());
    // Each named picture is made by scripts/screenshots.sh and published from docs/.
    for (const QString& url : std::as_const(screenshots)) {
        QVERIFY2(url.startsWith(QLatin1String("https://")), qPrintable(url));
        const QString picture = QStringLiteral(QUILLERY_SOURCE_DIR "/docs/") + url.section(QLatin1Char('/'), -1);
        QVERIFY2(QImageReader(picture).canRead(), qPrintable(picture));
    }
}

void TestInstall::launcherAndMetainfoInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"", "de", "es", "pt_BR", "fr", "ko", "zh_CN"})
        QTest::newRow(*language ? language : "en") << QString::fromLatin1(language);
}

// A desktop in any of the program's languages names and describes it in that language, and
// no text counts the books, which depend on the Bible chosen.
void TestInstall::launcherAndMetainfoInEveryLanguage()
{
    QFETCH(QString, language);
    static const QRegularExpression bookCount(QStringLiteral("\\b(66|73|76)\\b"));
    const QMap<QString, QString> entry = desktopEntry(prefix + QStringLiteral("/share/applications/%1.desktop").arg(appId));
    const QString suffix = language.isEmpty() ? QString() : QStringLiteral("[%1]").arg(language);
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString value = entry.value(QLatin1String(key) + suffix);
        QVERIFY2(!value.isEmpty(), key);
        QVERIFY2(!bookCount.match(value).hasMatch(), qPrintable(value));
    }
    QVERIFY(entry.value(QStringLiteral("Keywords") + suffix).endsWith(QLatin1Char(';')));
    if (!language.isEmpty())
        QVERIFY2(entry.value(QStringLiteral("Comment") + suffix) != entry.value(QStringLiteral("Comment")), "not translated");

    QMap<QString, QStringList> texts; // by element, of this language
    QXmlStreamReader xml(contents(prefix + QStringLiteral("/share/metainfo/%1.metainfo.xml").arg(appId)));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name != QLatin1String("summary") && name != QLatin1String("p") && name != QLatin1String("keyword"))
            continue;
        if (xml.attributes().value(QStringLiteral("xml:lang")) == language)
            texts[name].append(xml.readElementText());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(texts.value(QStringLiteral("summary")).size(), 1);
    QCOMPARE(texts.value(QStringLiteral("p")).size(), 2);
    QVERIFY(texts.value(QStringLiteral("keyword")).size() >= 3);
    for (const QStringList& found : std::as_const(texts))
        for (const QString& text : found)
            QVERIFY2(!bookCount.match(text).hasMatch(), qPrintable(text));
}

void TestInstall::firstStart_data()
{
    // What the player's data folder holds before the first start (below XDG_DATA_HOME), and what
    // the start reports: nothing when it shows the board.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("reported");

    QTest::newRow("no data folder") << "nothing" << QString();
    QTest::newRow("journal of a deleted score file") << "journal" << QString();
    QTest::newRow("folder and file open to everybody") << "open to everybody" << QString();
    QTest::newRow("data folder cannot be written") << "read-only folder"
                                                   << "Quillery: Opening the data folder failed.  File: %1 The data folder is read-only, so no score can be stored in it.";
    QTest::newRow("data folder cannot be made") << "file in its place"
                                                << "Quillery: Making the data folder failed.  File: %1 The data folder cannot be made, so no score can be stored.";
    QTest::newRow("damaged score file") << "empty score file"
                                        << "Quillery: Opening the score file failed.  File: %1/highscores.mdb The score file is empty.";
}

void TestInstall::firstStart()
{
    QFETCH(QString, before);
    QFETCH(QString, reported);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString dataHome = dir.filePath(QStringLiteral("data"));
    const QString folder = dataHome + QStringLiteral("/Quillery");
    const QString runtimeDir = dir.filePath(QStringLiteral("runtime"));
    QByteArray journal;
    QVERIFY(ownFolder(runtimeDir, 0700));
    QVERIFY(ownFolder(dataHome, 0755));
    QVERIFY(ownFolder(dataHome + QStringLiteral("-config"), 0755));
    if (before == QLatin1String("read-only folder")) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    } else if (before == QLatin1String("file in its place")) {
        TestSupport::writeFile(folder, "not a folder");
    } else if (before == QLatin1String("journal")) {
        QVERIFY(ownFolder(folder, 0755));
        journal = journalOfAKilledStore(dir.path());
        QVERIFY(!journal.isEmpty());
        TestSupport::writeFile(folder + QStringLiteral("/highscores.mdb-journal"), journal);
    } else if (before == QLatin1String("open to everybody")) {
        // As an earlier build left them.
        QVERIFY(ownFolder(folder, 0755));
        const QString score = folder + QStringLiteral("/highscores.mdb");
        QVERIFY(QFile::copy(dataDir() + QStringLiteral("/highscores.mdb"), score));
        QCOMPARE(::chmod(QFile::encodeName(score).constData(), 0644), 0);
        QVERIFY(geteuid() != 0 || ::chown(QFile::encodeName(score).constData(), nobody, nobody) == 0);
    } else if (before == QLatin1String("empty score file")) {
        QVERIFY(ownFolder(folder, 0755));
        TestSupport::writeFile(folder + QStringLiteral("/highscores.mdb"), QByteArray());
        QVERIFY(geteuid() != 0 || ::chown(QFile::encodeName(folder + QStringLiteral("/highscores.mdb")).constData(), nobody, nobody) == 0);
    }

    const Start start = startInstalled(program(), dataHome, runtimeDir);
    if (reported.isEmpty()) {
        QVERIFY2(!start.errors.contains(QLatin1String("Quillery:")), qPrintable(start.errors));
        QVERIFY2(start.running, qPrintable(start.errors));
        // The player's own copy of the empty score file, which the player may write.
        const QFileInfo copied(folder + QStringLiteral("/highscores.mdb"));
        QVERIFY(copied.isFile());
        QVERIFY(copied.permissions().testFlag(QFileDevice::WriteOwner));
        QCOMPARE(contents(copied.filePath()), contents(dataDir() + QStringLiteral("/highscores.mdb")));
        // The names and games are the player's alone.
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(copied.filePath()), mode_t(0600));
        // An earlier file's journal is kept aside, never played back into the new one.
        QVERIFY(!QFileInfo::exists(copied.filePath() + QStringLiteral("-journal")));
        QVERIFY(contents(copied.filePath() + QStringLiteral("-journal.stale")) == journal);
    } else {
        // The message names the folder at start-up, before any window is shown.
        QVERIFY2(start.errors.startsWith(reported.arg(folder)), qPrintable(start.errors));
    }
}

void TestInstall::relativeDataHomeIsIgnored()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString runtimeDir = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(ownFolder(runtimeDir, 0700));
    QVERIFY(ownFolder(home, 0755));
    // Relative, which names no folder: the data goes below the home folder instead.
    const Start start = startInstalled(program(), QStringLiteral("data"), runtimeDir, home);
    QVERIFY2(!start.errors.contains(QLatin1String("Quillery:")), qPrintable(start.errors));
    QVERIFY2(start.running, qPrintable(start.errors));
    QVERIFY(QFileInfo(home + QStringLiteral("/.local/share/Quillery/highscores.mdb")).isFile());
}

void TestInstall::updateKeepsScores_data()
{
    QTest::addColumn<bool>("staged");
    QTest::newRow("into a prefix") << false;
    QTest::newRow("staged below DESTDIR") << true;
}

void TestInstall::updateKeepsScores()
{
    QFETCH(bool, staged);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString destDir = staged ? dir.filePath(QStringLiteral("stage")) : QString();
    const QString installPrefix = staged ? QStringLiteral("/usr") : dir.filePath(QStringLiteral("prefix"));
    const QString installedApp = destDir + installPrefix + QStringLiteral("/share/games/quillery");
    const QString scoreFile = installedApp + QStringLiteral("/highscores.mdb");
    const QString genesis = installedApp + QStringLiteral("/Text/Genesis.txt");

    Run run = install(destDir, installPrefix);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    QStringList before;
    QString error;
    QVERIFY2(storedNames(scoreFile, &before, &error), qPrintable(error));

    const QString marker = QStringLiteral("kept across the update");
    addScore(scoreFile, marker, QStringLiteral("00:42:07"));
    if (QTest::currentTestFailed())
        return;
    TestSupport::writeFile(genesis, "an older text\n");

    run = install(destDir, installPrefix);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    QStringList after;
    QVERIFY2(storedNames(scoreFile, &after, &error), qPrintable(error));
    QCOMPARE(after, before + QStringList{marker});
    // The keeping is for the scores alone: the program's own files are brought up to date.
    QCOMPARE(contents(genesis), contents(TestSupport::buildAppDir() + QStringLiteral("/Text/Genesis.txt")));
}

void TestInstall::newScoreFileBesideAStaleJournal_data()
{
    QTest::addColumn<QString>("leftBefore"); // a file already moved aside by an earlier build
    QTest::addColumn<QString>("movedTo");

    QTest::newRow("a journal") << QString() << "highscores.mdb-journal.stale";
    QTest::newRow("a journal beside one moved aside before") << "highscores.mdb-journal.stale"
                                                             << "highscores.mdb-journal.stale2";
}

void TestInstall::newScoreFileBesideAStaleJournal()
{
    QFETCH(QString, leftBefore);
    QFETCH(QString, movedTo);

    // The game was killed during a store, then the score file deleted to start afresh.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray journal = journalOfAKilledStore(dir.path());
    QVERIFY(!journal.isEmpty());
    const QString scoreFile = dir.filePath(QStringLiteral("highscores.mdb"));
    TestSupport::writeFile(scoreFile + QStringLiteral("-journal"), journal);
    if (!leftBefore.isEmpty())
        TestSupport::writeFile(dir.filePath(leftBefore), "moved aside before");

    const Run run = runProgram(QStringLiteral(QUILLERY_MKSCOREDB), {QStringLiteral(QUILLERY_SCORE_SCHEMA), scoreFile});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(run.output.contains(QStringLiteral("Moved %1-journal, left by an earlier score file, aside to %2")
                                     .arg(scoreFile, dir.filePath(movedTo))),
             qPrintable(run.output));
    QVERIFY(!QFileInfo::exists(scoreFile + QStringLiteral("-journal")));
    QVERIFY(contents(dir.filePath(movedTo)) == journal);
    if (!leftBefore.isEmpty())
        QCOMPARE(contents(dir.filePath(leftBefore)), QByteArray("moved aside before"));

    // The new file is the empty table and nothing of the earlier file.
    TestSupport::SideConnection side(scoreFile);
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    QCOMPARE(side.select(QStringLiteral("SELECT name FROM sqlite_schema ORDER BY name")),
             (QList<QVariantList>{{QStringLiteral("highscores")}, {QStringLiteral("highscores_by_score")}}));
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM highscores")), (QList<QVariantList>{{0}}));
    QVERIFY2(side.error.isEmpty(), qPrintable(side.error));
}

void TestInstall::installBesideAStaleJournal()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString installPrefix = dir.filePath(QStringLiteral("prefix"));
    const QString installedApp = installPrefix + QStringLiteral("/share/games/quillery");
    const QString scoreFile = installedApp + QStringLiteral("/highscores.mdb");
    QVERIFY(QDir().mkpath(installedApp));
    const QByteArray journal = journalOfAKilledStore(dir.path());
    QVERIFY(!journal.isEmpty());
    TestSupport::writeFile(scoreFile + QStringLiteral("-journal"), journal);

    const Run run = install({}, installPrefix);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(run.output.contains(QStringLiteral("Moved %1-journal, left by an earlier score file, aside to %1-journal.stale").arg(scoreFile)),
             qPrintable(run.output));
    QVERIFY(!QFileInfo::exists(scoreFile + QStringLiteral("-journal")));
    QVERIFY(contents(scoreFile + QStringLiteral("-journal.stale")) == journal);
    TestSupport::SideConnection side(scoreFile);
    QCOMPARE(side.select(QStringLiteral("SELECT name FROM sqlite_schema ORDER BY name")),
             (QList<QVariantList>{{QStringLiteral("highscores")}, {QStringLiteral("highscores_by_score")}}));
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM highscores")), (QList<QVariantList>{{0}}));
    QVERIFY2(side.error.isEmpty(), qPrintable(side.error));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
