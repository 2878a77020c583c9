#pragma once
// The object templates of the home screen, the classic result and the trophy screen:
// "Prefabs/UIHome", "Prefabs/UIAccounts", "Prefabs/UIAccountsNewBest",
// "Prefabs/UITrophyDisplay" and its tile "Prefabs/UITrophyItem".
namespace engine {
class Resources;
}  // namespace engine

namespace ninefold {

void RegisterScreenTemplates(engine::Resources& resources);

}  // namespace ninefold
