/*
 * Covers what happens before the game runs: reading the command line, choosing the data folder and
 * putting a named scene on show. Parsing returns an optional and fills an error text on refusal,
 * so the table checks both the verdict and part of the message, and later lines check the parsed
 * values. The folder test changes the process environment and must put it back. The scene test
 * builds the game scene first, because a named scene is set up inside it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"
#include "shell/GameScene.h"
#include "shell/Program.h"
#include "shell/SceneSetup.h"
#include "support/GameHarness.h"

using ninefold::ParseOptions;

namespace {

struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string errorPart;  // for refused lines
};

TEST(ProgramOptions, AcceptsTheDocumentedOptionsAndRefusesBadValues) {
    // Some refusals differ only in the reason: "1080x" is malformed, while "10x10" is well formed
    // but too small. 2027 is not a leap year, so its February 29 is refused, whereas the same day
    // in 2024 is accepted further down.
    const Case cases[] = {
        {{}, true, ""},
        {{"--headless", "--seed", "42", "--date", "2027-02-28", "--size", "1080x2340", "--dpi", "480"},
         true,
         ""},
        {{"--screenshot", "a.png", "--frames", "30", "--data-dir", "/tmp/x", "--resources", "/tmp/r"},
         true,
         ""},
        {{"--date", "2027-02-29"}, false, "not a date"},
        {{"--date"}, false, "needs a date"},
        {{"--size", "1080x"}, false, "not a size"},
        {{"--size", "10x10"}, false, "between 64 and 8192"},
        {{"--seed", "-3"}, false, "--seed: '-3' is not a positive number"},
        // Both the game and the bot read a seed the same way.
        {{"--seed", "0"}, false, "--seed: '0' is not a positive number"},
        // A value forgotten before the next option is refused, not taken as a file name.
        {{"--screenshot", "--headless"},
         false,
         "--screenshot needs a file name, not the option '--headless'"},
        {{"--data-dir", "--seed", "3"}, false, "--data-dir needs a folder, not the option '--seed'"},
        {{"--verbose", "-h"}, true, ""},
        {{"--frames", "0"}, false, "not a number of frames"},
        {{"--dpi", "abc"}, false, "not a density"},
        {{"--fullscreen"}, false, "unknown option '--fullscreen'"},
        {{"--scene", "result", "--screenshot", "r.png"}, true, ""},
        {{"--scene"}, false, "needs a scene name"},
        {{"--lang", "zh-Hant"}, true, ""},
        {{"--lang", "JA"}, true, ""},
        {{"--lang", "xx"}, false, "--lang: 'xx' is not a language code"},
        {{"--lang", "日本語"}, false, "not a language code"},
        {{"--lang"}, false, "--lang needs"},
    };
    for (const auto& c : cases) {
        // A fresh text for each case, so a message from an earlier refusal cannot satisfy a later
        // one.
        std::string error;
        auto options = ParseOptions(c.args, error);
        EXPECT_EQ(options.has_value(), c.ok) << (c.args.empty() ? "(none)" : c.args[0]);
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }

    std::string error;
    auto o =
        ParseOptions({"--seed", "42", "--date", "2027-02-28", "--size", "1080x2340", "--dpi", "480"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->date->DateString(), "2027-02-28");
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 2340);
    EXPECT_EQ(o->dpi, 480);
    // A code names the language as the terms table heads it.
    o = ParseOptions({"--lang", "ko"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->language, "한국어");

    // A time after the date is read but not kept: the fixed day starts at noon.
    o = ParseOptions({"--date", "2024-02-29 23:59:58"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->date->ToString(), "2024-02-29 12:00:00");
}

TEST(ProgramOptions, DataFolderComesFromTheEnvironmentThenXdgThenHome) {
    const char* saved[] = {std::getenv("NINEFOLD_DATA_DIR"), std::getenv("XDG_DATA_HOME"),
                           std::getenv("HOME")};
    std::string keep[3];
    // Changing the environment may invalidate the pointers getenv returned, so the values are
    // copied first. After this the pointers serve only to tell an unset variable from an empty
    // one.
    for (int i = 0; i < 3; ++i) keep[i] = saved[i] ? saved[i] : "";

    setenv("NINEFOLD_DATA_DIR", "/tmp/nf-data", 1);
    EXPECT_EQ(ninefold::DefaultDataDir(), std::filesystem::path("/tmp/nf-data"));
    // Each step removes the variable that won before, so the next in line decides. The first is
    // used as it is, the second gets "ninefold" added, and the home folder gets
    // ".local/share/ninefold".
    unsetenv("NINEFOLD_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(ninefold::DefaultDataDir(), std::filesystem::path("/tmp/xdg/ninefold"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ninefold::DefaultDataDir(), std::filesystem::path("/home/player/.local/share/ninefold"));

    const char* names[] = {"NINEFOLD_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    for (int i = 0; i < 3; ++i) {
        // A variable that was unset is unset again rather than left empty, so later tests see the
        // environment they would have had.
        if (saved[i])
            setenv(names[i], keep[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

}  // namespace

namespace {

TEST(SceneSetup, AnUnknownSceneIsRefusedWithTheNamesThatExist) {
    testing_support::GameHarness h(testing_support::MemoryOnly());
    ninefold::BuildGameScene(h.app());
    const std::string fault = ninefold::SetUpScene(h.app(), "shop");
    EXPECT_NE(fault.find("unknown scene 'shop'"), std::string::npos) << fault;
    EXPECT_NE(fault.find("home, game, pause, result"), std::string::npos) << fault;
    // An empty string means success; anything else is the message to show.
    EXPECT_EQ(ninefold::SetUpScene(h.app(), "home"), "");
}

}  // namespace
