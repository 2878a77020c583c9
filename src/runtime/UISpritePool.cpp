/*
 * Answers sprite lookups from the application's resources, holding only the list of names and the
 * full sprite list itself; each getter first runs the listing if none has happened yet.
 */
#include "runtime/UISpritePool.h"

#include "engine/Resources.h"

namespace ninefold {

void UISpritePool::LoadAllSprite() {
    names_ = app().resources().SpriteNames();
    allSpritesList.clear();
    loaded = true;
}

void UISpritePool::EnsureLoaded() {
    if (!loaded) LoadAllSprite();
}

UISpritePool::SpritePtr UISpritePool::GetSpriteByName(std::string_view name) {
    EnsureLoaded();
    return app().resources().GetSprite(name);
}

std::vector<UISpritePool::SpritePtr> UISpritePool::GetSprites(std::string_view part) {
    EnsureLoaded();
    return app().resources().GetSprites(part);
}

const std::vector<UISpritePool::SpritePtr>& UISpritePool::GetAllSprites() {
    EnsureLoaded();
    // Filled on first use and kept until LoadAllSprite clears it; an empty result is asked for
    // again.
    if (allSpritesList.empty()) allSpritesList = app().resources().AllSprites();
    return allSpritesList;
}

const std::vector<std::string>& UISpritePool::SpriteNames() {
    EnsureLoaded();
    return names_;
}

}  // namespace ninefold
