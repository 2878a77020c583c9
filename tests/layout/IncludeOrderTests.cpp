// The include order of src/: every folder includes only folders on a lower tier, or on its own
// tier one way, except the few includes src/README.md lists and explains. The order and the
// exceptions are read from that README, so they are written once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace layout_tests {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(NINEFOLD_SOURCE_DIR) / "src";

struct Exception {
    std::string from;  // a path under src/, or "<folder>/*.cpp": the sources of one folder
    std::string to;    // a header path under src/
    bool used = false;
};

struct Order {
    std::map<std::string, int> tiers;  // folder -> tier
    std::vector<Exception> exceptions;
};

// One include of one source file, both named as paths under src/.
struct Include {
    std::string from;
    std::string to;
};

std::string FolderOf(const std::string& path) {
    auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

Order ReadOrder(const std::string& readme) {
    Order order;
    std::istringstream in(readme);
    std::string line;
    bool inBlock = false;
    const std::regex tierLine(R"(^(\d+)\s+([a-z_]+)\s)");
    // "- `a/B.cpp` includes `c/D.h`: why", or several including files:
    // "- `a/*.cpp`, `b/*.cpp` and `e/F.cpp` include `c/D.h`: why".
    const std::regex exceptionLine(R"(^- ((?:`[^`]+`(?:, | and )?)+) includes? `([^`]+)`:)");
    const std::regex quoted(R"(`([^`]+)`)");
    std::smatch match;
    while (std::getline(in, line)) {
        if (line.rfind("```", 0) == 0) {
            inBlock = !inBlock;
            continue;
        }
        if (inBlock && std::regex_search(line, match, tierLine))
            order.tiers[match[2]] = std::stoi(match[1]);
        else if (!inBlock && std::regex_search(line, match, exceptionLine)) {
            const std::string froms = match[1], to = match[2];
            for (std::sregex_iterator it(froms.begin(), froms.end(), quoted), end; it != end; ++it)
                order.exceptions.push_back({(*it)[1], to});
        }
    }
    return order;
}

std::vector<Include> ReadIncludes() {
    std::vector<Include> includes;
    const std::regex includeLine(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::smatch match;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string from = fs::relative(entry.path(), kSourceRoot).generic_string();
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line))
            if (std::regex_search(line, match, includeLine) && fs::exists(kSourceRoot / match[1].str()))
                includes.push_back({from, match[1]});
    }
    return includes;
}

bool Matches(const Exception& exception, const Include& include) {
    if (exception.to != include.to) return false;
    if (exception.from.ends_with("/*.cpp")) {
        const std::string folder = exception.from.substr(0, exception.from.size() - 5);
        return include.from.starts_with(folder) && include.from.ends_with(".cpp");
    }
    return exception.from == include.from;
}

// Every include across folders that points up the order or closes a circle of folders, and
// every exception nothing needs any more. The exceptions' includes are left out.
std::vector<std::string> Faults(Order order, const std::vector<Include>& includes) {
    std::vector<std::string> faults;
    std::map<std::string, std::map<std::string, std::string>> edges;  // folder -> folder -> one include
    for (const Include& include : includes) {
        const std::string from = FolderOf(include.from), to = FolderOf(include.to);
        if (from.empty() || from == to) continue;  // src/main.cpp stands above all
        bool excepted = false;
        for (Exception& exception : order.exceptions)
            if (Matches(exception, include)) excepted = exception.used = true;
        if (excepted) continue;
        const std::string what = include.from + " includes " + include.to;
        if (!order.tiers.count(from) || !order.tiers.count(to)) {
            faults.push_back(what + ": a folder without a tier");
            continue;
        }
        if (order.tiers[to] > order.tiers[from])
            faults.push_back(what + ": " + to + " (tier " + std::to_string(order.tiers[to]) +
                             ") stands above " + from + " (tier " + std::to_string(order.tiers[from]) + ")");
        else
            edges[from].emplace(to, what);
    }

    // What is left points down or within a tier, so a circle can only run within one tier.
    std::set<std::string> done;
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        auto open = std::find(path.begin(), path.end(), folder);
        if (open != path.end()) {
            std::string circle = "a circle of folders:";
            for (auto it = open; it != path.end(); ++it)
                circle += "\n  " + edges[*it][(it + 1 == path.end()) ? folder : *(it + 1)];
            faults.push_back(circle);
            return;
        }
        if (done.count(folder)) return;
        path.push_back(folder);
        for (const auto& [to, what] : edges[folder])
            if (order.tiers[to] == order.tiers[folder]) visit(to);
        path.pop_back();
        done.insert(folder);
    };
    for (const auto& [folder, tier] : order.tiers) visit(folder);

    for (const Exception& exception : order.exceptions)
        if (!exception.used)
            faults.push_back("the exception " + exception.from + " includes " + exception.to +
                             " is not needed any more");
    return faults;
}

