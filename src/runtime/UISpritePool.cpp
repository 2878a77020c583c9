#include "runtime/UISpritePool.h"

#include "engine/Resources.h"

namespace ninefold {

void UISpritePool::LoadAllSprite() {
    allSpritesList = app().resources().AllSprites();
    loaded = true;
}

void UISpritePool::EnsureLoaded() {
    if (!loaded) LoadAllSprite();
}

UISpritePool::SpritePtr UISpritePool::GetSpriteByName(std::string_view name) {
    EnsureLoaded();
    for (const SpritePtr& sprite : allSpritesList)
        if (sprite && sprite->name == name) return sprite;
    return nullptr;
}

std::vector<UISpritePool::SpritePtr> UISpritePool::GetSprites(std::string_view part) {
    EnsureLoaded();
    std::vector<SpritePtr> out;
    for (const SpritePtr& sprite : allSpritesList)
        if (sprite && sprite->name.find(part) != std::string::npos) out.push_back(sprite);
    return out;
}

const std::vector<UISpritePool::SpritePtr>& UISpritePool::GetAllSprites() {
    EnsureLoaded();
    return allSpritesList;
}

}  // namespace ninefold
