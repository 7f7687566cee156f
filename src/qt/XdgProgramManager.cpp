// SPDX-License-Identifier: MIT
#include "qt/XdgProgramManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ApplicationsDir = "applications";
constexpr std::string_view DirectoriesDir = "desktop-directories";
constexpr std::string_view MergedMenusDir = "menus/applications-merged";
constexpr std::string_view HelpLinksDir = "qubrixel/help";

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Strict UTF-8 (no overlong forms, no surrogates) without control characters other than
// tab, line feed and carriage return, which the files escape.
bool IsFaithfulText(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
                return false;
            }
            ++i;
            continue;
        }
        int length = 0;
        std::uint32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07u;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(length) > text.size()) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0u) != 0x80u) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0x80 && code <= 0x9F)) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// A file-name piece of letters, digits and dashes, with a hash of the whole text so that
// different names never share a file.
std::string Slug(std::string_view text) {
    std::string slug;
    for (char c : text) {
        if (slug.size() >= 32) {
            break;
        }
        if (IsLetter(c) || (c >= '0' && c <= '9')) {
            slug += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    if (!slug.empty() && slug.back() != '-') {
        slug += '-';
    }
    return slug + hex;
}

bool WritableDirectory(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    return fs::is_directory(dir, error) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

// The whole content in a temporary file beside the target, then renamed over it.
bool WriteFileReplacing(const fs::path& target, const std::string& content) {
    std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fchmod(fd, 0644) == 0;
    const char* data = content.data();
    std::size_t left = content.size();
    while (ok && left > 0) {
        const ssize_t count = ::write(fd, data, left);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        ok = count > 0;
        if (ok) {
            data += count;
            left -= static_cast<std::size_t>(count);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

// The program's help files are HTML under the name ".HLP", which desktops take for WinHelp.
bool IsHelpFile(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    std::string extension = path.substr(path.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return extension == ".hlp";
}

// A symbolic link to target at link, made beside it and renamed into place.
bool ReplaceSymlink(const fs::path& link, const std::string& target) {
    const fs::path temporary =
        link.parent_path() / ("." + link.filename().string() + ".tmp" + std::to_string(::getpid()));
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0) {
        return false;
    }
    if (::rename(temporary.c_str(), link.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::optional<ProgmanCommand> ParseProgmanCommand(std::string_view text) {
    std::size_t at = 0;
    auto take = [&](char expected) {
        if (at < text.size() && text[at] == expected) {
            ++at;
            return true;
        }
        return false;
    };
    ProgmanCommand command;
    if (!take('[')) {
        return std::nullopt;
    }
    while (at < text.size() && IsLetter(text[at])) {
        command.name += text[at++];
    }
    if (command.name.empty() || !take('(')) {
        return std::nullopt;
    }
    do {
        if (!take('"')) {
            return std::nullopt;
        }
        const std::size_t close = text.find('"', at);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        command.arguments.emplace_back(text.substr(at, close - at));
        at = close + 1;
    } while (take(','));
    if (!take(')') || !take(']') || at != text.size()) {
        return std::nullopt;
    }
    return command;
}

XdgLocations XdgLocationsFromEnvironment() {
    auto absolute = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value && value[0] == '/' ? value : "";
    };
    const std::string home = absolute("HOME");
    XdgLocations locations{absolute("XDG_DATA_HOME"), absolute("XDG_CONFIG_HOME")};
    if (locations.dataHome.empty() && !home.empty()) {
        locations.dataHome = home + "/.local/share";
    }
    if (locations.configHome.empty() && !home.empty()) {
        locations.configHome = home + "/.config";
    }
    return locations;
}

std::string DesktopEntryString(std::string_view value) {
    std::string escaped;
    bool leading = true;
    for (char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        // A reader drops blanks after "=": those that begin the value are escaped.
        case ' ':
            escaped += leading ? "\\s" : " ";
            break;
        default:
            escaped += c;
            break;
        }
        leading = leading && c == ' ';
    }
    return escaped;
}

std::string DesktopEntryExec(const std::string& path, bool executable) {
    // One quoted argument: inside the quotes only these four are special; "%" is special
    // everywhere. Nothing of the path can end the argument or start another command.
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
        if (c == '%') {
            quoted += '%';
        }
    }
    quoted += '"';
    if (!executable) {
        return DesktopEntryString("xdg-open " + quoted);
    }
    // GIO looks the program's word up before it turns "%%" back into "%", finds no such
    // file and refuses the entry: a path holding "%" is started by the shell, whose word is
    // found, with the path as its one argument.
    if (path.find('%') != std::string::npos) {
        return DesktopEntryString("/bin/sh -c \"exec \\\"\\$0\\\"\" " + quoted);
    }
    return DesktopEntryString(quoted);
}

XdgProgramManager::XdgProgramManager(XdgLocations locations) : locations_(std::move(locations)) {}

std::string XdgProgramManager::GroupFileStem(const std::string& groupName) {
    return "qubrixel-" + Slug(groupName);
}

std::string XdgProgramManager::ItemFileName(const std::string& groupName,
                                            const std::string& title) {
    // Slugs never hold two dashes in a row, so "--" tells the group's items from others'.
    return GroupFileStem(groupName) + "--" + Slug(title) + ".desktop";
}

bool XdgProgramManager::Connect() {
    connected_ = false;
    group_.reset();
    if (locations_.dataHome.empty() || locations_.configHome.empty()) {
        return false;
    }
    const fs::path data = locations_.dataHome;
    const fs::path config = locations_.configHome;
    connected_ = WritableDirectory(data / ApplicationsDir) &&
                 WritableDirectory(data / DirectoriesDir) &&
                 WritableDirectory(config / MergedMenusDir);
    return connected_;
}

bool XdgProgramManager::Execute(const std::string& command) {
    if (!connected_) {
        return false;
    }
    const std::optional<ProgmanCommand> parsed = ParseProgmanCommand(command);
    if (!parsed) {
        return false;
    }
    for (const std::string& argument : parsed->arguments) {
        if (!IsFaithfulText(argument)) {
            return false;
        }
    }
    if (parsed->name == "CreateGroup" && parsed->arguments.size() == 1) {
        return CreateGroup(parsed->arguments[0]);
    }
    if (parsed->name == "AddItem" && parsed->arguments.size() == 2) {
        return AddItem(parsed->arguments[0], parsed->arguments[1]);
    }
    return false;
}

bool XdgProgramManager::WriteMenu(const std::string& groupName) {
    const std::string stem = GroupFileStem(groupName);
    // The group's items are the entries named after it, those of earlier installs included.
    std::vector<std::string> items;
    std::error_code error;
    const fs::path applications = fs::path(locations_.dataHome) / ApplicationsDir;
    for (const auto& entry : fs::directory_iterator(applications, error)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(stem + "--") && file.ends_with(".desktop")) {
            items.push_back(file);
        }
    }
    if (error) {
        return false;
    }
    std::sort(items.begin(), items.end());
    // Only names of our own making go into the menu file, so it needs no XML escapes. Menu
    // readers go by the root element and validate against no document type, so none is named.
    std::string menu = "<Menu>\n"
                       "  <Name>Applications</Name>\n"
                       "  <Menu>\n"
                       "    <Name>" +
                       stem +
                       "</Name>\n"
                       "    <Directory>" +
                       stem +
                       ".directory</Directory>\n"
                       "    <Include>\n";
    for (const std::string& item : items) {
        menu += "      <Filename>" + item + "</Filename>\n";
    }
    menu += "    </Include>\n"
            "  </Menu>\n"
            "</Menu>\n";
    return WriteFileReplacing(fs::path(locations_.configHome) / MergedMenusDir / (stem + ".menu"),
                              menu);
}

bool XdgProgramManager::CreateGroup(const std::string& name) {
    const std::string directory = "[Desktop Entry]\n"
                                  "Type=Directory\n"
                                  "Name=" +
                                  DesktopEntryString(name) + "\n";
    if (!WriteFileReplacing(fs::path(locations_.dataHome) / DirectoriesDir /
                                (GroupFileStem(name) + ".directory"),
                            directory) ||
        !WriteMenu(name)) {
        return false;
    }
    group_ = name;
    return true;
}

bool XdgProgramManager::AddItem(const std::string& commandLine, const std::string& title) {
    if (!group_) {
        return false;
    }
    std::error_code error;
    const std::string path = fs::absolute(commandLine, error).lexically_normal().string();
    if (error) {
        return false;
    }
    const bool executable = IsExecutableFile(path);
    std::string opened = path;
    // Desktops type a document by its name: the help is opened through a link whose name
    // says HTML, in the program's own folder of the user's data.
    if (!executable && IsHelpFile(path)) {
        const fs::path links = fs::path(locations_.dataHome) / HelpLinksDir;
        const std::string entryFile = ItemFileName(*group_, title);
        const fs::path link =
            links /
            (entryFile.substr(0, entryFile.size() - std::string_view(".desktop").size()) + ".html");
        if (!WritableDirectory(links) || !ReplaceSymlink(link, path)) {
            return false;
        }
        opened = link.string();
    }
    const std::string entry = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=" +
                              DesktopEntryString(title) +
                              "\n"
                              "Exec=" +
                              DesktopEntryExec(opened, executable) +
                              "\n"
                              "Terminal=false\n";
    return WriteFileReplacing(fs::path(locations_.dataHome) / ApplicationsDir /
                                  ItemFileName(*group_, title),
                              entry) &&
           WriteMenu(*group_);
}

} // namespace qubrixel
