// SPDX-License-Identifier: MIT
// Reads every #include under src/ and holds it against the table of layers, so that no
// folder reaches up or sideways and the rules stay free of Qt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself, closed over what those folders link.
const std::map<std::string, std::set<std::string>>& AllowedIncludes() {
    // Built on the first call and shared after that, so the iterators that the first test takes
    // from two separate calls belong to the same map and may be compared. The check does one
    // lookup and follows no chain, so indirect folders must be listed too: "puzzle" names "board"
    // as well as "solver". An empty set leaves a folder only itself.
    static const std::map<std::string, std::set<std::string>> table = {
        {"board", {}},
        {"platform", {}},
        {"computer", {"board", "platform"}},
        {"solver", {"board", "platform"}},
        {"puzzle", {"board", "platform", "solver"}},
        {"settings", {"platform"}},
        {"sound", {"settings", "platform"}},
        {"setup", {"platform"}},
        {"record", {"board", "platform"}},
        {"analysis", {"board", "platform", "record", "solver"}},
        {"game",
         {"board", "platform", "computer", "solver", "settings", "sound", "setup", "record"}},
        {"view", {"board"}},
        {"qt", {"platform"}},
        {"forms",
         {"board", "platform", "computer", "solver", "settings", "sound", "setup", "record", "game",
          "view", "qt", "puzzle", "analysis"}},
        {"app",
         {"board", "platform", "computer", "solver", "settings", "sound", "setup", "record", "game",
          "view", "qt", "puzzle", "analysis", "forms"}},
    };
    return table;
}

// The folders whose code holds rules or interfaces: no Qt, no SDL.
bool MayUseToolkits(const std::string& folder) {
    // The first test asks this about angle-bracket includes. A folder not named here, "view" among
    // them, is refused the toolkits even where the table lets it include much else.
    return folder == "qt" || folder == "forms" || folder == "app";
}

// One #include directive as written. The path and the line, counted from 1, serve the fault
// messages; target is the text between the delimiters.
struct Include {
    std::string file;
    int line = 0;
    std::string target;
    // True for "..." and false for <...>: the first test holds quoted targets against the table
    // and the others against the toolkit rule.
    bool quoted = false;
};

// Matches line by line without preprocessing, so a directive inside an #if branch counts whether
// or not that branch is compiled, while one behind // does not match. A file that cannot be opened
// gives an empty list.
std::vector<Include> IncludesOf(const fs::path& file) {
    // Group 1 is the opening delimiter and group 2 the target. Blanks may stand before and after
    // the #.
    static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::smatch m;
        if (std::regex_search(text, m, pattern)) {
            // The braces fill Include in the order of its fields, so reordering those breaks this
            // line. The match points into text, which the next getline overwrites, hence the
            // copies by str().
            found.push_back({file.string(), line, m[2].str(), m[1].str() == "\""});
        }
    }
    return found;
}

// Walks subfolders too, in no fixed order. A root that does not exist makes the iterator throw,
// which fails the calling test.
std::vector<fs::path> SourceFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) {
            files.push_back(entry.path());
        }
    }
    return files;
}

TEST(Layering, EveryIncludeRunsDownTheTableOfLayers) {
    const fs::path root = QUBRIXEL_SOURCE_DIR;
    std::vector<std::string> faults;
    const auto files = SourceFiles(root);
    // With no files there would be no faults either, and a wrong source path would pass as a clean
    // tree.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        // The first part of the path below root: game/a/B.cpp belongs to "game". A file lying
        // directly in root yields its own name, which the table does not hold, and so is reported.
        const std::string folder = fs::relative(file, root).begin()->string();
        const auto allowed = AllowedIncludes().find(folder);
        if (allowed == AllowedIncludes().end()) {
            faults.push_back(file.string() + ": folder \"" + folder + "\" is not in the table");
            continue;
        }
        for (const Include& inc : IncludesOf(file)) {
            const std::string where = inc.file + ":" + std::to_string(inc.line) + ": ";
            if (!inc.quoted) {
                // rfind(x, 0) == 0 asks whether the target starts with x. Case counts, so <queue>
                // is no toolkit header while <QWidget> is.
                const bool toolkit = inc.target.rfind("Q", 0) == 0 ||
                                     inc.target.rfind("SDL", 0) == 0 ||
                                     inc.target.rfind("Qt", 0) == 0;
                if (toolkit && !MayUseToolkits(folder)) {
                    faults.push_back(where + "<" + inc.target + "> in " + folder);
                }
                continue;
            }
            const auto slash = inc.target.find('/');
            // The folder is taken from the text before the first slash, so "File.h" and "../x.h"
            // cannot be placed in a layer and are faults in themselves.
            if (slash == std::string::npos || inc.target.find("..") != std::string::npos) {
                faults.push_back(where + "\"" + inc.target + "\" is not written folder/File.h");
                continue;
            }
            const std::string to = inc.target.substr(0, slash);
            // A folder may include itself though the table does not say so. From "solver", the
            // target "game/MainGame.h" gives the fault "solver -> game".
            if (to != folder && allowed->second.count(to) == 0) {
                faults.push_back(where + folder + " -> " + to);
            }
        }
    }
    // The faults are gathered first so that one run shows them together; the lambda runs only when
    // the expectation fails.
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const auto& f : faults) {
            all += f + "\n";
        }
        return all;
    }();
}

