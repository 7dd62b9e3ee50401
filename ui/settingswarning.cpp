// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settingswarning.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

void warnSettingsUnwritable(const QString& file)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillery"),
                    //: %1 is the settings file's path.
                    QCoreApplication::translate("Settings", "Your choices cannot be remembered: the settings file %1 cannot be written. "
                                                            "The game goes on with them until you close it.")
                        .arg(QDir::toNativeSeparators(file)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("settingsUnwritable"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
