// SPDX-License-Identifier: MIT
#include "qt/ArgvCommandLine.h"

namespace qubrixel {

// Starts at 1 to leave out the program name; with no further arguments the text is empty.
std::string ArgvCommandLine::Join(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            line += ' ';
        }
        line += argv[i];
    }
    return line;
}

} // namespace qubrixel
