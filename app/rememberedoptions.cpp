// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rememberedoptions.h"

#include "game/zoom.h"

#include <QAction>
#include <QEvent>
#include <QSettings>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {
const QString zoomKey = QStringLiteral("zoom");

// Waits for the window's first exposure, then gives the zoom and goes.
class ZoomOnExpose : public QObject {
public:
    ZoomOnExpose(QWindow* window, std::function<void(double)> apply_)
        : QObject(window), apply(std::move(apply_))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            apply(RememberedOptions::zoom());
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(double)> apply;
};
}

void RememberedOptions::bind(QAction* item, const QString& key)
{
    item->setCheckable(true);
    // Only a value written as a boolean counts; a hand-edited word means unchecked.
    item->setChecked(QSettings().value(key).toString() == QLatin1String("true"));
    QObject::connect(item, &QAction::toggled, item, [key](bool on) { QSettings().setValue(key, on); });
}

double RememberedOptions::zoom()
{
    bool isNumber = false;
    const int percent = QSettings().value(zoomKey).toString().toInt(&isNumber);
    const bool isStep = isNumber && std::find(Zoom::steps.begin(), Zoom::steps.end(), percent) != Zoom::steps.end();
    return isStep ? percent / 100.0 : 1.0;
}

void RememberedOptions::storeZoom(double scale)
{
    QSettings().setValue(zoomKey, int(scale * 100 + 0.5));
}

void RememberedOptions::applyZoomWhenShown(QWindow* window, std::function<void(double scale)> apply)
{
    new ZoomOnExpose(window, std::move(apply));
}
