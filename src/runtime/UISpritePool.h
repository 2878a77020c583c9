#pragma once
// Every sprite of the resource folder's Texture/, looked up by name.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Texture.h"
#include "runtime/Singleton.h"

namespace ninefold {

class UISpritePool : public Singleton<UISpritePool> {
  public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // Loads every sprite into a fresh list, in load order.
    void LoadAllSprite();
    // The first sprite whose name is exactly name; nullptr if none. A pool that was
    // never loaded loads itself first.
    SpritePtr GetSpriteByName(std::string_view name);
    // Every sprite whose name contains part, in list order.
    std::vector<SpritePtr> GetSprites(std::string_view part);
    const std::vector<SpritePtr>& GetAllSprites();

  private:
    void EnsureLoaded();

    std::vector<SpritePtr> allSpritesList;
    bool loaded = false;
};

}  // namespace ninefold
