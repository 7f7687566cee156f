// SPDX-License-Identifier: MIT
#pragma once

#include "platform/TextPrinter.h"

#include <QPrinterInfo>

#include <functional>
#include <string>

namespace qubrixel {

// Text output over QPrinter. By default every job goes to the system's default printer;
// ToPdfFile sends each job to a PDF file instead (the same layout, nothing to a printer).
// A line wider than the page goes on over as many printed lines as it needs rather than
// being cut off at the margin; any other line is exactly one printed line.
class QtTextPrinter : public TextPrinter {
public:
    // How the default printer is found; a null QPrinterInfo means there is none.
    using DefaultPrinterLookup = std::function<QPrinterInfo()>;

    QtTextPrinter();
    explicit QtTextPrinter(DefaultPrinterLookup lookup);
    static QtTextPrinter ToPdfFile(std::string path);

    PrintResult PrintLines(const std::vector<std::string>& lines, const PrintFont& font) override;

private:
    DefaultPrinterLookup lookup_;
    std::string pdfPath_;
};

} // namespace qubrixel
