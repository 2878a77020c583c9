#pragma once
// The prop buttons of one game. The game screen makes one per game, calls Init and
// UpdateItemsInfo when the game starts, and adds UpdateItemsInfo to the level logic's
// afterMatchGameCB so the buttons follow every drop.
#include <functional>
#include <vector>

#include "engine/Object.h"

namespace ninefold {

class GameLevelLogic;
class PropItem;

class PropMangager {
  public:
    std::vector<engine::Ref<PropItem>> propItems;

    // levelLogic belongs to the game screen, which keeps it alive for as long as this
    // manager (or clears it here first with SetLevelLogic(nullptr)).
    PropMangager(std::vector<engine::Ref<PropItem>> propItems, GameLevelLogic* levelLogic);
    // The items outlive a game: they forget this manager here.
    ~PropMangager();
    PropMangager(const PropMangager&) = delete;
    PropMangager& operator=(const PropMangager&) = delete;

    void Init();
    void UpdateItemsInfo();

    // Runs after every UpdateItemsInfo: what else shows the player's props and coins
    // (the game screen's coin counter) follows them.
    std::function<void()> afterUpdate;

    GameLevelLogic* levelLogic() const { return levelLogic_; }
    void SetLevelLogic(GameLevelLogic* levelLogic) { levelLogic_ = levelLogic; }

  private:
    GameLevelLogic* levelLogic_ = nullptr;
};

}  // namespace ninefold
