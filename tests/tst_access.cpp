// SPDX-License-Identifier: GPL-3.0-or-later
// The game for a player who cannot see the board well or at all: books found by typing and
// pressed with Enter, the phrases spoken and the sounds of a game, High Contrast's captions
// against their buttons, and the options remembered.

#include "app/accessoptions.h"
#include "app/board.h"
#include "app/callsmenu.h"
#include "app/callsplay.h"
#include "app/bookbutton.h"
#include "app/form1.h"
#include "app/howtoplay.h"
#include "app/sounds.h"
#include "app/speech.h"
#include "bookinfo/form3.h"
#include "game/clock.h"
#include "game/language.h"
#include "game/randomsource.h"
#include "game/sections.h"
#include "game/typeahead.h"
#include "learn/allplayers.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "store/history.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"
#include "ui/sectioncolour.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
QtMessageHandler previousHandler = nullptr;

// What the game asked to be said, in order.
class RecordingSpeaker : public Speaker {
public:
    explicit RecordingSpeaker(bool available)
        : canSpeak(available) {}
    bool available() const override { return canSpeak; }
    void prepare() override {}
    void say(const QString& phrase) override { phrases.append(phrase); }
    void setLanguage(const QLocale& language) override { spokenIn = language; }
    void becomeAvailable()
    {
        canSpeak = true;
        emit availabilityChanged(true);
    }

    QStringList phrases;
    QLocale spokenIn;

private:
    bool canSpeak;
};

QAction* action(QWidget* form, const QString& name)
{
    return form->findChild<QAction*>(name);
}

BookButton* bookButton(QWidget* form, int i)
{
    return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i));
}

// Keys as a player types them, each to the widget that has the focus when it comes.
void type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::sendKeyEvent(QTest::Click, target, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCoreApplication::processEvents();
    }
}

void commitThroughInputMethod(const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

QString focusedName()
{
    QWidget* focused = QApplication::focusWidget();
    return qobject_cast<BookButton*>(focused) ? focused->accessibleName() : QString();
}

// The relative luminance of a colour and the contrast of two, as WCAG 2 defines them.
double luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The caption's colour and its background as painted: within the caption's box the most
// frequent colour is the background, the most frequent other one that differs clearly is the ink
// (antialiased edges are few beside the strokes of a bold font).
std::pair<QColor, QColor> inkAndBackground(const QImage& image, const QRect& box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    QRgb ink = background;
    int inkCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() != background && it.value() > inkCount) {
            ink = it.key();
            inkCount = it.value();
        }
    }
    return {QColor(ink), QColor(background)};
}
}

class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typeAheadFindsTheBook_data();
    void typeAheadFindsTheBook();
    void typedNameStartsAgainAfterAPause();
    void foundBooksAreNotFoundAgain();
    void spaceWhileTypingIsPartOfTheName();
    void spaceAloneStillPresses();
    void gameSpokenAndSounded();
    void callsSpokenAndTypedByPlace();
    void speakNeedsASpeechService();
    void optionsBelowTheSeparatorAndRemembered_data();
    void optionsBelowTheSeparatorAndRemembered();
    void zoomRemembered();
    void highContrastCaptionsReadable_data();
    void highContrastCaptionsReadable();
    void designLookRestored();
    void howToPlayNamesTheOptions();
    void everyControlNamed_data();
    void everyControlNamed();

private:
    // A main window as the program starts it (maximized), or in its restored size.
    void newForm(bool maximized = false);
    void startGame()
    {
        clockNow = 1000;
        clockStep = 0;
        action(form, QStringLiteral("mnustart"))->trigger();
    }
    // Types a book's name, then Enter; the book typed must be the one focused.
    void findAndPress(const QString& typed, const QString& expectedName);
    RecordingSpeaker* listen(bool canSpeak = true);

    QTemporaryDir settings;
    std::unique_ptr<TestSupport::AppFolder> folder;
    QPointer<Form1> form;
    double clockNow = 0;
    double clockStep = 0;
};

void TestAccess::initTestCase()
{
    TestSupport::prepare();
    // The options are remembered in the settings: this program's own, never another test's.
    QVERIFY(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // The tests run without a sound card, where Qt Multimedia says so at each sound; the
    // program goes on silently, which is what is tested.
    previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && (message == QLatin1String("No audio device detected") || message == QLatin1String("PulseAudioService: pa_context_connect() failed")))
            return;
        previousHandler(type, context, message);
    });
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestAccess::init()
{
    QSettings().clear();
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    clockNow = 36000;
    // The start-up's second passes at once; the game's time moves only when the test says.
    clockStep = 0.25;
    Clock::setSource([this] { return clockNow += clockStep; });
    newForm();
}

