// SPDX-License-Identifier: MIT
// One write of a section, key and value into any file: a write the profile accepts reads back
// as the value a line keeps (trimmed, cut at 255 characters, trimmed again), and a write it
// refuses leaves the file byte for byte as it was.
#include "platform/ProfileStore.h"
#include "qt/IniProfile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One scratch directory per process: the process id in its name keeps parallel runs from writing
// to each other's file. The destructor removes it at normal exit, but std::abort runs no
// destructors, so the directory of a failing run stays behind.
struct Place {
    Place() {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        dir = base / ("qubrixel-fuzz-writer-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        ini = (dir / "qubrixel.INI").string();
    }
    ~Place() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::string ini;
};

// Binary mode keeps the comparison byte for byte. A file that cannot be opened reads as empty.
std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void Fail(const char* what, const std::string& section, const std::string& key,
                       const std::string& value, const std::string& got) {
    std::fprintf(stderr, "%s\nsection [%s] key [%s] value [%s] read [%s]\n", what, section.c_str(),
                 key.c_str(), value.c_str(), got.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Place place;
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    // The limit of 400 lies above the 255 characters a line keeps, so inputs can reach the cut.
    const std::string value = input.ConsumeRandomLengthString(400);
    const std::string content = input.ConsumeRemainingBytesAsString();
    {
        std::ofstream out(place.ini, std::ios::binary | std::ios::trunc);
        out << content;
    }
    qubrixel::IniProfile profile;
    if (!profile.WriteString(place.ini, section, key, value)) {
        if (Bytes(place.ini) != content) {
            Fail("a refused write changed the file", section, key, value, "");
        }
        return 0;
    }
    // The second trim matters when the cut lands on a blank: 254 letters, a blank and more text
    // are cut to 255 characters, and the trim then leaves 254.
    const std::string expected(
        qubrixel::TrimProfileBlanks(qubrixel::TrimProfileBlanks(value).substr(0, 255)));
    // The default tells a key that is not found from one stored with an empty value.
    const std::string got = profile.ReadString(place.ini, section, key, "<missing>");
    if (got != expected) {
        Fail("an accepted write does not read back", section, key, value, got);
    }
    return 0;
}
