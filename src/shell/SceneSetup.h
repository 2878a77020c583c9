#pragma once
// Brings the game scene to one of its screens as a player would reach it, so that a
// screenshot (or a window) can start there: "home" (as the game opens), "game" (a
// classic game after a few moves), "pause" (its pause dialog open), "result" (the
// result screen after a game played to its end), "rate" (the rating request over the
// game), the challenges "score", "collect" and "clear" (ChallengeScenes.h), "guide" (the
// guide's first board over home) and "daily" (the calendar, opened from home). The moves are drawn from the
// application's seed, so a seeded run shows the same screen every time.
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace ninefold {

// The scene names SetUpScene knows, in the order a player meets them.
const std::vector<std::string>& SceneNames();

// Plays the scene built by BuildGameScene to the named screen and lets its animations
// settle. Returns an empty text, or why the screen could not be reached (an unknown
// name among them).
std::string SetUpScene(engine::Application& app, const std::string& scene);

// Makes the player of app's store one who has closed the guide before, unless the store
// already says whether the guide was closed: a scene other than "guide" starts as a
// returning player sees it. Call it before BuildGameScene.
void MarkReturningPlayer(engine::Application& app);

}  // namespace ninefold
