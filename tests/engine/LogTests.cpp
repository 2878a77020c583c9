// The log as a user meets it: the terminal gets warnings and errors (everything with
// --verbose), the file in the data folder gets every line with its time.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/Application.h"
#include "engine/Log.h"
#include "shell/CommandLine.h"

namespace {

TEST(Log, TerminalGetsWarningsUnlessVerboseAndTheFileGetsEveryLineWithItsTime) {
    for (bool verbose : {false, true}) {
        ninefold::TemporaryFolder folder("ninefold-log-");
        std::string terminal;
        {
            engine::AppConfig config;
            config.headless = true;
            config.dataDir = folder.path();
            config.verbose = verbose;
            engine::Application app(config);
            testing::internal::CaptureStderr();
            app.log().Info("an instance was created");
            app.log().Warning("the store is slow");
            terminal = testing::internal::GetCapturedStderr();
        }
        EXPECT_NE(terminal.find("[warning] the store is slow"), std::string::npos) << terminal;
        EXPECT_EQ(terminal.find("an instance was created") != std::string::npos, verbose) << terminal;

        std::ifstream file(folder.path() / engine::AppConfig{}.logFileName);
        std::stringstream text;
        text << file.rdbuf();
        const std::regex stamped(
            R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[info\] an instance was created\n)");
        EXPECT_TRUE(std::regex_search(text.str(), stamped)) << text.str();
    }
}

}  // namespace
