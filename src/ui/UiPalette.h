#pragma once
// The colours shared by every screen, dialog and effect drawn in code, so that they
// read as one game: cream text on the indigo background, gold accents, one soft
// text shadow.
#include "engine/Math.h"

namespace ninefold::palette {

inline constexpr engine::Color kCream = engine::Color::Hex(0xFFF4DE);
inline constexpr engine::Color kGold = engine::Color::Hex(0xFFD166);
inline constexpr engine::Color kTextShadow = engine::Color(0.05f, 0.05f, 0.15f, 0.55f);

}  // namespace ninefold::palette