void TestAccess::newForm(bool maximized)
{
    delete form;
    form = new Form1(folder->path());
    form->Form_Load();
    if (maximized)
        form->showMaximized();
    else
        form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestAccess::cleanup()
{
    TestSupport::closeWindows(form);
    Clock::setSource({});
    RandomSource::setSource({});
    Language::instance().choose(Language::english());
    folder.reset();
}

RecordingSpeaker* TestAccess::listen(bool canSpeak)
{
    auto* speaker = new RecordingSpeaker(canSpeak);
    form->findChild<AccessOptions*>()->setSpeaker(speaker);
    return speaker;
}

void TestAccess::findAndPress(const QString& typed, const QString& expectedName)
{
    type(typed);
    QCOMPARE(focusedName(), expectedName);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void TestAccess::typeAheadFindsTheBook_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inputMethod");
    QTest::addColumn<QString>("found");
    QTest::newRow("digit and letters, English") << "en"
                                                << "1jo" << false << "1 John";
    QTest::newRow("full name beyond the caption, English") << "en"
                                                           << "songof" << false << "Song of Solomon";
    QTest::newRow("upper case") << "en"
                                << "REV" << false << "Revelation";
    QTest::newRow("caption, German") << "de"
                                     << "rut" << false << "Das Buch Rut";
    QTest::newRow("punctuation skipped, German") << "de"
                                                 << "2.kö" << false << "Das zweite Buch der Könige";
    QTest::newRow("accent left out, Spanish") << "es"
                                              << "exo" << false << "Éxodo";
    QTest::newRow("accent typed, Spanish") << "es"
                                           << "éxo" << false << "Éxodo";
    QTest::newRow("Korean through the input method") << "ko"
                                                     << "출애" << true << "출애굽기";
    QTest::newRow("Chinese through the input method") << "zh_CN"
                                                      << "列王纪下" << true << "列王纪下";
    QTest::newRow("nothing begins so") << "en"
                                       << "xq" << false << "";
}

void TestAccess::typeAheadFindsTheBook()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(bool, inputMethod);
    QFETCH(QString, found);
    Language::instance().choose(language);
    startGame();
    QCOMPARE(QApplication::focusWidget(), form->findChild<Board*>());
    if (inputMethod)
        commitThroughInputMethod(typed);
    else
        type(typed);
    QCOMPARE(focusedName(), found);
}

void TestAccess::typedNameStartsAgainAfterAPause()
{
    TypeAhead::Typed typed;
    QCOMPARE(typed.add(QStringLiteral("1"), 0), QStringLiteral("1"));
    QCOMPARE(typed.add(QStringLiteral(" "), 600), QStringLiteral("1"));
    QCOMPARE(typed.add(QStringLiteral("J"), 1600), QStringLiteral("1j"));
    QVERIFY(typed.typing(2600));
    QVERIFY(!typed.typing(2601));
    QCOMPARE(typed.add(QStringLiteral("o"), 2601), QStringLiteral("o"));
    typed.clear();
    QVERIFY(!typed.typing(2601));
}

void TestAccess::foundBooksAreNotFoundAgain()
{
    startGame();
    findAndPress(QStringLiteral("gen"), QStringLiteral("Genesis"));
    QCOMPARE(bookButton(form, 0)->place(), Books::answerSlot(0));
    // Enter ended the name: the next letters begin a new one, and Genesis is no longer offered.
    type(QStringLiteral("g"));
    QCOMPARE(focusedName(), QStringLiteral("Galatians"));
}

void TestAccess::spaceWhileTypingIsPartOfTheName()
{
    startGame();
    type(QStringLiteral("song of"));
    QCOMPARE(focusedName(), QStringLiteral("Song of Solomon"));
    // The space was a letter of the name, not a press: Song of Solomon stays on the grid and
    // Genesis is still due.
    QVERIFY(bookButton(form, 21)->place() != Books::answerSlot(21));
    QCOMPARE(form->findChild<AccessOptions*>()->parent(), form.data());
}

void TestAccess::spaceAloneStillPresses()
{
    startGame();
    findAndPress(QStringLiteral("gen"), QStringLiteral("Genesis"));
    type(QStringLiteral("exo"));
    QCOMPARE(focusedName(), QStringLiteral("Exodus"));
    // A second later nothing is being typed, and Space presses the focused book as it always did.
    QTest::qWait(int(TypeAhead::pauseMs) + 100);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(bookButton(form, 1)->place(), Books::answerSlot(1));
}

