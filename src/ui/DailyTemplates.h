#pragma once
// The object templates of the daily challenge calendar: the screen
// "Prefabs/UIDailyChallenge", its day tile "Prefabs/ItemDate", the day's dialog
// "Prefabs/UIDailyInformation" and the reminder "Prefabs/UIDailyTip".
namespace engine {
class Resources;
}  // namespace engine

namespace ninefold {

void RegisterDailyTemplates(engine::Resources& resources);

}  // namespace ninefold