// Within a folder a unit is a header and its source; an edge runs from a unit to each unit
// of the same folder that one of its files includes.
using UnitGraph = std::map<std::string, std::set<std::string>>;

// Looks at the folder's own files, not at subfolders. Foo.h and Foo.cpp share the stem Foo, so
// their edges gather in one node.
UnitGraph UnitsOf(const fs::path& root, const std::string& folder) {
    UnitGraph graph;
    for (const auto& entry : fs::directory_iterator(root / folder)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        const std::string unit = entry.path().stem().string();
        graph[unit];
        for (const Include& inc : IncludesOf(entry.path())) {
            if (inc.quoted && inc.target.rfind(folder + "/", 0) == 0) {
                const std::string to = fs::path(inc.target).stem().string();
                // Without this a source including its own header would be a circle of one.
                if (to != unit) {
                    graph[unit].insert(to);
                }
            }
        }
    }
    return graph;
}

// The units of one circle (first one repeated at the end), empty when there is none.
std::vector<std::string> CircleIn(const UnitGraph& graph) {
    std::map<std::string, int> state; // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> circle;
    // A std::function, so that the lambda can call itself by name. True means a circle was found,
    // and the callers then return at once without looking further.
    std::function<bool(const std::string&)> visit = [&](const std::string& unit) {
        state[unit] = 1;
        path.push_back(unit);
        const auto edges = graph.find(unit);
        if (edges != graph.end()) {
            for (const std::string& next : edges->second) {
                if (state[next] == 1) {
                    // Cuts off the way in: with A -> B -> C -> B the path is A, B, C, and the part
                    // from B on, closed with B, gives B, C, B.
                    circle.assign(std::find(path.begin(), path.end(), next), path.end());
                    circle.push_back(next);
                    return true;
                }
                if (state[next] == 0 && visit(next)) {
                    return true;
                }
            }
        }
        path.pop_back();
        // Done units are not walked again. Were the state left at 1, two units both including a
        // third would look like a circle.
        state[unit] = 2;
        return false;
    };
    for (const auto& [unit, edges] : graph) {
        if (state[unit] == 0 && visit(unit)) {
            break;
        }
    }
    return circle;
}

// Inside a folder the units form layers too: no include runs back up to a unit that
// (through others) includes the one it is in.
TEST(Layering, NoFolderHoldsACircleOfUnits) {
    const fs::path root = QUBRIXEL_SOURCE_DIR;
    for (const auto& [folder, allowed] : AllowedIncludes()) {
        // The table may name a folder that is not on disk, and the directory iterator would throw
        // on it.
        if (!fs::is_directory(root / folder)) {
            continue;
        }
        const auto circle = CircleIn(UnitsOf(root, folder));
        std::string text;
        for (const auto& unit : circle) {
            text += (text.empty() ? "" : " -> ") + unit;
        }
        EXPECT_TRUE(circle.empty()) << folder << ": " << text;
    }
}

TEST(Layering, TheCircleCheckFindsACircleAndPassesLayers) {
    EXPECT_TRUE(CircleIn({{"ChooseMove", {"Tactics"}}, {"Tactics", {"Analysis"}}}).empty());
    // The walk enters from A, which is outside the circle and must not appear in the result.
    EXPECT_EQ(CircleIn({{"A", {"B"}}, {"B", {"C"}}, {"C", {"B"}}}),
              (std::vector<std::string>{"B", "C", "B"}));
}

// The checker itself: a rule folder reaching up, a Qt header in the rules and a relative
// include must all be caught.
TEST(Layering, TheTableRefusesUpwardAndToolkitEdges) {
    const auto& table = AllowedIncludes();
    EXPECT_EQ(table.at("computer").count("game"), 0u);
    EXPECT_EQ(table.at("solver").count("computer"), 0u);
    EXPECT_EQ(table.at("qt").count("game"), 0u);
    EXPECT_EQ(table.at("settings").count("setup"), 0u);
    EXPECT_FALSE(MayUseToolkits("game"));
    EXPECT_FALSE(MayUseToolkits("platform"));

    const fs::path dir = fs::temp_directory_path() / "qubrixel-layering-test";
    fs::create_directories(dir);
    const fs::path file = dir / "Probe.h";
    {
        // The inner block closes the stream, so the text is on disk before IncludesOf opens the
        // file.
        std::ofstream out(file);
        out << "#include \"game/MainGame.h\"\n#include <QWidget>\n  #  include \"../x.h\"\n";
    }
    const auto found = IncludesOf(file);
    // Removed before the assertion below, which leaves the test when it fails and would otherwise
    // leave the folder behind.
    fs::remove_all(dir);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].target, "game/MainGame.h");
    EXPECT_TRUE(found[0].quoted);
    EXPECT_EQ(found[1].target, "QWidget");
    EXPECT_FALSE(found[1].quoted);
    EXPECT_EQ(found[2].target, "../x.h");
    EXPECT_EQ(found[2].line, 3);
}

} // namespace
