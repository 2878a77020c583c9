#pragma once
// Brings the game scene to a challenge as a player would meet it, so that a screenshot
// (or a window) can start there: "score", "collect" or "clear", today's level started
// as the calendar will start it, its target banner come and gone.
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace ninefold {

// The challenge scene names, in the calendar's order.
const std::vector<std::string>& ChallengeSceneNames();

// Plays the scene built by BuildGameScene to the named challenge and lets its
// animations settle. Returns an empty text, or why the challenge could not be
// reached (an unknown name among them).
std::string SetUpChallengeScene(engine::Application& app, const std::string& scene);

}  // namespace ninefold
