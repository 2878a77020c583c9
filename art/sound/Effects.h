#pragma once
// The game's sound effects: short mono clips, each drawn from its own recipe.
#include <functional>
#include <string>
#include <vector>

#include "sound/Track.h"

namespace art::sound {

struct EffectRecipe {
    std::string name;  // the game plays it by this name
    std::function<Track()> render;
};

std::vector<EffectRecipe> EffectRecipes();

}  // namespace art::sound
