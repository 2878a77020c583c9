#pragma once
// The one-line label of the screen and dialog templates: it shrinks to fit its box, down
// to half its size, and carries the game's text shadow unless asked not to.
#include "engine/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ninefold {

engine::Text* FittedLabel(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                          float fontSize, engine::Color colour, bool shadow = true, bool bold = true);

}  // namespace ninefold
