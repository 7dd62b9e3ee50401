// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace TestSupport {
// A plain Qt SQL connection of a test's own, beside the program's, to lay out score files and
// look into them. Failures are kept in `error` for the test to report.
class SideConnection {
public:
    // busyTimeoutMs 0 makes a lock left behind show at once as an error.
    explicit SideConnection(const QString& path, int busyTimeoutMs = 5000);
    SideConnection(const SideConnection&) = delete;
    SideConnection& operator=(const SideConnection&) = delete;
    ~SideConnection();

    // One statement, values bound in order.
    bool exec(const QString& sql, const QVariantList& values = {});
    // Every row of a query, with every column.
    QList<QVariantList> select(const QString& sql);
    // The program's own score-table schema, statement by statement.
    bool applySchema();
    // Where the tree page at the root of a table begins in the file's bytes (after the file
    // header on page 1), for tests that damage a file by hand; -1 with error set if unknown.
    qsizetype rootPageOffset(const QString& table);

    QString error;

private:
    const QString name;
};
}
