// SPDX-License-Identifier: MIT
#include "qt/IniProfile.h"

#include "qt/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {

namespace {

constexpr std::size_t MaxReadLength = 255;

// A line of the file without its line end; both views point into the file's content or
// into text a write keeps alive.
struct Line {
    std::string_view text;
    std::string_view eol; // "\n", "\r\n", "\r", or empty for a last line without one
};

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    lines.reserve(content.size() / 32 + 1);
    const char* const begin = content.data();
    const char* const end = begin + content.size();
    const char* start = begin;
    while (start < end) {
        const char* stop = start;
        while (stop < end && *stop != '\n' && *stop != '\r') {
            ++stop;
        }
        const std::string_view text(start, static_cast<std::size_t>(stop - start));
        if (stop == end) {
            lines.push_back({text, {}});
            break;
        }
        const std::size_t eolSize = *stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1;
        lines.push_back({text, std::string_view(stop, eolSize)});
        start = stop + eolSize;
    }
    return lines;
}

std::string JoinLines(const std::vector<Line>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) {
        size += line.text.size() + line.eol.size();
    }
    std::string content;
    content.reserve(size);
    for (const auto& line : lines) {
        content += line.text;
        content += line.eol;
    }
    return content;
}

// The name of a section line, or nothing for any other line.
std::optional<std::string_view> SectionOf(const Line& line) {
    const std::string_view text = TrimProfileBlanks(line.text);
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    const std::string_view inner = text.substr(1);
    return TrimProfileBlanks(inner.substr(0, inner.find(']')));
}

bool StartsKeyLine(char c) {
    return c != '[' && c != ';' && c != '#';
}

// The key of a key line, or nothing for a section, comment, blank or unknown line.
std::optional<std::string_view> KeyOf(const Line& line) {
    const std::string_view text = TrimProfileBlanks(line.text);
    if (text.empty() || !StartsKeyLine(text.front())) {
        return std::nullopt;
    }
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view key = TrimProfileBlanks(text.substr(0, eq));
    if (key.empty()) {
        return std::nullopt;
    }
    return key;
}

// The value of a key line as a read returns it: cut, and trimmed on both sides of the cut.
std::string ValueOf(const Line& line) {
    const std::string_view text = TrimProfileBlanks(line.text);
    const std::string_view value = TrimProfileBlanks(text.substr(text.find('=') + 1));
    return std::string(TrimProfileBlanks(value.substr(0, MaxReadLength)));
}

// Where a section lies: its header line and the line after its last line.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

// The first section of that name; later ones of the same name are never looked at.
std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto section = SectionOf(lines[i]);
        if (section && EqualNoCase(*section, name)) {
            std::size_t end = i + 1;
            while (end < lines.size() && !SectionOf(lines[end])) {
                ++end;
            }
            return SectionSpan{i, end};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<Line>& lines, const SectionSpan& span,
                                   std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto found = KeyOf(lines[i]);
        if (found && EqualNoCase(*found, key)) {
            return i;
        }
    }
    return std::nullopt;
}

// The start of a file: all of it when it holds at most limit bytes (whole), else its first
// limit bytes. Nothing for a file that cannot be read or is no ordinary file.
struct FileStart {
    std::string bytes;
    bool whole = true;
};

std::optional<FileStart> ReadFileStart(const std::filesystem::path& path, std::size_t limit) {
    // Non-blocking, so a FIFO in the file's place cannot hang the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<FileStart> start;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        start.emplace();
        std::string& bytes = start->bytes;
        // The size is a hint: the file may still grow or shrink while it is read. One byte
        // more than the limit tells a file over it.
        bytes.resize(std::min(static_cast<std::size_t>(info.st_size), limit) + 1);
        std::size_t done = 0;
        while (done <= limit) {
            if (done == bytes.size()) {
                bytes.resize(std::min(bytes.size() * 2, limit + 1));
            }
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                start.reset();
                break;
            }
            if (n == 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        if (start) {
            start->whole = done <= limit;
            bytes.resize(std::min(done, limit));
        }
    }
    ::close(fd);
    return start;
}

