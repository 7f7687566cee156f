// SPDX-License-Identifier: MIT
// Any bytes as the perfect opener's book: a refusal gives a reason; an accepted book holds
// cells 1..64 under strictly ascending keys and writes itself back as the same bytes.
#include "solver/PerfectBook.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = qubrixel::solver::ParseBook(std::span(data, size));
    if (!parsed.book) {
        if (parsed.error.empty()) {
            std::abort();
        }
        return 0;
    }
    const auto& entries = parsed.book->Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].cell < 1 || entries[i].cell > 64 ||
            (i > 0 && entries[i - 1].key >= entries[i].key) ||
            parsed.book->Find(entries[i].key) != entries[i].cell) {
            std::abort();
        }
    }
    const auto bytes = parsed.book->Serialize();
    if (bytes.size() != size || !std::equal(bytes.begin(), bytes.end(), data)) {
        std::abort();
    }
    return 0;
}
