// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The language the interface speaks, one for the whole program: the player's remembered
// choice, else the desktop's, else English. Whatever follows the language (the menus, the
// windows, the names on the board) asks it here and listens to changed().
class Language : public QObject {
    Q_OBJECT
public:
    struct Offered {
        QString code;       // as the settings store it: "en", "de", "pt_BR", ...
        QString nativeName; // the language named in itself, as the menu lists it
    };
    // The languages the program speaks, English first.
    static const QList<Offered>& offered();
    static const QString& english();
    // The offered language that first matches one of these (QLocale::uiLanguages() form,
    // most wanted first), or English.
    static QString matching(const QStringList& uiLanguages);

    // The one instance of the program.
    static Language& instance();

    // At start-up: the language the settings remember, else the desktop's; installs it.
    void startUp();
    // The player's choice: installed at once and remembered. An unknown code changes nothing.
    void choose(const QString& code);

    const QString& code() const { return current; }
    // The language of the translation installed ("de_DE"), empty when none could be loaded.
    QString translationLanguage() const { return installed ? translator.language() : QString(); }
    // For dates and numbers in the current language; English keeps the program's own forms.
    QLocale locale() const;
    // Items joined as a sentence in the locale's language lists them: "A, B and C", "A、B和C".
    static QString listed(const QStringList& items, const QLocale& locale);

signals:
    void changed(const QString& code);

private:
    // English from the start: its translation holds the plural forms of the English texts.
    Language() { install(english()); }
    bool install(const QString& code);

    QString current = english();
    QTranslator translator;
    // Qt's own words (Yes, No, Cancel, the line edit's menu), from Qt's translations when installed.
    QTranslator qtTranslator;
    bool installed = false;
};
