/*
 * Makes lighter and darker versions of a colour by way of hue, saturation and value. Shade
 * converts with ToHsv, adjusts the parts in a branch picked by the sign of the amount, and
 * converts back with FromHsv, carrying the alpha across. ToneOf calls Shade three times around one
 * base to fill a Tone.
 */
#include "Palette.h"

namespace art {

namespace {

struct Hsv {
    float h, s, v;  // hue in degrees 0..360
};

Hsv ToHsv(Color c) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    float h = 0;
    if (d > 0) {
        // The + 6 keeps a red with more blue than green positive: -0.5 becomes 5.5, which is 330
        // degrees.
        if (mx == c.r)
            h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0f);
        else if (mx == c.g)
            h = 60 * ((c.b - c.r) / d + 2);
        else
            h = 60 * ((c.r - c.g) / d + 4);
    }
    return {h, mx > 0 ? d / mx : 0, mx};
}

Color FromHsv(Hsv hsv, float alpha) {
    float c = hsv.v * hsv.s;
    float hp = std::fmod(hsv.h / 60.0f + 6, 6.0f);
    float x = c * (1 - std::abs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    float m = hsv.v - c;
    return {r + m, g + m, b + m, alpha};
}

// Turns a hue toward a target by up to `degrees`, the short way round.
float HueToward(float hue, float target, float degrees) {
    // The signed turn in -180..180: from 350 to 55 it is 245 - 180 = 65, up through 0 rather than
    // back by 295.
    float diff = std::fmod(target - hue + 540.0f, 360.0f) - 180.0f;
    float step = std::clamp(diff, -degrees, degrees);
    return std::fmod(hue + step + 360.0f, 360.0f);
}

}  // namespace

Color Shade(Color color, float amount) {
    constexpr float kWarmHue = 55, kCoolHue = 255;
    Hsv hsv = ToHsv(color);
    // A near-grey has almost no hue of its own, so it is neither turned nor given extra
    // saturation, which would bring up a tint.
    bool grey = hsv.s < 0.08f;
    if (amount >= 0) {
        if (!grey) hsv.h = HueToward(hsv.h, kWarmHue, 14 * amount);
        hsv.s = hsv.s * (1 - 0.55f * amount);
        hsv.v = Lerp(hsv.v, 1.0f, amount);
    } else {
        float t = -amount;
        if (!grey) hsv.h = HueToward(hsv.h, kCoolHue, 22 * t);
        hsv.s = std::min(1.0f, hsv.s + (grey ? 0.0f : 0.25f * t));
        // At -0.55 the value drops to 1 - 0.62 * 0.55, about 0.66 of the base.
        hsv.v = hsv.v * (1 - 0.62f * t);
    }
    return FromHsv(hsv, color.a);
}

Tone ToneOf(Color base) {
    return {Shade(base, 0.30f), base, Shade(base, -0.28f), Shade(base, -0.55f)};
}

Tone NeutralTone() {
    return {Hex(0xE4E9F7), Hex(0xCDD5EE), Hex(0x9CA7CC), Hex(0x6C78A3)};
}

}  // namespace art
