// SPDX-License-Identifier: MIT
// qubrixel-build-book [--board B] [--node-cap N] OUTPUT: proves the position (the empty board
// by default) from an empty table and writes the opener's book, through a temporary file.

#include "BookTool.h"
#include "solver/BookBuilder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Arguments and the board are checked before the search, and the output is replaced only once a
// book exists and fits PerfectBook::MaxBytes, so a failed build leaves an earlier book as it was.
// Bad input ends with status 2 through Usage; a failed build, an oversized book or a failed write
// ends with 1. Progress and errors go to stderr, which leaves stdout to the closing summary.
int Usage(const std::string& problem) {
    std::cerr << "qubrixel-build-book: " << problem << "\n"
              << "usage: qubrixel-build-book [--board B] [--node-cap N] [--quiet] OUTPUT\n"
              << "  B: 64 characters, cell 1 first: '.' empty, '1' the opener, '2' the other\n";
    return 2;
}

bool WriteAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                     std::string& error) {
    // The suffix is appended to the whole name, so "book.bin" goes through "book.bin.tmp" in the
    // same directory and the rename need not cross file systems.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so the test below also catches a disk that fills up
        // late, as well as a failed open or write.
        out.close();
        if (!out) {
            // A separate error code keeps a failed removal from throwing; the write error is what
            // gets reported.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            error = "cannot write \"" + temporary.string() + "\"";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        error = "cannot replace \"" + path.string() + "\"";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string board(64, '.');
    std::uint32_t cap = 5000;
    std::string output;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // As the last argument, "--board" has no value, fails this test and ends up refused as
        // unexpected because of its leading dash.
        if (arg == "--board" && i + 1 < argc) {
            board = argv[++i];
        } else if (arg == "--node-cap" && i + 1 < argc) {
            const std::string text = argv[++i];
            // The order matters: std::stoul runs only on one to seven digits, so it can't throw,
            // and the value fits 32 bits. "-1" fails the digit test, "0" the last one, and
            // "00000012" the length test despite its small value.
            if (text.empty() || text.size() > 7 ||
                text.find_first_not_of("0123456789") != std::string::npos ||
                std::stoul(text) == 0) {
                return Usage("the node cap must be a number from 1 to 9999999");
            }
            cap = static_cast<std::uint32_t>(std::stoul(text));
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (output.empty() && !arg.empty() && arg[0] != '-') {
            output = arg;
        } else {
            return Usage("unexpected argument \"" + std::string(arg) + "\"");
        }
    }
    if (output.empty()) {
        return Usage("the output file is missing");
    }
    std::string error;
    const auto start = qubrixel::booktool::ParseStart(board, error);
    if (!start) {
        return Usage(error);
    }
    const auto begun = std::chrono::steady_clock::now();
    const auto build = qubrixel::solver::BuildBook(
        start->opener, start->other, cap, [&](const qubrixel::solver::ProofStats& s) {
            // Silences progress only; errors and the final summary still appear.
            if (!quiet) {
                std::cerr << s.expansions << " expansions, " << s.evaluations << " evaluated, "
                          << s.tableEntries << " entries\n";
            }
        });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    if (!build.book) {
        std::cerr << "qubrixel-build-book: " << build.error << "\n";
        return 1;
    }
    const auto bytes = build.book->Serialize();
    if (bytes.size() > qubrixel::solver::PerfectBook::MaxBytes) {
        std::cerr << "qubrixel-build-book: the book would take " << bytes.size()
                  << " bytes, over 64 KB\n";
        return 1;
    }
    if (!WriteAtomically(output, bytes, error)) {
        std::cerr << "qubrixel-build-book: " << error << "\n";
        return 1;
    }
    std::cout << "proved in " << seconds << " s: " << build.stats.expansions << " expansions, "
              << build.stats.evaluations << " positions evaluated, " << build.stats.tableEntries
              << " table entries; " << build.stats.strategyPositions << " strategy positions, "
              << build.book->Entries().size() << " book entries, " << bytes.size() << " bytes\n";
    return 0;
}
