// SPDX-License-Identifier: MIT
#include "qt/DocumentLines.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace qubrixel {
namespace {

// The page is short; a bound on the lines passed over keeps a malformed one from looping.
constexpr int MaxLinesPassedOver = 10000;

// Works out which line a reader should hear at a document offset and where its neighbours lie.
// LineAt starts from RawLineAt, which sends an offset in a table without inner tables to TableLine
// and any other to ShownLine; ReadFrom then moves the line's next and previous offsets past lines
// that are not read. Both builders get their words from Spoken, TableLine by way of RowText and
// Caption. Nothing is kept between calls, and -1 in next or previous ends a walk.
int LastOffset(const QTextDocument& document) {
    // The highest position a cursor can take: the count includes the closing paragraph end, so a
    // count of 10 gives 9 and an empty document 0.
    return std::max(document.characterCount() - 1, 0);
}

// The text of [start, end) as said: the frame and cell markers left out, paragraph ends as
// line breaks.
QString Spoken(const QTextDocument& document, int start, int end) {
    QString said;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) {
                continue;
            }
            // A fragment may reach over either bound: one at 10 to 20, asked for 15 to 30, gives
            // from 15 and to 20, so mid takes 5 characters from its index 5.
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to) {
                continue;
            }
            for (const QChar c : fragment.text().mid(from - fragment.position(), to - from)) {
                if (c == QChar(0xfdd0) || c == QChar(0xfdd1) ||
                    c == QChar::ObjectReplacementCharacter) {
                    continue;
                }
                said += c == QChar::LineSeparator ? QChar('\n') : c == QChar::Nbsp ? QChar(' ') : c;
            }
        }
        // The paragraph end is the block's last position and belongs to no fragment, so it is
        // added by hand, and only when the range reaches over it.
        const int separator = block.position() + block.length() - 1;
        if (separator >= start && separator < end) {
            said += QChar('\n');
        }
    }
    return said;
}

// Paragraphs within a cell come out as one run, since simplified turns the breaks between them
// into single spaces.
QString CellText(const QTextDocument& document, const QTextTableCell& cell) {
    return Spoken(document, cell.firstPosition(), cell.lastPosition()).simplified();
}

// The innermost table around offset, or nullptr outside any. The const_cast only satisfies
// QTextCursor's constructor: the cursor is moved and nothing is edited.
QTextTable* TableAt(const QTextDocument& document, int offset) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(std::clamp(offset, 0, LastOffset(document)));
    return cursor.currentTable();
}

std::vector<QTextTable*> ChildTables(const QTextFrame* frame) {
    std::vector<QTextTable*> tables;
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            tables.push_back(table);
        }
    }
    return tables;
}

// Inner tables are known to the outer table, not to its cells, so a cell's own are found by
// comparing positions.
bool HoldsTable(const QTextTable* outer, const QTextTableCell& cell) {
    const std::vector<QTextTable*> tables = ChildTables(outer);
    return std::any_of(tables.begin(), tables.end(), [&](const QTextTable* t) {
        return t->firstPosition() >= cell.firstPosition() &&
               t->lastPosition() <= cell.lastPosition();
    });
}

// A caption of the table in outer's cell (row, column): the text of a cell without a table in
// the same row, else in the same column.
QString Caption(const QTextDocument& document, const QTextTable* outer, int row, int column) {
    for (int c = 0; c < outer->columns(); ++c) {
        const QTextTableCell cell = outer->cellAt(row, c);
        // cellAt gives the same spanning cell for each column it covers; comparing its column with
        // c takes it once. Cells with tables are passed over, as their text is rows and not a
        // caption.
        if (c != column && cell.column() == c && !HoldsTable(outer, cell)) {
            if (const QString text = CellText(document, cell); !text.isEmpty()) {
                return text;
            }
        }
    }
    // Reached when the row offers no words: with captions in row 0 and tables in row 1, the table
    // in column 1 takes its caption from cell (0, 1).
    for (int r = 0; r < outer->rows(); ++r) {
        const QTextTableCell cell = outer->cellAt(r, column);
        if (r != row && cell.row() == r && !HoldsTable(outer, cell)) {
            if (const QString text = CellText(document, cell); !text.isEmpty()) {
                return text;
            }
        }
    }
    return {};
}

// One row of a table, each cell after its column's header.
QString RowText(const QTextDocument& document, const QTextTable* table, int row) {
    const int headers = table->format().headerRowCount();
    QStringList parts;
    for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        if (cell.column() != column || cell.row() != row) {
            continue; // the rest of a spanning cell
        }
        const QString text = CellText(document, cell);
        // An empty cell is dropped together with its header, so no header is heard without a
        // value.
        if (text.isEmpty()) {
            continue;
        }
        QString header;
        // Header rows are read bare. Of several, the last one names the columns: with two, row 1
        // does, and rows from 2 on carry its words.
        if (row >= headers && headers > 0) {
            header = CellText(document, table->cellAt(headers - 1, column));
        }
        parts << (header.isEmpty() ? text : header + QStringLiteral(": ") + text);
    }
    return parts.join(QStringLiteral(", "));
}

// An offset read as nothing: a line without words, or a place of a figure outside its tables
// (its captions, read with its rows).
bool Unread(const QTextDocument& document, const DocumentLine& line, int offset) {
    if (line.text.trimmed().isEmpty()) {
        return true;
    }
    const QTextTable* table = TableAt(document, offset);
    return table != nullptr && !ChildTables(table).empty();
}

