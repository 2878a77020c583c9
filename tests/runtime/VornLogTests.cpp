/*
 * Checks how log lines are built and filtered. Tests start an application through the harness, log
 * through static functions and look for the resulting lines in the log the harness captures. The
 * level mask is shared by those static functions, so a test that narrows it leans on the next
 * harness to bring the full mask back, which the last test pins down.
 */
#include <gtest/gtest.h>

#include "runtime/VornLog.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;
using Vorn::VornLog;

namespace {

TEST(VornLog, FormatsWithTheGamesLocalTimeAndTag) {
    GameHarness h;  // 2026-12-29 12:00:00
    EXPECT_EQ(VornLog::Format("[Vorn.AdSdk]", "ready"), "2026-12-29 12:00:00 [Vorn.AdSdk] ready");
    VornLog::Warning("no fill");
    VornLog::IntegrationLog("start");
    VornLog::Error("[Vorn.AdSdk]", "failed");
    // Debug is expected at the platform's Info level, so only the mask tells debug lines from info
    // lines.
    VornLog::Debug("trace");
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "2026-12-29 12:00:00 [Vorn] no fill"));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "2026-12-29 12:00:00 [Vorn.Integration] start"));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "2026-12-29 12:00:00 [Vorn.AdSdk] failed"));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "2026-12-29 12:00:00 [Vorn] trace"));
}

TEST(VornLog, SetLogTypeGatesLevelsAndReportsThem) {
    GameHarness h;
    EXPECT_EQ(VornLog::Flag(), 15);
    VornLog::SetLogType(VornLog::Enable_Warning | VornLog::Enable_Error);
    for (const char* line : {"IsAllow Enable_DebugFalse", "IsAllow Enable_InfoFalse",
                             "IsAllow Enable_WarningTrue", "IsAllow Enable_ErrorTrue"})
        EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, line)) << line;
    EXPECT_TRUE(VornLog::IsAllow(VornLog::Enable_Warning | VornLog::Enable_Error));
    // Every level asked for must be on: Error is allowed here, but Info is not, so the pair is
    // refused.
    EXPECT_FALSE(VornLog::IsAllow(VornLog::Enable_Info | VornLog::Enable_Error));
    // SetLogType has just logged its own report lines; without the clear they would spoil the
    // count of one below.
    h.log().Clear();
    VornLog::Info("hidden");
    VornLog::Error("shown");
    EXPECT_EQ(h.log().Lines().size(), 1u);

    // None switches the platform log off altogether; any mask switches it back on.
    VornLog::SetLogType(VornLog::Enable_None);
    EXPECT_FALSE(h.app().log().enabled());
    VornLog::SetLogType(VornLog::Enable_Info);
    EXPECT_TRUE(h.app().log().enabled());
    EXPECT_TRUE(h.log().Contains("IsAllow Enable_InfoTrue"));
}

TEST(VornLog, EachApplicationStartsWithEveryLevel) {
    {
        // The inner scope ends the first application before the next one starts.
        GameHarness h;
        VornLog::SetLogType(VornLog::Enable_Error);
    }
    GameHarness next;
    EXPECT_EQ(VornLog::Flag(), 15);
}

}  // namespace
