// SPDX-License-Identifier: MIT
#include "qt/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace qubrixel {
namespace {

// Each letter as a bracket of both its cases; Qt's patterns compare as they are written.
QString AnyCase(const QString& pattern) {
    QString result;
    for (const QChar c : pattern) {
        // "*.txt" becomes "*.[Tt][Xx][Tt]"; digits, signs and letters without case stay as they
        // are.
        if (c.isLetter() && c.toUpper() != c.toLower()) {
            result += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        } else {
            result += c;
        }
    }
    return result;
}

enum class Kind { OpenOne, OpenSeveral, Save };

// Shows one dialog for all three public calls and blocks until it closes. A result that is present
// holds at least one name, so callers may take first() without a test.
std::optional<QStringList> Run(const FileDialogRequest& request, Kind kind) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The patterns are shown in the descriptions already.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(QtNameFilters(request.filter));
    // With no directory given, the dialog keeps its own starting place.
    if (!request.directory.empty()) {
        dialog.setDirectory(QString::fromStdString(request.directory));
    }
    switch (kind) {
    case Kind::OpenOne:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case Kind::OpenSeveral:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case Kind::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt adds the suffix only to a name typed without one: with "txt", "notes" becomes
        // "notes.txt" and "notes.md" stays.
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
        break;
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles();
}

} // namespace

// Splits at the bars and takes the parts in pairs: "Text|*.txt;*.md|All|*" gives "Text
// (*.[Tt][Xx][Tt] *.[Mm][Dd])" and "All (*)".
QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Stopping at i + 1 drops a last part without a partner, such as the empty one after a closing
    // bar, and gives no filters for an empty string.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Trimmed because Qt separates the patterns inside the brackets by spaces.
            patterns << AnyCase(pattern.trimmed());
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

std::optional<std::string> QtFileDialogs::OpenFile(const FileDialogRequest& request) {
    const auto files = Run(request, Kind::OpenOne);
    return files ? std::optional(files->first().toStdString()) : std::nullopt;
}

// nullopt means cancelled, so a caller never gets an empty list.
std::optional<std::vector<std::string>> QtFileDialogs::OpenFiles(const FileDialogRequest& request) {
    const auto files = Run(request, Kind::OpenSeveral);
    if (!files) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const QString& file : *files) {
        names.push_back(file.toStdString());
    }
    return names;
}

std::optional<std::string> QtFileDialogs::SaveFile(const FileDialogRequest& request) {
    const auto files = Run(request, Kind::Save);
    return files ? std::optional(files->first().toStdString()) : std::nullopt;
}

} // namespace qubrixel
