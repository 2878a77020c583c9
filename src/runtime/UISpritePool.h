#pragma once
// Every sprite of the resource folder's Texture/, looked up by name. The pool lists the
// sprites when it loads and decodes each one the first time it is asked for, so start-up
// pays only for the pictures its first screen shows.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"
#include "runtime/Singleton.h"

namespace ninefold {

class UISpritePool : public Singleton<UISpritePool> {
  public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // Lists every sprite afresh, in load order; decodes none.
    void LoadAllSprite();
    // The first sprite whose name is exactly name; nullptr if none. A pool that was
    // never loaded loads itself first.
    SpritePtr GetSpriteByName(std::string_view name);
    // Every sprite whose name contains part, in list order.
    std::vector<SpritePtr> GetSprites(std::string_view part);
    // Every sprite, decoding those not decoded yet.
    const std::vector<SpritePtr>& GetAllSprites();
    // The names of the listed sprites, in list order.
    const std::vector<std::string>& SpriteNames();

  private:
    void EnsureLoaded();

    std::vector<std::string> names_;
    std::vector<SpritePtr> allSpritesList;
    bool loaded = false;
};

}  // namespace ninefold