std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
}

class IncludeOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ifstream readme(kSourceRoot / "README.md");
        ASSERT_TRUE(readme) << "src/README.md is missing";
        std::stringstream text;
        text << readme.rdbuf();
        order = ReadOrder(text.str());
        ASSERT_GE(order.tiers.size(), 10u) << "src/README.md lists too few folders to be the order";
    }

    Order order;
};

TEST_F(IncludeOrderTest, EveryFolderHasItsTier) {
    for (const auto& entry : fs::directory_iterator(kSourceRoot)) {
        if (!entry.is_directory()) continue;
        const std::string folder = entry.path().filename().string();
        EXPECT_TRUE(order.tiers.count(folder)) << "src/" << folder << "/ has no line in src/README.md";
    }
    for (const auto& [folder, tier] : order.tiers)
        EXPECT_TRUE(fs::is_directory(kSourceRoot / folder))
            << "src/README.md lists src/" << folder << "/, which does not exist";
}

TEST_F(IncludeOrderTest, SourcesIncludeDownTheOrder) {
    const std::vector<Include> includes = ReadIncludes();
    ASSERT_GT(includes.size(), 500u);
    const std::vector<std::string> faults = Faults(order, includes);
    EXPECT_TRUE(faults.empty()) << "against the order of src/README.md:\n" << Lines(faults);
}

// The checker on a small made-up tree: what it must find, and what an exception lets pass.
TEST(IncludeOrderCheckTest, FindsIncludesUpAndCircles) {
    const Order order = ReadOrder(
        "intro\n```\ntier  folder  what\n1     low     the floor\n      more of its line\n2     mid     one\n"
        "2     side    two\n3     top     the roof\n```\n"
        "- `mid/*.cpp` and `side/*.cpp` include `top/Hub.h`: the hub\n- `low/A.cpp` includes `mid/M.h`: why\n"
        "- `low/Old.cpp` includes `top/Gone.h`: no longer needed\n");
    ASSERT_EQ(order.tiers.size(), 4u);
    EXPECT_EQ(order.tiers.at("low"), 1);
    EXPECT_EQ(order.tiers.at("top"), 3);
    ASSERT_EQ(order.exceptions.size(), 4u);

    const std::vector<Include> fine = {{"mid/M.cpp", "low/L.h"},      {"side/S.cpp", "mid/M.h"},
                                       {"top/T.h", "side/S.h"},       {"mid/M.cpp", "top/Hub.h"},
                                       {"side/S.cpp", "top/Hub.h"},   {"low/A.cpp", "mid/M.h"},
                                       {"low/Old.cpp", "top/Gone.h"}, {"main.cpp", "top/T.h"}};
    EXPECT_EQ(Lines(Faults(order, fine)), "");

    const std::vector<std::string> faults =
        Faults(order, {{"low/L.cpp", "side/S.h"},
                       {"mid/M.h", "top/Hub.h"},     // the hub exception holds for sources only
                       {"low/L2.cpp", "top/Hub.h"},  // and for the folders it names
                       {"mid/M.cpp", "side/S.h"},
                       {"side/S.cpp", "mid/M.h"},
                       {"top/T.cpp", "else/E.h"}});
    ASSERT_EQ(faults.size(), 9u) << Lines(faults);
    EXPECT_EQ(faults[0], "low/L.cpp includes side/S.h: side (tier 2) stands above low (tier 1)");
    EXPECT_EQ(faults[1], "mid/M.h includes top/Hub.h: top (tier 3) stands above mid (tier 2)");
    EXPECT_EQ(faults[2], "low/L2.cpp includes top/Hub.h: top (tier 3) stands above low (tier 1)");
    EXPECT_EQ(faults[3], "top/T.cpp includes else/E.h: a folder without a tier");
    EXPECT_EQ(faults[4],
              "a circle of folders:\n  mid/M.cpp includes side/S.h\n  side/S.cpp includes mid/M.h");
    EXPECT_EQ(faults[5], "the exception mid/*.cpp includes top/Hub.h is not needed any more");
    EXPECT_EQ(faults[8], "the exception low/Old.cpp includes top/Gone.h is not needed any more");
}

}  // namespace
}  // namespace layout_tests
