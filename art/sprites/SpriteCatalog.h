#pragma once
// The list of every sprite the game uses: its name, pixel size, how to draw it, and the
// slicing border or pivot that the game's image code reads from sprites.json.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

struct SpriteEntry {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<void(Canvas&)> draw;
    // 9-slice border in pixels: left, bottom, right, top (the order sprites.json uses).
    std::optional<std::array<int, 4>> border;
    // Pivot in fractions of the sprite, (0, 0) at the bottom left; absent means the centre.
    std::optional<std::array<float, 2>> pivot;
};

using SpriteList = std::vector<SpriteEntry>;

// One function per sprite family, each in its own file.
void AddBlockSprites(SpriteList& list);
void AddBoardSprites(SpriteList& list);
void AddPropSprites(SpriteList& list);
void AddUiSprites(SpriteList& list);
void AddIconSprites(SpriteList& list);
void AddTrophySprites(SpriteList& list);
void AddEffectSprites(SpriteList& list);
void AddDialogSprites(SpriteList& list);
void AddSettingsSprites(SpriteList& list);
void AddGuideSprites(SpriteList& list);
void AddDailySprites(SpriteList& list);

// Every sprite, in the order of the families above.
SpriteList AllSprites();

}  // namespace art
