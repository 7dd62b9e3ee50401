// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zoomactions.h"

#include "app/board.h"
#include "app/rememberedoptions.h"
#include "game/zoom.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

ZoomActions::ZoomActions(QMenu* options, Board* board_, QWidget* window)
    : QObject(window), board(board_)
{
    window->installEventFilter(this);
    mnuZoomIn = captions.addItem(options, QStringLiteral("mnuZoomIn"), QT_TR_NOOP("Zoom &In"), QKeySequence::ZoomIn);
    // Ctrl+= as well: on many keyboards the plus sign needs Shift.
    mnuZoomIn->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(mnuZoomIn, &QAction::triggered, this, &ZoomActions::mnuZoomIn_Click);
    QAction* mnuZoomOut = captions.addItem(options, QStringLiteral("mnuZoomOut"), QT_TR_NOOP("Zoom &Out"), QKeySequence::ZoomOut);
    connect(mnuZoomOut, &QAction::triggered, this, &ZoomActions::mnuZoomOut_Click);
    QAction* mnuActualSize = captions.addItem(options, QStringLiteral("mnuActualSize"), QT_TR_NOOP("&Actual Size"), Qt::CTRL | Qt::Key_0);
    connect(mnuActualSize, &QAction::triggered, this, &ZoomActions::mnuActualSize_Click);
    mnuFitBoard = captions.addItem(options, QStringLiteral("mnuFitBoard"), QT_TR_NOOP("&Fit Board to Window"));
    RememberedOptions::bind(mnuFitBoard, QStringLiteral("fitBoard"));
    connect(mnuFitBoard, &QAction::triggered, this, &ZoomActions::mnuFitBoard_Click);
}

void ZoomActions::mnuZoomIn_Click()
{
    chooseZoom(board->zoomInStep());
}

void ZoomActions::mnuZoomOut_Click()
{
    chooseZoom(Zoom::stepOut(board->zoom()));
}

void ZoomActions::mnuActualSize_Click()
{
    chooseZoom(1.0);
}

void ZoomActions::chooseZoom(double scale)
{
    mnuFitBoard->setChecked(false);
    zoomTo(scale);
    RememberedOptions::storeZoom(board->zoom());
}

void ZoomActions::mnuFitBoard_Click()
{
    // Taking the mark off keeps the scale the board has.
    if (mnuFitBoard->isChecked())
        zoomTo(board->fitScale());
}

bool ZoomActions::eventFilter(QObject* watched, QEvent* event)
{
    // The central widget has its new size by now: the window's layout handles the event
    // before its filters.
    if (event->type() == QEvent::Resize)
        refit();
    return QObject::eventFilter(watched, event);
}

void ZoomActions::refit()
{
    zoomTo(mnuFitBoard->isChecked() ? board->fitScale() : board->refitScale());
}

void ZoomActions::applyRememberedWhenShown(QWindow* window)
{
    RememberedOptions::applyZoomWhenShown(window, [this](double scale) {
        board->setZoom(mnuFitBoard->isChecked() ? board->fitScale() : scale);
        zoomTo(board->refitScale());
    });
}

void ZoomActions::zoomTo(double scale)
{
    board->setZoom(scale);
    // Zoom In, and with it its keys, stops where the whole board would no longer fit.
    mnuZoomIn->setEnabled(board->zoomInStep() != board->zoom());
}
