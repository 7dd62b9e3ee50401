// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/menucaptions.h"

#include <QObject>

class Board;
class QAction;
class QMenu;
class QWidget;
class QWindow;

// Options > Zoom In, Zoom Out, Actual Size and Fit Board to Window: the board's scale, with
// Zoom In enabled as far as the whole board fits, also after the window is resized. The zoom
// chosen and Fit Board are remembered.
class ZoomActions : public QObject {
    Q_OBJECT

public:
    ZoomActions(QMenu* options, Board* board, QWidget* window);

    // The scale again after the window or the board changed: fitted while Fit Board is ticked.
    void refit();
    // The remembered zoom, once the window is first on the screen.
    void applyRememberedWhenShown(QWindow* window);

    void mnuZoomIn_Click();
    void mnuZoomOut_Click();
    void mnuActualSize_Click();
    void mnuFitBoard_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zoomTo(double scale);
    // A step the player chose: Fit Board off, and the scale remembered.
    void chooseZoom(double scale);

    MenuCaptions captions{"ZoomActions"};
    Board* board;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuFitBoard = nullptr;
};
