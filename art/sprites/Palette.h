#pragma once
// Ninefold's palette. Every sprite takes its colours from here, so the game reads as one
// piece: a calm deep indigo night behind everything, warm cream for dialogs, eight
// saturated block colours of equal weight (none shouts over the others), gold for coins
// and rewards and cool neutral greys for what is disabled.
#include "Geometry.h"

namespace art {

namespace palette {

// Background family, lightest at the top of the screen.
inline constexpr Color kNightTop = Hex(0x3B4899);
inline constexpr Color kNightMid = Hex(0x29337A);
inline constexpr Color kNightBottom = Hex(0x181E50);
inline constexpr Color kNightDeep = Hex(0x11153D);
// The board sits a step darker than the background; its 3x3 squares alternate around it.
inline constexpr Color kBoard = Hex(0x1A2057);
inline constexpr Color kSquareLight = Hex(0x303C8C);
inline constexpr Color kSquareDark = Hex(0x212963);
inline constexpr Color kCellEmpty = Hex(0x35418F);
// Shadows are tinted with this ink rather than black, which keeps them inside the family.
inline constexpr Color kInk = Hex(0x0C0B2E);

// Dialog panels.
inline constexpr Color kCream = Hex(0xFFF5E1);
inline constexpr Color kCreamShade = Hex(0xF6E2BF);
inline constexpr Color kCreamEdge = Hex(0xDDB98A);
inline constexpr Color kCreamInk = Hex(0x8C5B36);

// Block colours.
inline constexpr Color kRed = Hex(0xFF5B5E);     // coral red
inline constexpr Color kOrange = Hex(0xFF9435);  // tangerine
inline constexpr Color kYellow = Hex(0xFFD040);  // sunflower
inline constexpr Color kGreen = Hex(0x62CC4E);   // leaf green
inline constexpr Color kTeal = Hex(0x25C6B4);
inline constexpr Color kBlue = Hex(0x3EA6F5);    // sky blue
inline constexpr Color kPurple = Hex(0x9D6CF2);  // violet
inline constexpr Color kPink = Hex(0xFF6FB3);

// Coins and rewards.
inline constexpr Color kGold = Hex(0xFFC22E);
inline constexpr Color kGoldLight = Hex(0xFFEC8F);
inline constexpr Color kGoldDark = Hex(0xE08A0C);
inline constexpr Color kGoldDeep = Hex(0xA65A0A);

// Disabled states.
inline constexpr Color kGrey = Hex(0xA1A7BC);
inline constexpr Color kGreyLight = Hex(0xCDD1DE);
inline constexpr Color kGreyDark = Hex(0x6C728B);

inline constexpr Color kWhite = Hex(0xFFFFFF);
inline constexpr Color kWarmWhite = Hex(0xFFFCF2);

}  // namespace palette

// Lighter (amount > 0) or darker (amount < 0) versions of a colour, as a painter mixes them:
// lights drift toward warm yellow and gain value, shades drift toward blue-violet and gain
// saturation, so shading never turns muddy or grey.
Color Shade(Color color, float amount);

// The four values a glossy surface of one colour is painted with.
struct Tone {
    Color light;  // top of the face
    Color base;   // the colour itself
    Color dark;   // lower face and rim
    Color deep;   // the bottom lip and shadow side
};

Tone ToneOf(Color base);
// A neutral white tone, shaded without hue, for sprites that code tints.
Tone NeutralTone();

}  // namespace art
