/*
 * Makes the text through the engine's MakeText, then sets its fitting fields; the caller gets the
 * component back and can still change them.
 */
#include "ui/FittedLabel.h"

#include <optional>

#include "engine/Text.h"
#include "engine/UiBuild.h"
#include "ui/UiPalette.h"

namespace ninefold {

engine::Text* FittedLabel(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                          float fontSize, engine::Color colour, bool shadow, bool bold) {
    engine::Text* text =
        engine::ui::MakeText(name, parent, at, size, fontSize, colour,
                             shadow ? std::optional<engine::Color>(palette::kTextShadow) : std::nullopt);
    text->bold = bold;
    text->bestFit = true;
    text->maxSize = fontSize;
    // A label of 60 can shrink to 30, in step with its full size.
    text->minSize = fontSize * 0.5f;
    text->wrap = false;
    return text;
}

}  // namespace ninefold
