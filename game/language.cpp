// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/language.h"

#include "game/remembered.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>

#include <algorithm>

namespace {
const QString settingsKey = QStringLiteral("language");

bool isOffered(const QString& code)
{
    const QList<Language::Offered>& all = Language::offered();
    return std::any_of(all.begin(), all.end(), [&](const Language::Offered& language) { return language.code == code; });
}

// The offered language a locale asks for: Brazilian Portuguese serves every Portuguese, and
// simplified Chinese every Chinese but the traditional script.
QString offeredFor(const QLocale& wanted)
{
    switch (wanted.language()) {
    case QLocale::English: return QStringLiteral("en");
    case QLocale::German: return QStringLiteral("de");
    case QLocale::Spanish: return QStringLiteral("es");
    case QLocale::Portuguese: return QStringLiteral("pt_BR");
    case QLocale::French: return QStringLiteral("fr");
    case QLocale::Korean: return QStringLiteral("ko");
    case QLocale::Chinese:
        return wanted.script() == QLocale::TraditionalChineseScript ? QString() : QStringLiteral("zh_CN");
    default: return {};
    }
}
}

const QList<Language::Offered>& Language::offered()
{
    static const QList<Offered> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
        {QStringLiteral("pt_BR"), QStringLiteral("Portugu\u00eas")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
        {QStringLiteral("ko"), QStringLiteral("\ud55c\uad6d\uc5b4")},
        {QStringLiteral("zh_CN"), QStringLiteral("\u4e2d\u6587")},
    };
    return languages;
}

const QString& Language::english()
{
    static const QString code = QStringLiteral("en");
    return code;
}

QString Language::matching(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale wanted(name);
        // A name Qt does not know reads as the C locale; it asks for nothing.
        if (wanted.language() == QLocale::C)
            continue;
        QString code = offeredFor(wanted);
        if (!code.isEmpty())
            return code;
    }
    return english();
}

Language& Language::instance()
{
    static Language language;
    return language;
}

namespace {
// Every program that links the language speaks English from the moment it has an application,
// plural forms included, whether or not it ever chooses a language.
void speakEnglish()
{
    Language::instance();
}
}
Q_COREAPP_STARTUP_FUNCTION(speakEnglish)

void Language::startUp()
{
    const QString remembered = QSettings().value(settingsKey).toString();
    const QString code = isOffered(remembered) ? remembered : matching(QLocale::system().uiLanguages());
    // A core application made before this one (the command line's) took the translation
    // installed in it when it went: English lost its plural forms.
    installed = false;
    if (install(code))
        emit changed(current);
}

void Language::choose(const QString& code)
{
    if (!isOffered(code))
        return;
    Remembered::store(settingsKey, code);
    if (install(code))
        emit changed(current);
}

QLocale Language::locale() const
{
    // English dates and numbers stay as the program has always written them.
    return current == english() ? QLocale::c() : QLocale(current);
}

QString Language::listed(const QStringList& items, const QLocale& locale)
{
    // The C locale of the program's English joins with commas alone; its English ends a list
    // with "and" and no comma before it, as British English does.
    static const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    return (locale.language() == QLocale::C ? english : locale).createSeparatedList(items);
}

bool Language::install(const QString& code)
{
    if (installed && code == current)
        return false;
    if (installed)
        QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
    // Installed first, so the program's own translation is asked before it.
    if (code != english() && qtTranslator.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator);
    // Each translation is built into the program; English is one too, for its plural forms.
    installed = translator.load(QStringLiteral(":/i18n/quillery_%1.qm").arg(code))
                && QCoreApplication::installTranslator(&translator);
    current = code;
    return true;
}
