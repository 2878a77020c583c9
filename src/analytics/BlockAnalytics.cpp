#include "analytics/BlockAnalytics.h"

#include <algorithm>

#include "engine/Log.h"

namespace ninefold {

std::string BlockAnalytics::UsePropEventName(PropType prop) {
    return "PropUse_" + std::string(PropTypeName(prop));
}

void BlockAnalytics::LogUseProp(PropType prop) {
    Record(UsePropEventName(prop));
}

void BlockAnalytics::LogGetProp(PropType prop, bool useCoin) {
    Record("PropGet_" + std::string(PropTypeName(prop)) + (useCoin ? "_Coin" : "_Ad"));
}

void BlockAnalytics::FinishClassicLevel(int score) {
    Record("Level_Complete", std::to_string(score));
    if (score >= 1500)
        Record("Score1500");
    else if (score >= 1000)
        Record("Score1000");
    else if (score >= 551)
        Record("Score550");
}

void BlockAnalytics::LogBestScoreRecord(int sectionMinScore) {
    Record("BestScore", std::to_string(sectionMinScore) + "_" + std::to_string(sectionMinScore + 100));
}

bool BlockAnalytics::Logged(const std::string& name) const {
    return std::any_of(events.begin(), events.end(), [&](const Event& e) { return e.name == name; });
}

void BlockAnalytics::Record(std::string name, std::string value) {
    app().log().Debug("[BlockAnalytics] " + name + (value.empty() ? "" : " " + value));
    events.push_back({std::move(name), std::move(value)});
}

}  // namespace ninefold
