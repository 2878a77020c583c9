#pragma once
// Small builders for screens and templates made in code: a positioned rectangle, an
// image, a text and a button, each placed by its anchored position and size. Images
// and texts built here do not take touches unless the caller says so.
#include <optional>
#include <string_view>

#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {

class Button;
class GameObject;
class Text;

namespace ui {

GameObject* Node(const char* name, GameObject* parent, Vec2 at, Vec2 size);
Image* MakeImage(const char* name, GameObject* parent, std::string_view sprite, Vec2 at, Vec2 size,
                 Image::Type type = Image::Type::Simple);
Text* MakeText(const char* name, GameObject* parent, Vec2 at, Vec2 size, float fontSize, Color colour,
               std::optional<Color> shadow = std::nullopt);
// A sliced image that takes touches, with a Button.
Button* MakeButton(const char* name, GameObject* parent, std::string_view sprite, Vec2 at, Vec2 size);

}  // namespace ui
}  // namespace engine
