/*
 * Turns the text of a phase table into a list of checked phases, or into nothing. ParseTable
 * builds the list element by element and leaves through Refuse at the first fault, so a caller
 * gets the whole table or none of it, with one logged line naming the fault.
 */
#include "progress/PhaseRewardConfig.h"

#include "engine/Log.h"
#include "runtime/RecordJson.h"

namespace ninefold {

namespace {

constexpr std::string_view kTable = "PhaseRewardConfig";

std::optional<std::vector<PhaseRewardConfig>> Refuse(const std::string& fault) {
    engine::LogError(std::string(kTable) + " is not a table of phases (" + fault +
                     "); no phase rewards are paid");
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<PhaseRewardConfig>> PhaseRewardConfig::ParseTable(std::string_view text) {
    std::optional<Json> json = record_json::Parse(text);
    if (!json) return Refuse("not JSON");
    if (!json->is_array()) return Refuse("not an array");

    std::vector<PhaseRewardConfig> phases;
    for (size_t i = 0; i < json->size(); ++i) {
        const std::string phase = "phase " + std::to_string(i + 1);
        PhaseRewardConfig config;
        record_json::MemberReader reader((*json)[i]);
        // The reads are chained and the outcome is asked once afterwards, so config must not be
        // used before ok() has been checked.
        reader.Read("score", config.score).Read("target", config.target).Read("rewards", config.rewards);
        if (!reader.ok()) return Refuse(phase + ": " + record_json::Describe(reader.fault()));
        if (config.score < 0 || config.target < 0)
            return Refuse(phase + ": score and target cannot be negative");
        for (const auto& [name, count] : config.rewards)
            if (count < 0) return Refuse(phase + ": the reward '" + name + "' is negative");
        // The loop above has already refused negatives, so this catches exactly 0. A phase without
        // a "prop" entry passes.
        if (auto prop = config.rewards.find("prop"); prop != config.rewards.end() && prop->second < 1)
            return Refuse(phase + ": a gift of no props");
        // Phases are entered one per step as the running total grows; a phase that
        // begins before the one in front of it would be skipped through at once.
        if (!phases.empty() && config.score < phases.back().score)
            return Refuse(phase + ": begins before phase " + std::to_string(i));
        // Equal scores pass. With scores 0, 500, 300 the third element is refused as "phase 3:
        // begins before phase 2".
        phases.push_back(std::move(config));
    }
    return phases;
}

}  // namespace ninefold