// A round of Where Is It? for a player who hears it: the call spoken, a wrong place named, and
// on the hidden board a book's name typed finds nothing while a place's number finds the place.
void TestAccess::callsSpokenAndTypedByPlace()
{
    RecordingSpeaker* speaker = listen();
    action(form, QStringLiteral("mnuSpeak"))->trigger();
    clockStep = 0;
    action(form, QStringLiteral("mnuWhereIsIt"))->trigger();
    const Calls::CallRound& round = *form->callsMenu().round().current();
    const Catalogue& books = form->currentCatalogue();
    const int called = round.called();
    QCOMPARE(speaker->phrases.last(), u"Where is %1?"_s.arg(books.sentenceName(called)));

    // A name beginning with a digit ("1 Timothy") may find a place by that digit, never the book.
    type(books.fullName(called));
    QVERIFY(QApplication::focusWidget() != bookButton(form, called));
    QTest::qWait(int(TypeAhead::pauseMs) + 100);
    const int wrong = called == 11 ? 12 : 11;
    type(QString::number(wrong + 1));
    QCOMPARE(focusedName(), u"Place %1"_s.arg(wrong + 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(speaker->phrases.last(), books.fullName(wrong));
    QCOMPARE(round.called(), called);

    QTest::qWait(int(TypeAhead::pauseMs) + 100);
    type(QString::number(called + 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(round.table().size(), 1);
    QCOMPARE(speaker->phrases.last(), u"Where is %1?"_s.arg(books.sentenceName(round.called())));
}

void TestAccess::gameSpokenAndSounded()
{
    RecordingSpeaker* speaker = listen();
    action(form, QStringLiteral("mnuSpeak"))->trigger();
    action(form, QStringLiteral("mnuSounds"))->trigger();
    const Sounds& sounds = form->findChild<AccessOptions*>()->sounds();
    QVERIFY(sounds.enabled());
    startGame();
    const Catalogue& books = form->currentCatalogue();
    findAndPress(QStringLiteral("gen"), QStringLiteral("Genesis"));
    // With Exodus due, Leviticus is a wrong click, as a mouse click on it is.
    findAndPress(QStringLiteral("lev"), QStringLiteral("Leviticus"));
    QVERIFY(bookButton(form, 2)->place() != Books::answerSlot(2));
    for (int book = 1; book < books.count() - 1; ++book)
        findAndPress(books.fullName(book), books.fullName(book));
    clockNow = 1065.75;
    QStringList spokenAtTheDialog;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->objectName() == QLatin1String("Form2")) {
            poll.stop();
            spokenAtTheDialog = speaker->phrases;
            dialog->close();
        }
    });
    poll.start(10);
    findAndPress(QStringLiteral("rev"), QStringLiteral("Revelation"));
    QVERIFY(!spokenAtTheDialog.isEmpty());

    const QStringList& said = speaker->phrases;
    QCOMPARE(said.mid(0, 8), (QStringList{u"Find Genesis"_s, u"Exodus"_s, u"Leviticus, not yet"_s, u"Leviticus"_s, u"Numbers"_s,
                                          u"Deuteronomy"_s, u"Law complete. Joshua"_s, u"Judges"_s}));
    QCOMPARE(said.at(said.indexOf(QStringLiteral("Malachi")) + 1), QStringLiteral("Minor Prophets complete. Matthew"));
    QCOMPARE(spokenAtTheDialog.last(), QStringLiteral("Finished in 1 minute 5 seconds. Good score! Enter your name:"));
    QCOMPARE(spokenAtTheDialog.at(spokenAtTheDialog.size() - 2), QStringLiteral("Finished in 1 minute 5 seconds."));
    // One phrase for the start, one for each book but the last, one for the wrong click; the
    // finish, the name dialog, and the score table once it opens.
    QCOMPARE(spokenAtTheDialog.size(), 1 + 65 + 1 + 2);
    QTRY_COMPARE(said.size(), 1 + 65 + 1 + 3);
    QVERIFY2(said.last().startsWith(QLatin1String("Place 1: ")), qPrintable(said.last()));
    QVERIFY(said.last().contains(QLatin1String("01:05:75")));

    // Each cue was loaded from the folder and the finish's was the last asked to play; without
    // an audio device nothing is heard, and the game went on the same.
    for (Sounds::Cue cue : {Sounds::Cue::Right, Sounds::Cue::Wrong, Sounds::Cue::SectionDone, Sounds::Cue::Finished}) {
        QCOMPARE(sounds.effect(cue).status(), QSoundEffect::Ready);
        QCOMPARE(sounds.effect(cue).isPlaying(), cue == Sounds::Cue::Finished);
    }
    // Turned off, the sound playing stops.
    action(form, QStringLiteral("mnuSounds"))->trigger();
    QVERIFY(!sounds.effect(Sounds::Cue::Finished).isPlaying());
}

void TestAccess::speakNeedsASpeechService()
{
    RecordingSpeaker* speaker = listen(false);
    QAction* speak = action(form, QStringLiteral("mnuSpeak"));
    QVERIFY(!speak->isEnabled());
    QVERIFY(speak->toolTip().contains(QLatin1String("speech")));
    QVERIFY(form->findChild<QMenu*>(QStringLiteral("mnuOptions"))->toolTipsVisible());
    speaker->becomeAvailable();
    QVERIFY(speak->isEnabled());
    QCOMPARE(speak->toolTip(), speak->text().remove(u'&'));
    // The voice speaks the language of the board.
    Language::instance().choose(QStringLiteral("de"));
    QCOMPARE(speaker->spokenIn.language(), QLocale::German);
    // Off, nothing is said.
    startGame();
    findAndPress(QStringLiteral("1. mo"), QStringLiteral("Das erste Buch Mose (Genesis)"));
    QVERIFY(speaker->phrases.isEmpty());
}

void TestAccess::optionsBelowTheSeparatorAndRemembered_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("Speak") << "mnuSpeak";
    QTest::newRow("Sounds") << "mnuSounds";
    QTest::newRow("High Contrast") << "mnuHighContrast";
    QTest::newRow("Fit Board to Window") << "mnuFitBoard";
    QTest::newRow("Show Wrong Clicks") << "mnuShowWrongClicks";
}

