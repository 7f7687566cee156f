// SPDX-License-Identifier: MIT
#include "qt/QtTextPrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace qubrixel {
namespace {

// The controls' pixel heights are meant for a 96-dpi screen.
constexpr double ScreenDotsPerInch = 96.0;

QFont PrinterFont(const PrintFont& font) {
    QFont printed(QString::fromStdString(font.family));
    // Pixels at 96 to the inch become points at 72 to the inch: a height of 16 gives 12 points,
    // which keeps its physical size at any printer resolution. Zero or less leaves the font's
    // default size.
    if (font.pixelHeight > 0) {
        printed.setPointSizeF(font.pixelHeight * 72.0 / ScreenDotsPerInch);
    }
    return printed;
}

// Draws the lines from the top of the first page down, starting a page when one is full.
bool DrawLines(QPrinter& printer, QPainter& painter, const std::vector<std::string>& lines,
               const QFont& font) {
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Measured for the printer rather than the screen, so spacing and ascent are in the same units
    // as the page's width and height.
    const QFontMetricsF metrics(font, &printer);
    const double lineHeight = metrics.lineSpacing();
    const double pageWidth = printer.width();
    const double pageHeight = printer.height();
    double top = 0.0;
    // The top of the next printed line, on a new page when this one is full.
    auto nextLine = [&]() -> bool {
        // A page with nothing on it takes a line even when the line is taller than the page;
        // otherwise an empty page would come out first. With a page of 1000 and a spacing of 300,
        // lines start at 0, 300 and 600, and the next one, which would end at 1200, opens a new
        // page.
        if (top > 0.0 && top + lineHeight > pageHeight) {
            if (!printer.newPage()) {
                return false;
            }
            top = 0.0;
        }
        return true;
    };
    for (const std::string& line : lines) {
        const QString text = QString::fromStdString(line);
        // Split only what does not fit across the page.
        QTextLayout layout(text, font, &printer);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            // The width decides where this piece ends, and so where the next createLine begins.
            piece.setLineWidth(pageWidth);
        }
        layout.endLayout();
        // An empty line still takes its place on the page.
        const int pieces = std::max(1, layout.lineCount());
        for (int i = 0; i < pieces; ++i) {
            if (!nextLine()) {
                return false;
            }
            if (i < layout.lineCount()) {
                const QTextLine piece = layout.lineAt(i);
                // drawText takes the baseline, so the ascent is added to the line's top.
                painter.drawText(QPointF(0.0, top + metrics.ascent()),
                                 text.mid(piece.textStart(), piece.textLength()));
            }
            top += lineHeight;
        }
    }
    return true;
}

} // namespace

QtTextPrinter::QtTextPrinter() : QtTextPrinter([] { return QPrinterInfo::defaultPrinter(); }) {}

QtTextPrinter::QtTextPrinter(DefaultPrinterLookup lookup) : lookup_(std::move(lookup)) {}

QtTextPrinter QtTextPrinter::ToPdfFile(std::string path) {
    // PrintLines tests the PDF path before it uses the lookup, so this one is not called while the
    // path is non-empty.
    QtTextPrinter printer([] { return QPrinterInfo(); });
    printer.pdfPath_ = std::move(path);
    return printer;
}

PrintResult QtTextPrinter::PrintLines(const std::vector<std::string>& lines,
                                      const PrintFont& font) {
    std::unique_ptr<QPrinter> printer;
    if (!pdfPath_.empty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdfPath_));
    } else {
        // An empty lookup counts as no printer; calling it would throw.
        const QPrinterInfo info = lookup_ ? lookup_() : QPrinterInfo();
        if (info.isNull()) {
            return PrintResult::NoDefaultPrinter;
        }
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer->setDocName(QStringLiteral("Qubrixel"));
    printer->setPageMargins(QMarginsF(15.0, 15.0, 15.0, 15.0), QPageLayout::Millimeter);

    // Declared after the printer, so that it is destroyed first on an early return.
    QPainter painter;
    if (!painter.begin(printer.get())) {
        return PrintResult::Failed;
    }
    const bool drawn = DrawLines(*printer, painter, lines, PrinterFont(font));
    // Ended even when drawing failed; success needs both.
    const bool ended = painter.end();
    return drawn && ended ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace qubrixel
