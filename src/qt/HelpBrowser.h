// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextBrowser>

#include <optional>

namespace qubrixel {

// The help viewer's page: a QTextBrowser that reads its pages, images and stylesheets only
// from the help file's own directory, and only regular files of at most MaxFileBytes. A help
// file comes from anywhere the user puts it: a named pipe or a device among its names must
// not hang or exhaust the program, and a link must not show files that are not the help's.
class HelpBrowser : public QTextBrowser {
public:
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    explicit HelpBrowser(QWidget* parent = nullptr);

    // The directory whose files the help may show; empty: none.
    void SetHelpDirectory(const QString& directory);
    // True when the URL names a file of the help directory (whatever its kind).
    bool InHelp(const QUrl& url) const;
    // The contents of a file of the help directory that is a regular file within the bound;
    // nothing otherwise. Never blocks on the file.
    std::optional<QByteArray> ReadHelpFile(const QUrl& url) const;

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    // Up and Down move the caret a line as a screen reader reads it (DocumentLines): in a
    // table a row at a time, not down a column.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString CanonicalInHelp(const QUrl& url) const;

    QString directory_;
};

} // namespace qubrixel