void TestAccess::optionsBelowTheSeparatorAndRemembered()
{
    QFETCH(QString, item);
    listen();
    const QList<QAction*> options = form->findChild<QMenu*>(QStringLiteral("mnuOptions"))->actions();
    const auto separator = std::find_if(options.begin(), options.end(), [](const QAction* a) { return a->isSeparator(); });
    QVERIFY(std::find(separator, options.end(), action(form, item)) != options.end());
    QVERIFY(action(form, item)->isCheckable());
    QVERIFY(!action(form, item)->isChecked());
    action(form, item)->trigger();
    newForm();
    listen();
    QVERIFY(action(form, item)->isChecked());
    action(form, item)->trigger();
    newForm();
    QVERIFY(!action(form, item)->isChecked());
}

void TestAccess::zoomRemembered()
{
    // The whole board fits the offscreen screen at 125 %.
    form->showMaximized();
    QTRY_VERIFY(action(form, QStringLiteral("mnuZoomIn"))->isEnabled());
    action(form, QStringLiteral("mnuZoomIn"))->trigger();
    QCOMPARE(form->findChild<Board*>()->zoom(), 1.25);
    newForm(true);
    QTRY_COMPARE(form->findChild<Board*>()->zoom(), 1.25);
    // A value no zoom step has, as a hand-edited file may hold, is actual size.
    QSettings().setValue(QStringLiteral("zoom"), QStringLiteral("9999"));
    newForm(true);
    QTRY_COMPARE(form->findChild<Board*>()->zoom(), 1.0);
}

void TestAccess::highContrastCaptionsReadable_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("language");
    QTest::newRow("100 %") << 100 << "en";
    QTest::newRow("200 %") << 200 << "en";
    QTest::newRow("400 %") << 400 << "en";
    QTest::newRow("100 %, Korean") << 100 << "ko";
}

