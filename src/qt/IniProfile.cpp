// SPDX-License-Identifier: MIT
#include "qt/IniProfile.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {

namespace {

constexpr std::size_t MaxReadLength = 255;

struct Line {
    std::string text; // without its line end
    std::string eol;  // "\n", "\r\n", or "" for a last line without one
};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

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

std::vector<Line> SplitLines(const std::string& content) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::size_t nl = content.find('\n', pos);
        if (nl == std::string::npos) {
            lines.push_back({content.substr(pos), ""});
            break;
        }
        const bool crlf = nl > pos && content[nl - 1] == '\r';
        const std::size_t end = crlf ? nl - 1 : nl;
        lines.push_back({content.substr(pos, end - pos), crlf ? "\r\n" : "\n"});
        pos = nl + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<Line>& lines) {
    std::string content;
    for (const auto& line : lines) {
        content += line.text;
        content += line.eol;
    }
    return content;
}

// The name of a section line, or nothing for any other line.
std::optional<std::string_view> SectionOf(const Line& line) {
    const std::string_view text = Trim(line.text);
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    const std::string_view inner = text.substr(1);
    return Trim(inner.substr(0, inner.find(']')));
}

// The key of a key line, or nothing for a section, comment, blank or unknown line.
std::optional<std::string_view> KeyOf(const Line& line) {
    const std::string_view text = Trim(line.text);
    if (text.empty() || text.front() == '[' || text.front() == ';' || text.front() == '#') {
        return std::nullopt;
    }
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view key = Trim(text.substr(0, eq));
    if (key.empty()) {
        return std::nullopt;
    }
    return key;
}

// Where a section lies: its header line and the line after its last line.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

// The first section of that name; later ones of the same name are never looked at.
std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, const std::string& name) {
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
                                   const std::string& key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto found = KeyOf(lines[i]);
        if (found && EqualNoCase(*found, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return content.str();
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string CutRead(std::string text) {
    if (text.size() > MaxReadLength) {
        text.resize(MaxReadLength);
    }
    return text;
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
    const auto content = file.empty() ? std::nullopt : ReadWholeFile(file);
    if (!content) {
        return CutRead(fallback);
    }
    const auto lines = SplitLines(*content);
    const auto span = FindSection(lines, section);
    if (!span) {
        return CutRead(fallback);
    }
    const auto at = FindKey(lines, *span, key);
    if (!at) {
        return CutRead(fallback);
    }
    const std::string_view text = Trim(lines[*at].text);
    return CutRead(std::string(Trim(text.substr(text.find('=') + 1))));
}

bool IniProfile::WriteString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& value) {
    if (file.empty() || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
        section.find(']') != std::string::npos || key.find('=') != std::string::npos ||
        Trim(key).empty()) {
        return false;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target = file;
    // Replace the file a link points to, not the link.
    if (fs::is_symlink(target, ec)) {
        target = fs::weakly_canonical(target, ec);
        if (ec) {
            return false;
        }
    }

    struct stat info {};
    const bool existed = ::stat(target.c_str(), &info) == 0;
    std::string content;
    if (existed) {
        // The owner's write bit decides, so a read-only file stays so even for root.
        if (!S_ISREG(info.st_mode) || (info.st_mode & S_IWUSR) == 0) {
            return false;
        }
        auto old = ReadWholeFile(target);
        if (!old) {
            return false;
        }
        content = std::move(*old);
    } else if (errno != ENOENT) {
        return false;
    }

    auto lines = SplitLines(content);
    const std::string eol = !lines.empty() && !lines.front().eol.empty() ? lines.front().eol : "\n";
    const auto span = FindSection(lines, section);
    if (span) {
        if (const auto at = FindKey(lines, *span, key)) {
            lines[*at].text = std::string(*KeyOf(lines[*at])) + "=" + value;
        } else {
            // After the section's last key, so comments and blank lines before the next
            // section stay with it.
            std::size_t insertAt = span->header + 1;
            for (std::size_t i = span->header + 1; i < span->end; ++i) {
                if (KeyOf(lines[i])) {
                    insertAt = i + 1;
                }
            }
            if (lines[insertAt - 1].eol.empty()) {
                lines[insertAt - 1].eol = eol;
            }
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                         Line{key + "=" + value, eol});
        }
    } else {
        if (!lines.empty()) {
            if (lines.back().eol.empty()) {
                lines.back().eol = eol;
            }
            if (!Trim(lines.back().text).empty()) {
                lines.push_back({"", eol});
            }
        }
        lines.push_back({"[" + section + "]", eol});
        lines.push_back({key + "=" + value, eol});
    }
    const std::string bytes = JoinLines(lines);

    fs::path dir = target.parent_path();
    if (dir.empty()) {
        dir = ".";
    }
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = (dir / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) +
                       "-" + std::to_string(counter++)))
                   .string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    bool ok = writer_(fd, bytes);
    if (ok && existed) {
        ok = ::fchmod(fd, info.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
    }
    return ok;
}

bool IniProfile::FileExists(const std::string& file) {
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

} // namespace qubrixel
