/*
 * Builds the two prop buttons in code and registers them as templates. Both builders start from
 * one shared routine, which lays out the body, icon, badge and price tag and wires them into a
 * PropItem; each then adds its own control, a Toggle or a Button, on the root and hands it to the
 * item. The rotate switch also gets a look component that polls the toggle every frame, so the
 * ring and glow follow its state however it was changed.
 */
#include "ui/PropTemplates.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "ui/PropItem.h"

namespace ninefold {

namespace {
constexpr float kButtonSize = 200.0f;
constexpr float kIconSize = 124.0f;
constexpr float kRingSize = 232.0f;
constexpr float kGlowSize = 340.0f;
constexpr float kBadgeSize = 76.0f;
// Half the badge is 38, so its far corner lies at 108, 8 units outside the 200-unit button.
constexpr engine::Vec2 kBadgeAt{70, 70};
constexpr engine::Vec2 kTagSize{156, 66};
// With a height of 66 the tag spans y -125 to -59, so it overlaps the button's lower edge at -100.
constexpr float kTagY = -92.0f;
constexpr float kCoinSize = 58.0f;
constexpr float kGlowPulseSeconds = 1.4f;

const engine::Color kRingGold{1.0f, 0.78f, 0.22f, 1.0f};
const engine::Color kGlowGold{1.0f, 0.84f, 0.35f, 0.85f};
const engine::Color kLabelOutline{0.12f, 0.1f, 0.3f, 0.85f};

// The rotate switch's look: the toggle itself shows one graphic, but the ring and the
// glow behind the button are two, and the glow breathes while rotation is on. It also
// takes the press, as the refresh button does: the game screen listens to presses on
// an object above the buttons, and a press that went there would never click the switch.
class PropToggleLook : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
  public:
    engine::Ref<engine::Toggle> toggle;
    std::vector<engine::Ref<engine::GameObject>> shownWhileOn;
    engine::Ref<engine::Image> glow;

    void OnPointerDown(engine::PointerEventData&) override {
        // A second finger is ignored while one press is held. Otherwise it would store the
        // shrunken scale as the rest scale, and a button resting at 1 would stay at 0.94 after the
        // release.
        if (!toggle || !toggle->IsInteractable() || pressed_) return;
        pressed_ = true;
        restScale_ = transform().LocalScale();
        transform().SetLocalScale(restScale_ * kPressedScale);
    }
    void OnPointerUp(engine::PointerEventData&) override { Release(); }

  protected:
    // Applied without comparing with shown_, so the objects match the toggle from the first frame
    // whatever state they were built in.
    void Start() override { Show(IsOn()); }
    // Hiding the button in mid-press gives it back its size, so it does not return shrunken.
    void OnDisable() override { Release(); }
    void LateUpdate() override {
        bool on = IsOn();
        // Comparing states also catches changes made without calling the switch's listeners, as
        // PropItem::UpdateToggleState does.
        if (on != shown_) Show(on);
        if (!on) return;
        if (engine::Image* image = glow.Get()) {
            float phase = static_cast<float>(app().time().unscaledTime) * 6.2831853f / kGlowPulseSeconds;
            // The factor swings between 0.6 and 1, so the alpha moves between 0.51 and 0.85, once
            // per kGlowPulseSeconds.
            image->color.a = kGlowGold.a * (0.8f + 0.2f * std::sin(phase));
        }
    }

  private:
    static constexpr float kPressedScale = 0.94f;
    bool IsOn() const { return toggle && toggle->isOn(); }
    void Show(bool on) {
        shown_ = on;
        for (auto& ref : shownWhileOn)
            if (engine::GameObject* go = ref.Get()) go->SetActive(on);
    }
    void Release() {
        // Both the pointer-up and the disabling end here; the flag lets only the first of them
        // restore the scale.
        if (!pressed_) return;
        pressed_ = false;
        transform().SetLocalScale(restScale_);
    }
    bool shown_ = false;
    bool pressed_ = false;
    // Meaningful only while pressed_ is set; each accepted press stores it anew.
    engine::Vec3 restScale_{1, 1, 1};
};

engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vec2 size,
                          engine::Vec2 at = {0, 0}) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
    go->transform().SetSize(size);
    go->transform().SetAnchoredPosition(at);
    return go;
}

// Decoration: never takes a touch away from the button.
engine::Image* Picture(engine::GameObject* go, std::string_view sprite,
                       engine::Color color = engine::Color::White()) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(engine::GameObject* go, std::string text, float size) {
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->fontSize = size;
    label->bold = true;
    label->wrap = false;
    label->color = engine::Color::White();
    label->outlineColor = kLabelOutline;
    label->outlineWidth = 3;
    return label;
}

