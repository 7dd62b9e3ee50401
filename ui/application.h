// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/storeerror.h"
#include "ui/fatal.h"

#include <QApplication>
#include <utility>

// The program's application: a failure of the store met while handling any event ends the
// program through fatalError, the one handler of the store's errors.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs what a program does outside its event loop, where a failure of the store ends it as in
// the loop.
template <typename Work>
decltype(auto) orFatal(Work&& work)
{
    try {
        return std::forward<Work>(work)();
    } catch (const StoreError& error) {
        fatalError(error);
    }
}
