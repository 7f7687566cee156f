// SPDX-License-Identifier: MIT
// qubrixel-check-book [--board B] BOOK: walks every reply of the second player from the
// position (the empty board by default), the opener's moves from the run-time rule with the
// book; a line that does not end in the opener's win is a hole (status 1).

#include "BookTool.h"
#include "solver/BookBuilder.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Usage(const std::string& problem) {
    std::cerr << "qubrixel-check-book: " << problem << "\n"
              << "usage: qubrixel-check-book [--board B] BOOK\n"
              << "  B: 64 characters, cell 1 first: '.' empty, '1' the opener, '2' the other\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string board(64, '.');
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--board" && i + 1 < argc) {
            board = argv[++i];
        } else if (path.empty() && !arg.empty() && arg[0] != '-') {
            path = arg;
        } else {
            return Usage("unexpected argument \"" + std::string(arg) + "\"");
        }
    }
    if (path.empty()) {
        return Usage("the book file is missing");
    }
    std::string error;
    const auto start = qubrixel::booktool::ParseStart(board, error);
    if (!start) {
        return Usage(error);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Usage("cannot read \"" + path + "\"");
    }
    // One byte past the largest book, so an oversized file is refused, not cut.
    std::vector<std::uint8_t> bytes(qubrixel::solver::PerfectBook::MaxBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const auto parsed = qubrixel::solver::ParseBook(bytes);
    if (!parsed.book) {
        return Usage("\"" + path + "\": " + parsed.error);
    }
    const auto check = qubrixel::solver::CheckBook(*parsed.book, start->opener, start->other);
    if (!check.ok) {
        std::cout << "hole: " << check.hole << "\n";
        return 1;
    }
    std::cout << "no hole: " << check.positions << " positions of the opener, "
              << parsed.book->Entries().size() << " book entries, node cap "
              << parsed.book->LeafNodeCap() << "\n";
    return 0;
}
