/*
 * Turns the architecture page's table into a map from folder to allowed folders, then checks that
 * map in two ways. One check scans source text for quoted includes and compares each target with
 * the row of the including file; the other searches the rows themselves for circles. Both rest on
 * the same test of whether a path lies in a folder, so a row for a parent folder also covers what
 * is below it.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Backticks go too, so a folder written as code in the page matches the plain path. Text with
// nothing else in it gives an empty string; without that check substr would throw.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t`");
    const auto last = text.find_last_not_of(" \t`");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream stream(row);
    std::string cell;
    std::getline(stream, cell, '|');  // before the first bar
    while (std::getline(stream, cell, '|')) {
        cells.push_back(Trimmed(cell));
    }
    // A blank last cell is dropped, so "| game/frame | engine | |" gives two cells. That is why a
    // row may have two cells or three.
    if (!cells.empty() && cells.back().empty()) {
        cells.pop_back();
    }
    return cells;
}

// The added slash keeps a folder from matching a longer name: "game/hud" holds
// "game/hud/Counter.h" but not "game/hudson/A.h".
bool Within(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The row a path falls under: the longest folder that holds it.
const std::string* RowOf(const IncludeRules& rules, const std::string& path) {
    // The result points at a key inside the map, so it stays valid only while the rules live and
    // the row is not erased.
    const std::string* best = nullptr;
    for (const auto& [folder, allowed] : rules.mayInclude) {
        if (Within(path, folder) && (!best || folder.size() > best->size())) {
            best = &folder;
        }
    }
    return best;
}

// "engine/core/Log.h" gives "engine/core"; a path without a slash comes back whole.
std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

}  // namespace

IncludeRules ReadIncludeRules(const std::string& page) {
    IncludeRules rules;
    const auto begin = page.find("<!-- include rules -->");
    const auto end = page.find("<!-- end include rules -->");
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        rules.problems.push_back("no table between <!-- include rules --> and <!-- end include rules -->");
        return rules;
    }
    std::stringstream table(page.substr(begin, end - begin));
    std::string line;
    std::getline(table, line);  // the marker
    int row = 0;
    while (std::getline(table, line)) {
        // Prose and blank lines between the markers are passed over without being counted, so row
        // numbers in problems count table lines only and the first folder is row 3.
        if (line.rfind('|', 0) != 0) {
            continue;
        }
        ++row;
        const std::vector<std::string> cells = Cells(line);
        if (row <= 2) {
            continue;  // the header and its rule
        }
        if (cells.size() != 2 && cells.size() != 3) {
            rules.problems.push_back("row " + std::to_string(row) +
                                     " needs a folder and what it may include");
            continue;
        }
        // Indexing creates the entry even if nothing is added below, so a folder with "—" still
        // has a row and may include only itself. A second row for the same folder adds to the
        // first one's list.
        std::vector<std::string>& allowed = rules.mayInclude[cells[0]];
        std::stringstream list(cells[1]);
        std::string folder;
        while (std::getline(list, folder, ',')) {
            if (const std::string name = Trimmed(folder); !name.empty() && name != "—") {
                allowed.push_back(name);
            }
        }
    }
    return rules;
}

std::vector<std::string> IncludesBreakingTheRules(const IncludeRules& rules,
                                                  const std::vector<SourceFile>& files) {
    // Only quoted includes starting with app/, engine/ or game/ are judged; system headers and
    // bare names such as "Log.h" pass unseen. The first group is the whole target path.
    static const std::regex include(R"re(^\s*#\s*include\s*"((app|engine|game)/[^"]+)")re");
    std::vector<std::string> broken;
    for (const SourceFile& file : files) {
        const std::string* row = RowOf(rules, file.path);
        if (!row) {
            broken.push_back(file.path + ": its folder has no row in the table");
            continue;
        }
        const std::vector<std::string>& allowed = rules.mayInclude.at(*row);
        std::stringstream text(file.text);
        std::string line;
        for (int number = 1; std::getline(text, line); ++number) {
            std::smatch found;
            if (!std::regex_search(line, found, include)) {
                continue;
            }
            const std::string target = found[1];
            // Own means within the row's folder, not the file's: under a row "engine", engine/core
            // may include engine/nav freely.
            const bool own = Within(target, *row);
            // The target's folder is compared, not the target, so an entry has to name a folder.
            // For "engine/core/Log.h", "engine/core" lies within an allowed "engine".
            const bool permitted =
                std::any_of(allowed.begin(), allowed.end(),
                            [&](const std::string& folder) { return Within(FolderOf(target), folder); });
            if (!own && !permitted) {
                broken.push_back(file.path + ":" + std::to_string(number) + ": " + *row +
                                 " may not include " + target);
            }
        }
    }
    return broken;
}

// A depth-first walk over the rows. The path holds the chain being followed, and meeting a folder
// already on it closes a circle; done holds folders whose onward rows have all been followed, so
// they are not walked twice.
std::vector<std::string> CirclesIn(const IncludeRules& rules) {
    // Folder a reaches b when a row of a names b or a folder holding b, or one below b.
    const auto reaches = [&rules](const std::string& from, const std::string& to) {
        const auto& allowed = rules.mayInclude.at(from);
        return std::any_of(allowed.begin(), allowed.end(), [&](const std::string& folder) {
            return Within(to, folder) || Within(folder, to);
        });
    };
    std::vector<std::string> circles;
    std::vector<std::string> path;
    std::set<std::string> done;
    // A std::function rather than auto, because the lambda calls itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        // Only the part from the first meeting is printed, leaving out folders that merely lead
        // into the circle. With a, b, c on the path and a met again, this gives "a -> b -> c ->
        // a".
        if (const auto at = std::find(path.begin(), path.end(), folder); at != path.end()) {
            std::string circle;
            for (auto step = at; step != path.end(); ++step) {
                circle += *step + " -> ";
            }
            circles.push_back(circle + folder);
            return;
        }
        if (done.count(folder)) {
            return;
        }
        path.push_back(folder);
        for (const auto& [next, allowed] : rules.mayInclude) {
            // A folder may always include itself, so a row that names its own folder is not a
            // circle.
            if (next != folder && reaches(folder, next)) {
                visit(next);
            }
        }
        path.pop_back();
        done.insert(folder);
    };
    for (const auto& [folder, allowed] : rules.mayInclude) {
        visit(folder);
    }
    return circles;
}