void TestAccess::highContrastCaptionsReadable()
{
    QFETCH(int, percent);
    QFETCH(QString, language);
    Language::instance().choose(language);
    auto* board = form->findChild<Board*>();
    board->setZoom(percent / 100.0);
    action(form, QStringLiteral("mnuHighContrast"))->trigger();
    startGame();
    bookButton(form, 0)->setFocus(Qt::TabFocusReason); // its caption in the focus colour
    for (int i = 0; i < board->books().count(); ++i) {
        BookButton* button = bookButton(form, i);
        const QImage image = button->grab().toImage().scaled(button->size());
        const QRect caption = button->fontMetrics().boundingRect(button->rect(), Qt::AlignCenter, button->text());
        const auto [ink, background] = inkAndBackground(image, caption.intersected(button->rect().adjusted(0, 3, 0, -3)));
        QVERIFY2(contrast(ink, background) >= 7.0, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                                                  .arg(button->text(), ink.name(), background.name())
                                                                  .arg(contrast(ink, background))));
        // The section's edge, wide and in its colour.
        QCOMPARE(image.pixelColor(image.width() / 40, image.height() / 2), Sections::colour(board->books().section(i)));
    }
    // The focus frame is thick and bright all round the focused book.
    QWidget* focused = QApplication::focusWidget();
    const QImage frame = focused->grab().toImage().scaled(focused->size());
    for (const QPoint corner : {QPoint(1, 1), QPoint(frame.width() - 2, frame.height() - 2)})
        QCOMPARE(frame.pixelColor(corner), QColor(0xff, 0xff, 0x00));
    // The clock in the same contrast.
    clockNow = 1065;
    auto* clock = form->findChild<QLabel*>(QStringLiteral("Label1"));
    QTRY_VERIFY(!clock->text().isEmpty());
    const QImage clockImage = clock->grab().toImage().scaled(clock->size());
    const auto [clockInk, clockBackground] = inkAndBackground(clockImage, clockImage.rect());
    QVERIFY(contrast(clockInk, clockBackground) >= 7.0);
}

void TestAccess::designLookRestored()
{
    auto* board = form->findChild<Board*>();
    startGame();
    const QImage design = board->grab().toImage();
    action(form, QStringLiteral("mnuHighContrast"))->trigger();
    QVERIFY(board->grab().toImage() != design);
    action(form, QStringLiteral("mnuHighContrast"))->trigger();
    QCOMPARE(board->grab().toImage(), design);
}

void TestAccess::howToPlayNamesTheOptions()
{
    HowToPlay* window = HowToPlay::showWindow(folder->path(), Bible::Protestant);
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts.append(label->text());
    const QString all = texts.join(u' ');
    for (const char* named : {"Enter", "Options > Speak", "Sounds", "High Contrast"})
        QVERIFY2(all.contains(QLatin1String(named)), named);
}

void TestAccess::everyControlNamed_data()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {"Form1", "HighScores", "HowToPlay", "Form3", "Review", "Progress", "AllPlayers"})
        QTest::newRow(name) << name;
}

// Each control a player can reach has a name a screen reader reads.
void TestAccess::everyControlNamed()
{
    QFETCH(QString, window);
    const QString scores = folder->file(QStringLiteral("highscores.mdb"));
    TestSupport::storeWholeGame(scores, {History::firstPlayer, Bible::Protestant}, QDateTime::currentDateTime(), 66,
                                TestSupport::playedGame({{30, 31}}));
    QWidget* shown = form;
    if (window == QLatin1String("HighScores")) {
        action(form, QStringLiteral("mnushowscores"))->trigger();
        shown = TestSupport::visibleWindow(window);
    } else if (window == QLatin1String("HowToPlay")) {
        shown = HowToPlay::showWindow(folder->path(), Bible::Protestant);
    } else if (window == QLatin1String("Form3")) {
        shown = new Form3(folder->path(), QStringLiteral("Jonah"));
        shown->show();
    } else if (window == QLatin1String("Review")) {
        shown = Review::showLatest(folder->path(), TestSupport::storeOf(scores), {History::firstPlayer, Bible::Protestant});
    } else if (window == QLatin1String("Progress")) {
        shown = Progress::showWindow(folder->path(), TestSupport::storeOf(scores), {History::firstPlayer, Bible::Protestant});
    } else if (window == QLatin1String("AllPlayers")) {
        shown = AllPlayers::showWindow(folder->path(), TestSupport::storeOf(scores), Bible::Protestant);
    }
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QList<QAccessible::Role> controls = {QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton,
                                               QAccessible::EditableText, QAccessible::ComboBox, QAccessible::List,
                                               QAccessible::Table, QAccessible::Tree, QAccessible::Slider, QAccessible::SpinBox,
                                               QAccessible::Chart};
    QStringList unnamed;
    int named = 0;
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
        if (!node || depth > 30 || node->state().invisible)
            return;
        const bool hasName = !node->text(QAccessible::Name).trimmed().isEmpty();
        named += hasName ? 1 : 0;
        if (controls.contains(node->role())) {
            if (!hasName)
                unnamed.append(QStringLiteral("%1 (role %2)").arg(node->object() ? node->object()->objectName() : QString()).arg(int(node->role())));
        }
        // A table's cells are named by their text; its headers and rows need no walk.
        if (node->role() == QAccessible::Table || node->role() == QAccessible::List || node->role() == QAccessible::Tree)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(shown), 0);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    QVERIFY(named > 0);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