// The size of text up to and including its last line end. memrchr, since a huge file cut
// at the bound may end in megabytes without one.
std::size_t WholeLinesSize(std::string_view text) {
    const auto* lf = static_cast<const char*>(::memrchr(text.data(), '\n', text.size()));
    const auto* cr = static_cast<const char*>(::memrchr(text.data(), '\r', text.size()));
    const char* last = lf == nullptr ? cr : cr == nullptr ? lf : std::max(lf, cr);
    return last == nullptr ? 0 : static_cast<std::size_t>(last - text.data()) + 1;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool HasEdgeBlanks(std::string_view text) {
    return TrimProfileBlanks(text).size() != text.size();
}

// A section line reads back as this very name.
bool HoldableSection(std::string_view section) {
    return !HasLineBreak(section) && section.find(']') == std::string_view::npos &&
           !HasEdgeBlanks(section);
}

// A key line reads back as this very key.
bool HoldableKey(std::string_view key) {
    return !key.empty() && !HasLineBreak(key) && key.find('=') == std::string_view::npos &&
           !HasEdgeBlanks(key) && StartsKeyLine(key.front());
}

std::string CutRead(std::string_view text) {
    return std::string(text.substr(0, MaxReadLength));
}

// The entries put into the lines of a file; the texts of new lines live in store.
void ApplyEntries(std::vector<Line>& lines, std::deque<std::string>& store,
                  const std::string& section, const std::vector<ProfileEntry>& entries) {
    const std::string_view eol =
        !lines.empty() && !lines.front().eol.empty() ? lines.front().eol : "\n";
    auto span = FindSection(lines, section);
    if (!span) {
        if (!lines.empty()) {
            if (lines.back().eol.empty()) {
                lines.back().eol = eol;
            }
            if (!TrimProfileBlanks(lines.back().text).empty()) {
                lines.push_back({{}, eol});
            }
        }
        lines.push_back({store.emplace_back("[" + section + "]"), eol});
        span = SectionSpan{lines.size() - 1, lines.size()};
    }
    for (const auto& [key, value] : entries) {
        if (const auto at = FindKey(lines, *span, key)) {
            lines[*at].text = store.emplace_back(std::string(*KeyOf(lines[*at])) + "=" + value);
            continue;
        }
        // After the section's last key, so comments and blank lines before the next
        // section stay with it.
        std::size_t insertAt = span->header + 1;
        for (std::size_t i = span->end; i > span->header + 1; --i) {
            if (KeyOf(lines[i - 1])) {
                insertAt = i;
                break;
            }
        }
        if (lines[insertAt - 1].eol.empty()) {
            lines[insertAt - 1].eol = eol;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                     Line{store.emplace_back(key + "=" + value), eol});
        ++span->end;
    }
}

} // namespace

IniProfile::IniProfile(ByteWriter writer) : writer_(std::move(writer)) {
    if (!writer_) {
        writer_ = &IniProfile::WriteAll;
    }
}

bool IniProfile::WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string IniProfile::ReadString(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& fallback) {
    auto values = ReadStrings(file, section, {key});
    return values.front() ? std::move(*values.front()) : CutRead(fallback);
}

std::vector<std::optional<std::string>>
IniProfile::ReadStrings(const std::string& file, const std::string& section,
                        const std::vector<std::string>& keys) {
    std::vector<std::optional<std::string>> values(keys.size());
    const auto start = file.empty() ? std::nullopt : ReadFileStart(file, MaxFileBytes);
    if (!start) {
        return values;
    }
    std::string_view content = start->bytes;
    if (!start->whole) {
        // A line cut by the bound would read as a shorter value: only whole lines count.
        content = content.substr(0, WholeLinesSize(content));
    }
    const auto lines = SplitLines(content);
    const auto span = FindSection(lines, section);
    if (!span) {
        return values;
    }
    // One pass over the section; the first line of a key is the one that counts.
    std::size_t missing = keys.size();
    for (std::size_t i = span->header + 1; i < span->end && missing > 0; ++i) {
        const auto key = KeyOf(lines[i]);
        if (!key) {
            continue;
        }
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (!values[k] && EqualNoCase(*key, keys[k])) {
                values[k] = ValueOf(lines[i]);
                --missing;
            }
        }
    }
    return values;
}

bool IniProfile::WriteString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& value) {
    return WriteStrings(file, section, {{key, value}});
}

bool IniProfile::WriteStrings(const std::string& file, const std::string& section,
                              const std::vector<ProfileEntry>& entries) {
    if (file.empty() || !HoldableSection(section)) {
        return false;
    }
    for (const auto& [key, value] : entries) {
        if (!HoldableKey(key) || HasLineBreak(value)) {
            return false;
        }
    }
    std::string error;
    const auto target = FinalTarget(file, error);
    if (!target) {
        return false;
    }

    struct stat info {};
    std::string content;
    if (::stat(target->c_str(), &info) == 0) {
        // The owner's write bit decides, so a read-only file stays so even for root.
        if (!S_ISREG(info.st_mode) || (info.st_mode & S_IWUSR) == 0) {
            return false;
        }
        auto old = ReadFileStart(*target, MaxFileBytes);
        // Rewriting only the part that was read would cut the file.
        if (!old || !old->whole) {
            return false;
        }
        content = std::move(old->bytes);
    } else if (errno != ENOENT) {
        return false;
    }

    auto lines = SplitLines(content);
    std::deque<std::string> store;
    ApplyEntries(lines, store, section, entries);
    const std::string bytes = JoinLines(lines);

    const auto replacement = ReplacementFile::Create(*target, std::nullopt, error);
    if (!replacement || !writer_(replacement->Descriptor(), bytes)) {
        return false;
    }
    return replacement->Commit(error);
}

bool IniProfile::FileExists(const std::string& file) {
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

} // namespace qubrixel
