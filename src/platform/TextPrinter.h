// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace qubrixel {

// The font text is printed in, as a window control holds it: family and pixel height on a
// 96-dpi screen. Printers keep its size in points, so the print looks like the screen.
struct PrintFont {
    std::string family;
    int pixelHeight = 0;
};

enum class PrintResult {
    Printed,
    NoDefaultPrinter, // nothing was started
    Failed,           // the job could not be started or written
};

// The default printer as a text output: one job per call, one printed line per line.
class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Lines are UTF-8, printed first to last, a new page when one is full. No lines still
    // makes a job, with nothing on it.
    virtual PrintResult PrintLines(const std::vector<std::string>& lines,
                                   const PrintFont& font) = 0;
};

} // namespace qubrixel
