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

// Starts the named challenge (one of ChallengeSceneNames()) on a scene built by BuildGameScene
// whose opening has settled, and waits out its target banner; SetUpScene checks the name and
// settles the animations around it. Returns an empty text, or why the challenge could not be
// reached.
std::string SetUpChallengeScene(engine::Application& app, const std::string& scene);

}  // namespace ninefold