// The body is returned beside the root because the control sits on the root but uses the body as
// its target graphic.
struct PropParts {
    engine::GameObject* root = nullptr;
    PropItem* item = nullptr;
    engine::Image* body = nullptr;
};

// Behind the button come the parts that only the switch lights up; the badge and the
// price tag sit in front of it.
PropParts BuildProp(engine::GameObject* parent, const char* name, PropType type, std::string_view icon,
                    engine::GameObject** ringOut, engine::Image** glowOut) {
    PropParts parts;
    parts.root = Child(parent, name, {kButtonSize, kButtonSize});
    // The two out pointers go together: a caller that passes ringOut must pass glowOut too, as it
    // is written without a check of its own.
    if (ringOut) {
        engine::GameObject* glow = Child(parts.root, "Glow", {kGlowSize, kGlowSize}, {0, -4});
        *glowOut = Picture(glow, "glow_soft", kGlowGold);
        engine::GameObject* ring = Child(parts.root, "Ring", {kRingSize, kRingSize}, {0, -2});
        Picture(ring, "prop_button", kRingGold);
        *ringOut = ring;
    }

    engine::GameObject* body = Child(parts.root, "Body", {kButtonSize, kButtonSize});
    // Not made with Picture, which would switch raycastTarget off and leave the button without a
    // graphic to touch.
    parts.body = body->AddComponent<engine::Image>();
    parts.body->SetSprite(std::string_view("prop_button"));
    engine::GameObject* iconGo = Child(body, "Icon", {kIconSize, kIconSize}, {0, 6});
    Picture(iconGo, icon);

    engine::GameObject* badge = Child(parts.root, "Badge", {kBadgeSize, kBadgeSize}, kBadgeAt);
    Picture(badge, "badge_count");
    engine::GameObject* count = Child(badge, "Count", {kBadgeSize, kBadgeSize}, {0, 2});
    engine::Text* countText = Label(count, "0", 38);
    countText->outlineColor = engine::Color{0.55f, 0.05f, 0.08f, 0.9f};

    engine::GameObject* tag = Child(parts.root, "PayTip", kTagSize, {0, kTagY});
    auto* tagImage = Picture(tag, "price_tag");
    tagImage->type = engine::Image::Type::Sliced;
    // The coin's centre comes to -78 + 29 + 8 = -41, which leaves 8 units between it and the tag's
    // left edge.
    engine::GameObject* coin =
        Child(tag, "Coin", {kCoinSize, kCoinSize}, {-kTagSize.x / 2 + kCoinSize / 2 + 8, 0});
    Picture(coin, "coin_x128");
    // The box is 86 wide around x 31, so it runs from -12, where the coin ends, to 74, just inside
    // the tag's right edge at 78.
    engine::GameObject* price =
        Child(tag, "Price", {kTagSize.x - kCoinSize - 12, kTagSize.y}, {kCoinSize / 2 + 2, 1});
    Label(price, std::to_string(PropItem::propCost), 40);
    tag->SetActive(false);

    parts.item = parts.root->AddComponent<PropItem>();
    parts.item->propType = type;
    parts.item->textPropCount = countText;
    parts.item->goPayTip = tag;
    parts.item->goCountBadge = badge;
    return parts;
}

engine::GameObject* BuildPropRotate(engine::GameObject* parent) {
    engine::GameObject* ring = nullptr;
    engine::Image* glow = nullptr;
    PropParts parts = BuildProp(parent, "PropRotate", PropType::rotate, "icon_rotation", &ring, &glow);
    auto* toggle = parts.root->AddComponent<engine::Toggle>();
    toggle->targetGraphic = parts.body;
    parts.item->toggleClick = toggle;
    auto* look = parts.root->AddComponent<PropToggleLook>();
    look->toggle = toggle;
    look->glow = glow;
    look->shownWhileOn = {ring, glow->gameObject()};
    // Both start dark, in step with shown_, which is false until the look's Start reads the
    // toggle.
    ring->SetActive(false);
    glow->gameObject()->SetActive(false);
    return parts.root;
}

engine::GameObject* BuildPropRefresh(engine::GameObject* parent) {
    PropParts parts = BuildProp(parent, "PropRefresh", PropType::refresh, "icon_shuffle", nullptr, nullptr);
    auto* button = parts.root->AddComponent<engine::Button>();
    button->targetGraphic = parts.body;
    parts.item->btnClick = button;
    return parts.root;
}
}  // namespace

void RegisterPropTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Prefabs/PropRotate", BuildPropRotate);
    resources.RegisterTemplate("Prefabs/PropRefresh", BuildPropRefresh);
}

}  // namespace ninefold
