#pragma once
// Draws a sprite (or a plain coloured rectangle) in its object's rectangle.
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/Graphic.h"
#include "engine/Texture.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;  // radial fills
    bool preserveAspect = false;
    // Above 0, a pointer only hits where the sprite's alpha reaches it.
    float alphaHitTestMinimumThreshold = 0;

    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    void SetSprite(std::nullptr_t) { sprite.reset(); }
    // Looks the sprite up in the running application's resources; false (and no
    // change) when there is none of that name.
    bool SetSprite(std::string_view name);
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    // Multiplies the image's alpha by the mask's alpha, stretched over the rectangle.
    void SetMask(std::shared_ptr<Texture2D> mask);
    void ClearMask() { SetMask(nullptr); }
    const std::shared_ptr<Texture2D>& Mask() const { return mask_; }

    void Draw(Renderer& renderer, const DrawItem& item) const override;
    bool HitTest(Vec2 localPoint) const override;

    // Where the sprite is drawn inside the rectangle (preserveAspect shrinks it).
    Rect DrawRect() const;

  private:
    // The sprite to draw: the composed one when a mask is set.
    const Sprite* EffectiveSprite() const;

    std::shared_ptr<Texture2D> mask_;
    // The sprite with the mask applied, composed on the CPU and redone only when the
    // sprite, its pixels or the mask change.
    mutable std::shared_ptr<Sprite> masked_;
    mutable std::shared_ptr<Sprite> maskedSource_;
    mutable std::shared_ptr<Texture2D> maskedMask_;
    mutable uint64_t maskedSpriteVersion_ = 0;
    mutable uint64_t maskedMaskVersion_ = 0;
};

}  // namespace engine
