#pragma once
// The screen the game sees (the window, or a virtual one headless) and the main
// camera: orthographic, 10 world units high, centred on the origin.
//
// Screen coordinates are pixels with the origin at the bottom left and y up; the
// platform layer flips the window's own coordinates into these.
#include "engine/Math.h"

namespace engine {

struct Screen {
    int width = 540;
    int height = 960;
    float dpi = 160;
    Rect safeArea{0, 0, 540, 960};  // pixels, same axes as the screen

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

class Camera {
  public:
    static constexpr float kViewHeight = 10.0f;  // world units from bottom to top of the screen

    explicit Camera(const Screen& screen) : screen_(&screen) {}

    float PixelsPerUnit() const { return screen_->height / kViewHeight; }
    Vec2 WorldToScreen(Vec2 world) const {
        float ppu = PixelsPerUnit();
        return {screen_->width * 0.5f + world.x * ppu, screen_->height * 0.5f + world.y * ppu};
    }
    Vec2 ScreenToWorld(Vec2 screen) const {
        float ppu = PixelsPerUnit();
        return {(screen.x - screen_->width * 0.5f) / ppu, (screen.y - screen_->height * 0.5f) / ppu};
    }
    // World to the window's pixel grid (origin top left, y down), for drawing.
    Affine WorldToPixels() const {
        float ppu = PixelsPerUnit();
        return {ppu, 0, 0, -ppu, screen_->width * 0.5f, screen_->height * 0.5f};
    }

  private:
    const Screen* screen_;
};

}  // namespace engine
