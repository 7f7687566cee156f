// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qubrixel {

// One command text of the program-group language: [Name("argument",...)].
struct ProgmanCommand {
    std::string name;
    std::vector<std::string> arguments;
};

// Exactly one well-formed command, or nothing. Arguments are quoted and hold no double
// quote (the language has no escape); blanks stand nowhere outside the quotes.
std::optional<ProgmanCommand> ParseProgmanCommand(std::string_view text);

// Where the user's menu entries live.
struct XdgLocations {
    std::string dataHome;   // applications/, desktop-directories/
    std::string configHome; // menus/applications-merged/
};

// $XDG_DATA_HOME and $XDG_CONFIG_HOME when they are absolute, else ~/.local/share and
// ~/.config; empty texts when there is no home directory either.
XdgLocations XdgLocationsFromEnvironment();

// Program groups as freedesktop menu entries. CreateGroup makes a submenu of the
// applications menu (a .directory file and a merged menu file), AddItem a .desktop file
// that the menu file of the group made last includes; an item whose command line is no
// executable opens with xdg-open, a help file (".HLP", HTML) through a link named ".html"
// under <data>/qubrixel/help/, since desktops take ".HLP" for WinHelp. A group or item made
// again replaces the earlier one.
// Commands are parsed strictly: anything but exactly one known command with its number of
// arguments, or an argument the files cannot hold faithfully (empty, not UTF-8, a control
// character other than tab, line feed and carriage return), is refused and nothing is
// written. Every file is written to a temporary file and renamed into place.
class XdgProgramManager : public ProgramManager {
public:
    explicit XdgProgramManager(XdgLocations locations);

    // True when the three menu directories exist, or can be made, and can be written.
    bool Connect() override;
    bool Execute(const std::string& command) override;

    // File names of the entries, without their directories.
    static std::string GroupFileStem(const std::string& groupName);
    static std::string ItemFileName(const std::string& groupName, const std::string& title);

private:
    bool CreateGroup(const std::string& name);
    bool AddItem(const std::string& commandLine, const std::string& title);
    bool WriteMenu(const std::string& groupName);

    XdgLocations locations_;
    bool connected_ = false;
    std::optional<std::string> group_;
};

// Desktop-entry escapes of a string value, and the Exec value that runs exactly one
// program path (or opens a document path with xdg-open).
std::string DesktopEntryString(std::string_view value);
std::string DesktopEntryExec(const std::string& path, bool executable);

} // namespace qubrixel
