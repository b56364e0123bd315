#pragma once

#include <map>
#include <string>
#include <vector>

// Which source folders may include which, as the architecture page's table writes it: each row a
// folder below src/ and the folders its files may include besides its own. "engine" or "game"
// stands for every folder below it.
struct IncludeRules {
    std::map<std::string, std::vector<std::string>> mayInclude;
    std::vector<std::string> problems;  // rows the page gets wrong
};

// Reads the table between the lines "<!-- include rules -->" and "<!-- end include rules -->".
IncludeRules ReadIncludeRules(const std::string& page);

// One source file: its path below src/ and its text.
struct SourceFile {
    std::string path;
    std::string text;
};

// Every include of a file in a folder that its row does not allow, as "file:line: ...", and every
// file in a folder the table has no row for.
std::vector<std::string> IncludesBreakingTheRules(const IncludeRules& rules,
                                                  const std::vector<SourceFile>& files);

// The folders the rules let include one another round in a circle, as "a -> b -> a"; none when
// the folders form layers.
std::vector<std::string> CirclesIn(const IncludeRules& rules);
