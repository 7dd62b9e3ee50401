// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/gamestore.h"
#include "store/history.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QLocale>
#include <memory>

class QTableView;

// The stored games newest first, read a page at a time as the list is scrolled, so that a
// long history opens as fast as a short one.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    HistoryModel(std::shared_ptr<const GameReads> store, const History::Scope& scope, const QLocale& locale, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    qint64 gameId(int row) const { return games.at(row).id; }

private:
    static constexpr int pageSize = 200;
    const std::shared_ptr<const GameReads> store;
    const History::Scope scope;
    const QLocale numbers; // the dialog's, for every figure of the list
    QList<History::GameSummary> games;
    bool more = true;
};

// Review History: the list of stored games; the chosen one opens in the Review window.
class ReviewHistory : public QDialog {
    Q_OBJECT
public:
    static ReviewHistory* showDialog(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope, QWidget* parent);
    ReviewHistory(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope, QWidget* parent);

    QTableView* list() const { return view; }
    void reviewChosen();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The words in the current language, the list read again in its locale.
    void retranslate();
    // Reads the list again, keeping the chosen row where it still is.
    void reload();
    const QString appDir;
    const std::shared_ptr<const GameReads> store;
    const History::Scope scope;
    HistoryModel* model = nullptr;
    QTableView* view = nullptr;
};
