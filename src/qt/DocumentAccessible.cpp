// SPDX-License-Identifier: MIT
#include "qt/DocumentAccessible.h"

#include "qt/DocumentLines.h"
#include "qt/HelpBrowser.h"
#include "qt/ReadOnlyTextAccessible.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <mutex>

namespace qubrixel {
namespace {

// Answers assistive technology's questions about a HelpBrowser's text through Qt's accessibility
// interface. InstallDocumentAccessible registers DocumentFactory, which wraps a browser in a
// DocumentAccessible; the object keeps no copy of the text and asks the live browser and its
// document at each call. Questions about lines go to LineAt and those about other boundaries to
// the base class, while caret, selection and geometry go through text cursors. Offsets are
// document positions, so AllText has to keep one character for each position.
class DocumentAccessible : public ReadOnlyTextAccessible {
public:
    explicit DocumentAccessible(HelpBrowser* browser)
        : ReadOnlyTextAccessible(browser, QAccessible::Document) {}

    HelpBrowser* browser() const { return static_cast<HelpBrowser*>(widget()); }

    // The words returned need not be end - start characters long: markers are left out, and a
    // table row gains its column headers. The bounds still refer to the document, not to these
    // words.
    static QString Told(const DocumentLine& line, int* start, int* end) {
        *start = line.start;
        *end = line.end;
        return line.text;
    }

    QAccessible::State state() const override {
        QAccessible::State s = ReadOnlyTextAccessible::state();
        s.multiLine = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        // A name set on the widget wins over the document's title.
        if (t == QAccessible::Name && browser()->accessibleName().isEmpty()) {
            return browser()->documentTitle();
        }
        return QAccessibleWidget::text(t);
    }

    // The plain text replaces each marker and paragraph end by a line break, one for one.
    QString AllText() const override { return browser()->document()->toPlainText(); }
    using ReadOnlyTextAccessible::text;

    // Lines as a reader hears them: as shown, and a table row by row (DocumentLines).
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary) {
            return ReadOnlyTextAccessible::textAtOffset(offset, type, start, end);
        }
        return Told(LineAt(*browser()->document(), offset), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        if (type != QAccessible::LineBoundary) {
            return ReadOnlyTextAccessible::textBeforeOffset(offset, type, start, end);
        }
        // previous is just an offset inside the line before, often its last one, so LineAt is
        // asked again for that line's bounds.
        const int previous = LineAt(*browser()->document(), offset).previous;
        if (previous < 0) {
            *start = *end = -1;
            return {};
        }
        return Told(LineAt(*browser()->document(), previous), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        if (type != QAccessible::LineBoundary) {
            return ReadOnlyTextAccessible::textAfterOffset(offset, type, start, end);
        }
        const int next = LineAt(*browser()->document(), offset).next;
        // As in textBeforeOffset, both ends at -1 with no text mean that no line follows.
        if (next < 0) {
            *start = *end = -1;
            return {};
        }
        return Told(LineAt(*browser()->document(), next), start, end);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = browser()->textCursor();
        // QTextCursor ignores a position out of range and stays where it was, so the value is
        // brought into range first.
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        browser()->setTextCursor(cursor);
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = browser()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        } else {
            *start = *end = 0;
        }
    }
    // A text cursor holds a single range, so adding a selection replaces the one there is.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor = browser()->textCursor();
        // This first move drops any old selection and sets the anchor; the second moves the caret
        // alone, so end may lie before start, and selection() still reports the two in ascending
        // order.
        cursor.setPosition(std::clamp(start, 0, characterCount()));
        cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect r = browser()->cursorRect(cursor);
        // cursorRect answers in the viewport's coordinates, so the viewport does the mapping, not
        // the browser with its frame around it.
        const QPoint global = browser()->viewport()->mapToGlobal(r.topLeft());
        // The rectangle is that of a caret before the character, so its width is kept at 1 or more
        // for the result not to be empty.
        return {global, QSize(std::max(r.width(), 1), r.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = browser()->viewport()->mapFromGlobal(point);
        return browser()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int start, int) override {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(std::clamp(start, 0, characterCount()));
        // ensureCursorVisible scrolls to the browser's own cursor, so the caret moves to start as
        // well and a selection ends here.
        browser()->setTextCursor(cursor);
        browser()->ensureCursorVisible();
    }
    // A link is told as one: Qt's bridge offers no hypertext interface, so the run of a link
    // carries the attribute "link" with its target, and the underline it is shown with.
    QString attributes(int offset, int* start, int* end) const override {
        // Until a link is found the range is a single character, 4 to 5 for offset 4; at the end
        // of the text both ends are count.
        const int count = characterCount();
        *start = std::clamp(offset, 0, count);
        *end = std::min(*start + 1, count);
        const QTextBlock block = browser()->document()->findBlock(*start);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = fragment.position();
            if (*start < from || *start >= from + fragment.length()) {
                continue;
            }
            const QTextCharFormat format = fragment.charFormat();
            // An anchor without a target is a named place in the page, not a link, and keeps the
            // one-character range.
            if (!format.isAnchor() || format.anchorHref().isEmpty()) {
                return {};
            }
            *start = from;
            *end = from + fragment.length();
            // A fragment is a run of one format, so a link with one bold word inside is told as
            // several runs, each with the same target.
            return QStringLiteral("link:%1;underline:single;").arg(format.anchorHref());
        }
        return {};
    }
};

// Qt asks with the name of the object's class and then those of its base classes; nullptr leaves
// the object to other factories.
QAccessibleInterface* DocumentFactory(const QString& className, QObject* object) {
    // HelpBrowser adds no meta-object of its own.
    if (className == QLatin1String(QTextBrowser::staticMetaObject.className())) {
        // A plain QTextBrowser comes with the same class name, and the cast tells the two apart.
        if (auto* browser = dynamic_cast<HelpBrowser*>(object)) {
            return new DocumentAccessible(browser);
        }
    }
    return nullptr;
}

} // namespace

// To be called before Qt first asks for a browser's interface, as Qt keeps the one it was given
// for an object.
void InstallDocumentAccessible() {
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(DocumentFactory); });
}

} // namespace qubrixel