// Start and end stay within the table that offset lies in, while next and previous step through
// the figure's first table, so a walk hears each joined row once. With tables A and B side by
// side, an offset in row 1 of B gives the words of both rows 1, and next points into row 2 of A.
DocumentLine TableLine(const QTextDocument& document, QTextTable* table, int offset) {
    const int row = table->cellAt(offset).row();
    // A figure: tables side by side in one row of an outer table, as many rows each.
    std::vector<QTextTable*> across{table};
    std::vector<QString> captions;
    QTextFrame* unit = table;
    auto* outer = qobject_cast<QTextTable*>(table->parentFrame());
    if (outer != nullptr) {
        const QTextTableCell holder = outer->cellAt(table->firstPosition());
        std::vector<QTextTable*> side;
        for (QTextTable* t : ChildTables(outer)) {
            if (outer->cellAt(t->firstPosition()).row() == holder.row() &&
                t->rows() == table->rows()) {
                side.push_back(t);
            }
        }
        // A table alone in its row stays its own unit, yet still takes a caption from the outer
        // table below.
        if (side.size() > 1) {
            across = side;
            unit = outer;
        }
        for (QTextTable* t : across) {
            const QTextTableCell cell = outer->cellAt(t->firstPosition());
            captions.push_back(Caption(document, outer, cell.row(), cell.column()));
        }
    } else {
        // One empty caption keeps captions as long as across, as the loop below uses one index for
        // both.
        captions.emplace_back();
    }
    QStringList parts;
    for (std::size_t i = 0; i < across.size(); ++i) {
        const QString text = RowText(document, across[i], row);
        if (!text.isEmpty()) {
            parts << (captions[i].isEmpty() ? text : captions[i] + QStringLiteral(": ") + text);
        }
    }
    DocumentLine line;
    line.start = table->cellAt(row, 0).firstPosition();
    line.end = table->cellAt(row, table->columns() - 1).lastPosition() + 1;
    line.text = parts.join(QStringLiteral("; "));
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    if (row + 1 < table->rows()) {
        line.next = across.front()->cellAt(row + 1, 0).firstPosition();
    } else {
        // Past the last row the walk leaves the whole unit, for a figure the outer table with its
        // captions; at the document's end there is no next block and the answer is -1.
        cursor.setPosition(unit->lastPosition());
        line.next = cursor.movePosition(QTextCursor::NextBlock) ? cursor.position() : -1;
    }
    if (row > 0) {
        line.previous = across.front()->cellAt(row - 1, 0).firstPosition();
    } else {
        cursor.setPosition(unit->firstPosition());
        line.previous = cursor.movePosition(QTextCursor::PreviousBlock) ? cursor.position() : -1;
    }
    return line;
}

// Lines as the page shows them, so a reader moving down a wrapped paragraph reads each shown
// line once; the last line of a paragraph takes its line break.
DocumentLine ShownLine(const QTextDocument& document, int offset) {
    DocumentLine line;
    const int count = LastOffset(document);
    const QTextBlock block = document.findBlock(std::clamp(offset, 0, std::max(count - 1, 0)));
    if (!block.isValid()) {
        return line;
    }
    // The whole paragraph stands for the line when there is no layout or it has no line at this
    // position.
    line.start = block.position();
    line.end = block.position() + block.length();
    const QTextLayout* layout = block.layout();
    const QTextLine shown =
        layout != nullptr ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
    if (shown.isValid()) {
        line.start = block.position() + shown.textStart();
        // A paragraph of 50 characters at 100, wrapped after 30, gives 100 to 130 and then 130 to
        // 151, the last line keeping the paragraph end.
        if (shown.lineNumber() < layout->lineCount() - 1) {
            line.end = line.start + shown.textLength();
        }
    }
    line.end = std::min(line.end, count);
    line.text = Spoken(document, line.start, line.end);
    // end is one past this line and so already the next one's first offset, while start - 1 is the
    // last offset of the line before.
    line.next = line.end < count ? line.end : -1;
    line.previous = line.start > 0 ? line.start - 1 : -1;
    return line;
}

DocumentLine RawLineAt(const QTextDocument& document, int offset) {
    // Places of an outer table that lie outside its inner tables go to ShownLine, and Unread then
    // has ReadFrom pass over them.
    if (QTextTable* table = TableAt(document, offset);
        table != nullptr && ChildTables(table).empty()) {
        return TableLine(document, table, offset);
    }
    return ShownLine(document, offset);
}

// The first offset from offset on (or back) that is read.
int ReadFrom(const QTextDocument& document, int offset, bool forward) {
    for (int passed = 0; offset >= 0 && passed < MaxLinesPassedOver; ++passed) {
        const DocumentLine line = RawLineAt(document, offset);
        if (line.start < 0) {
            return -1;
        }
        if (!Unread(document, line, offset)) {
            // The offset lies within the line found but not always at its start: going back, it
            // may be the line's last.
            return offset;
        }
        offset = forward ? line.next : line.previous;
    }
    return -1;
}

} // namespace

// The line at offset is returned even when it is blank, so a caret there still gets an answer;
// only its neighbours are moved on. From a paragraph followed by three blank lines, next leads
// straight to the words after them, or is -1 when none follow.
DocumentLine LineAt(const QTextDocument& document, int offset) {
    DocumentLine line = RawLineAt(document, offset);
    if (line.start < 0) {
        return line;
    }
    if (line.next >= 0) {
        line.next = ReadFrom(document, line.next, true);
    }
    if (line.previous >= 0) {
        line.previous = ReadFrom(document, line.previous, false);
    }
    return line;
}

} // namespace qubrixel
