#pragma once
// Fits the content of a screen or a dialog to the screen the game runs on, whatever its
// shape. The content is laid out on a portrait column of 1440 by 2560 canvas units (the
// reference screen). The canvas scaler alone does not keep it whole: below 9:16 it
// matches width and height halfway, so a 9:21 phone's canvas is narrower than 1440
// units. This component therefore scales its object (the column) uniformly by
//
//     s = min(1, available width / 1440, available height / 2560)
//
// where the available rectangle is the screen's safe area in canvas units, less the
// banner strip at its bottom when keepBannerStrip is set. The column is centred on that
// rectangle and made as tall as it is (at least 2560 units before scaling), so children
// anchored to the column's top or bottom stay by those edges on tall screens while the
// rest stays centred. A wide window keeps a centred portrait column.
//
// The fit runs when the object is enabled and after every frame's updates, so a window
// resized while the game runs (or a safe area that changes) is followed at once. The
// object's parent must cover the whole canvas (a screen or dialog root does).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
struct Screen;
}  // namespace engine

namespace ninefold {

class ColumnFit : public engine::Component {
  public:
    static constexpr engine::Vec2 kColumn{1440, 2560};
    // A phone banner's height, in density-independent pixels (160 per inch).
    static constexpr float kBannerDp = 50;

    // Keep the banner strip below the content free (the game screen).
    bool keepBannerStrip = false;

    // The banner strip in screen pixels (origin bottom left): the bottom of the safe
    // area, 50 dp high, the safe area's width.
    static engine::Rect BannerStrip(const engine::Screen& screen);

    // Keeps a child's place on the column, measured from the column's top (or bottom)
    // edge, so that it follows that edge on taller screens. The child's anchored position
    // is read as from the column's centre and is kept for the reference screen.
    static void PinToTop(engine::GameObject* child);
    static void PinToBottom(engine::GameObject* child);

    // Fits the column now.
    void Fit();
    // The scale applied by the last fit.
    float scale() const { return scale_; }

  protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

  private:
    float scale_ = 1;
};

// Covers the whole screen, the parts outside the safe area included, whatever the
// rectangle of its parent (a screen is fitted to the safe area): for backgrounds, which
// would otherwise leave the strips under a notch or a gesture bar empty.
class ScreenFill : public engine::Component {
  public:
    void Fit();

  protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace ninefold
