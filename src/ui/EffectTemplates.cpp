/*
 * Builds the short pop-up effects shown over the board and plays their motion. Each builder makes
 * a root, hangs pictures and labels beneath it, and gives Start two functions: one writes the
 * starting values, the other places timed tweens on a sequence. A PopUpMotion on the root keeps
 * both and runs them in that order, at once if it is active and again whenever it is enabled. The
 * tweens name only their end values, so a property that the timeline changes must also be written
 * by the reset, or a replay would begin where the last one stopped. RegisterEffectTemplates hands
 * the builders over under the controller's template names.
 */
#include "ui/EffectTemplates.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "effects/AnimationController.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/ParticleBurst.h"
#include "engine/Resources.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "ui/UiPalette.h"

namespace ninefold::effect_look {

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace tw = engine::Tweens;

constexpr Color kGoldLight = Color::Hex(0xFFEC8F);
// Used through WithAlpha for the rays and the glows. That alpha lasts only until the first reset,
// which writes 0; the timeline then fades to its own figure, so brightness is tuned in the tweens.
constexpr Color kGoldGlow = Color::Hex(0xFFC22E);
// Outlines are paired with what they surround: ink for cream figures and words, brown for gold
// lettering, red for the cream text on the ribbon.
constexpr Color kInkOutline = Color(0.07f, 0.06f, 0.2f, 0.92f);
constexpr Color kBrownOutline = Color::Hex(0x7A3A06, 0.95f);
constexpr Color kRedOutline = Color::Hex(0x7A1424, 0.9f);
constexpr Color kTextShadow = Color(0.03f, 0.03f, 0.12f, 0.6f);
constexpr Color kBandColour = Color::Hex(0x141A4A, 0.88f);

// Plays an effect's motion from the start each time its object is switched on. The
// motion moves the effect's parts only, never its root, which belongs to whoever
// placed it; the tweens belong to this component, so a caller clearing the root's
// tweens leaves the motion alone.
class PopUpMotion : public engine::Component {
  public:
    // Puts every part where the motion begins.
    std::function<void()> reset;
    // Lays the motion out on a fresh timeline.
    std::function<void(engine::Sequence&)> build;

    // Safe to call in the middle of a run: the old timeline is stopped before the reset writes, so
    // no leftover tween can move a part away from its starting value.
    void Replay() {
        Stop();
        // Both functions are empty until Start fills them, so an enable that comes earlier does
        // nothing. When the object is inactive nothing is played either, and OnEnable starts the
        // motion later.
        if (!reset || !build || !IsActiveAndEnabled()) return;
        reset();
        sequence_ = engine::Sequence::Create();
        sequence_->SetTarget(this);
        build(*sequence_);
    }

  protected:
    void OnEnable() override { Replay(); }
    void OnDisable() override { Stop(); }

  private:
    // Dropping the pointer after the kill lets this run twice in a row, as when a disable is
    // followed by the Stop at the head of Replay on the next enable.
    void Stop() {
        if (sequence_) sequence_->Kill(false);
        sequence_.reset();
    }
    engine::SequencePtr sequence_;
};

// Position and size are in canvas units relative to the parent. The objects of these effects are
// all created through here, so a change here reaches every part of every effect.
GameObject* ChildAt(const char* name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetAnchoredPosition(at);
    go->transform().SetSizeDelta(size);
    return go;
}

// The root of an effect. It draws in the order of the layer it is shown on, so the
// screen that owns that layer decides what lies above it (dialogs must); it never
// takes a touch meant for the board beneath.
GameObject* EffectRoot(const char* name, GameObject* parent, Vec2 size) {
    // The motions fade groups further down and leave this root group's alpha alone, so a fade by
    // the caller on the root combines with the effect's own instead of fighting it.
    GameObject* root = ChildAt(name, parent, {0, 0}, size);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
    return root;
}

engine::Image* Picture(const char* name, GameObject* parent, std::string_view sprite, Vec2 at, Vec2 size,
                       Color colour = Color::White()) {
    auto* image = ChildAt(name, parent, at, size)->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->color = colour;
    // The picture itself is no touch target, whatever the groups above it are set to.
    image->raycastTarget = false;
    return image;
}

// Bold, outlined and shadowed: readable over any block colour.
engine::Text* Label(const char* name, GameObject* parent, Vec2 at, Vec2 size, float fontSize, Color colour,
                    Color outline, float outlineWidth) {
    auto* text = ChildAt(name, parent, at, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = colour;
    text->bold = true;
    text->wrap = false;
    text->outlineColor = outline;
    text->outlineWidth = outlineWidth;
    text->shadowColor = kTextShadow;
    // Offset and softness grow with the lettering so that the shadow looks alike at every size: a
    // 250 label gets a shadow 15 units down with a softness of 12.5, an 84 label about 5 down and
    // 4.2 soft.
    text->shadowOffset = {0, -fontSize * 0.06f};
    text->shadowSoftness = fontSize * 0.05f;
    text->raycastTarget = false;
    return text;
}

// Effects show numbers of any length and words of any language on one line: they
// shrink to fit rather than wrap.
engine::Text* OneLine(engine::Text* text) {
    text->wrap = false;
    text->bestFit = true;
    // The built size becomes the ceiling, so fitting can only make the text smaller. This reads
    // fontSize, so the call has to come after Label has set it; a later change of fontSize would
    // not move the ceiling.
    text->maxSize = text->fontSize;
    return text;
}

// For a part that fades as a whole: one alpha covers everything beneath the object, so the labels
// and pictures inside need no fade of their own.
engine::CanvasGroup* Group(GameObject* go) {
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
    return group;
}

// Gold stars and sparks thrown out of the middle of the effect.
engine::ParticleBurst* Sparkles(GameObject* parent, int count, float speedMax) {
    GameObject* go = ChildAt("Sparkles", parent, {0, 0}, {10, 10});
    auto* burst = go->AddComponent<engine::ParticleBurst>();
    // The sprites are looked up through the scene's application, so the parent must already belong
    // to a scene when the effect is built.
    engine::Resources& resources = go->scene()->app().resources();
    // The star is listed twice, which makes it two of the three entries. A sprite that is not
    // found is left out, so the list may end up shorter or empty.
    for (const char* sprite : {"particle_star", "particle_spark", "particle_star"})
        if (auto s = resources.GetSprite(sprite)) burst->sprites.push_back(std::move(s));
    burst->count = count;
    burst->particleSize = {62, 62};
    // The slowest particle has two fifths of the top speed: 1300 gives 520 to 1300, 1100 gives 440
    // to 1100. The spread fills the burst instead of leaving a hollow ring.
    burst->speedMin = speedMax * 0.4f;
    burst->speedMax = speedMax;
    burst->lifetimeMin = 0.55f;
    burst->lifetimeMax = 1.0f;
    burst->gravity = {0, -1300};
    burst->startScale = 1.1f;
    burst->endScale = 0.3f;
    burst->startColor = kGoldLight;
    burst->fadeFrom = 0.45f;
    return burst;
}

// Goes on the effect's root, so switching the root on or off starts or stops the whole motion.
PopUpMotion* Motion(GameObject* root) {
    return root->AddComponent<PopUpMotion>();
}

// Wires the motion and plays it once now, for the copy that is being built.
void Start(PopUpMotion* motion, std::function<void()> reset, std::function<void(engine::Sequence&)> build) {
    // Both functions have to be in place before Replay, which returns without playing while either
    // is missing.
    motion->reset = std::move(reset);
    motion->build = std::move(build);
    motion->Replay();
}

// ---------------------------------------------------------------------------------------
// "+25" over the cleared cells: pops up, drifts up and fades away.

constexpr float kScoreRise = 190.0f;

// Everything that moves sits under Content, so the root stays where the caller put it. The motion
// never writes the text, so a replay keeps whatever figure was set last.
GameObject* BuildScore(GameObject* parent) {
    GameObject* root = EffectRoot("ItemEfScore", parent, {420, 200});
    GameObject* content = ChildAt("Content", root, {0, 0}, {420, 200});
    engine::CanvasGroup* fade = Group(content);
    OneLine(Label("TextScore", content, {0, 0}, {420, 200}, 104, palette::kCream, kInkOutline, 7))
        ->SetText("+0");

    // The functions live on in the PopUpMotion after this builder returns, so they carry their own
    // copies of these handles; capturing locals by reference would leave them dangling.
    engine::Ref<GameObject> c(content);
    engine::Ref<engine::CanvasGroup> f(fade);
    Start(
        Motion(root),
        [c, f] {
            c->transform().SetAnchoredPosition({0, -20});
            c->transform().SetLocalScale(0.55f);
            f->alpha = 0;
        },
        [c, f](engine::Sequence& s) {
            s.Insert(0, tw::Scale(c.Get(), 1.0f, 0.3f)->SetEase(Ease::OutBack));
            s.Insert(0, tw::FadeGroup(f.Get(), 1, 0.12f)->SetEase(Ease::OutQuad));
            // Runs from -20 to 190, a climb of 210 units, across the whole 1.35 seconds. The
            // easing spends most of it early, so the figure has nearly come to rest while it can
            // be read.
            s.Insert(0, tw::AnchorMoveY(c.Get(), kScoreRise, 1.35f)->SetEase(Ease::OutCubic));
            // Starts at 0.9 and lasts 0.45, so the fade and the shrink end together with the climb
            // at 1.35. Changing one length means adjusting the others.
            s.Insert(0.9f, tw::FadeGroup(f.Get(), 0, 0.45f)->SetEase(Ease::InQuad));
            s.Insert(0.9f, tw::Scale(c.Get(), 0.9f, 0.45f)->SetEase(Ease::InQuad));
        });
    return root;
}

// ---------------------------------------------------------------------------------------
// The combo burst: a gold "x2" punches in over a glow and turning rays, its points
// slide up beneath it, sparkles fly out; then it all swells a little and fades.

GameObject* BuildCombo(GameObject* parent) {
    // Rays, glow and sparkles hang from the root and not from Content, so Content's punch and
    // swell do not scale them and its group does not fade them. That is why the rays and the glow
    // have fade-outs of their own.
    GameObject* root = EffectRoot("ItemEfCombo", parent, {1000, 700});
    engine::Image* rays = Picture("Rays", root, "ef_rays", {0, 30}, {1000, 1000}, kGoldGlow.WithAlpha(0.3f));
    engine::Image* glow = Picture("Glow", root, "glow_soft", {0, 30}, {900, 760}, kGoldGlow.WithAlpha(0.6f));
    GameObject* content = ChildAt("Content", root, {0, 0}, {1000, 700});
    engine::CanvasGroup* fade = Group(content);
    engine::Text* number =
        OneLine(Label("TextNumber", content, {0, 60}, {900, 300}, 250, palette::kGold, kBrownOutline, 11));
    number->SetText("x2");
    engine::Text* score =
        OneLine(Label("TextScore", content, {0, -150}, {800, 160}, 116, palette::kCream, kInkOutline, 8));
    score->SetText("+0");
    engine::ParticleBurst* burst = Sparkles(root, 26, 1300);

    engine::Ref<GameObject> c(content), r(rays->gameObject()), g(glow->gameObject());
    engine::Ref<engine::Image> rayImage(rays), glowImage(glow);
    engine::Ref<engine::CanvasGroup> f(fade);
    engine::Ref<engine::Text> n(number), sc(score);
    engine::Ref<engine::ParticleBurst> b(burst);
    Start(
        Motion(root),
        [=] {
            c->transform().SetLocalScale(0.2f);
            f->alpha = 0;
            // No tween here moves the number; this only puts it back at its built place should
            // something else have shifted it.
            n->transform().SetAnchoredPosition({0, 60});
            sc->transform().SetAnchoredPosition({0, -250});
            sc->color.a = 0;
            r->transform().SetLocalScale(0.4f);
            r->transform().SetLocalRotation(0);
            rayImage->color.a = 0;
            g->transform().SetLocalScale(0.3f);
            glowImage->color.a = 0;
            // Ends a burst left from an earlier run, so a quick replay does not begin with old
            // sparks in the air.
            b->Stop();
        },
        [=](engine::Sequence& s) {
            // In: the number overshoots, then a punch makes it land.
            s.Insert(0, tw::FadeGroup(f.Get(), 1, 0.12f));
            s.Insert(0, tw::Scale(c.Get(), 1.0f, 0.32f)->SetEase(Ease::OutBack));
            // Begins at 0.32, exactly when the scale-in ends. Both write Content's scale, so if
            // they overlapped they would pull against each other.
            s.Insert(0.32f, tw::PunchScale(c.Get(), {0.14f, 0.14f, 0}, 0.4f, 6, 0.5f));
            s.Insert(0, tw::Fade(glowImage.Get(), 0.7f, 0.25f)->SetEase(Ease::OutQuad));
            s.Insert(0, tw::Scale(g.Get(), 1.1f, 0.45f)->SetEase(Ease::OutCubic));
            // Takes over the glow's scale at 0.45, where the growth stops, and settles until 1.35,
            // the moment the glow starts to fade.
            s.Insert(0.45f, tw::Scale(g.Get(), 0.95f, 0.9f)->SetEase(Ease::InOutSine));
            s.Insert(0.05f, tw::Fade(rayImage.Get(), 0.32f, 0.35f)->SetEase(Ease::OutQuad));
            s.Insert(0.05f, tw::Scale(r.Get(), 1.0f, 0.5f)->SetEase(Ease::OutCubic));
            // Turns at an even pace for the full 1.9 seconds, which is also when Content's fade
            // ends (1.45 + 0.45), so the rays never stand still while visible. A longer effect
            // needs a longer turn.
            s.Insert(
                0,
                tw::LocalRotate(r.Get(), 45, 1.9f, engine::RotateMode::FastBeyond360)->SetEase(Ease::Linear));
            // The burst may be gone by the time the callback runs, so the handle is tested first.
            s.InsertCallback(0.1f, [b] {
                if (b) b->Play();
            });
            // The points rise into place under the number.
            s.Insert(0.18f, tw::AnchorMoveY(sc->gameObject(), -150, 0.4f)->SetEase(Ease::OutCubic));
            // The points start 100 units low at -250 and are invisible until 0.18; they are fully
            // opaque at 0.48, shortly before the rise ends at 0.58.
            s.Insert(0.18f, tw::Fade(sc.Get(), 1, 0.3f)->SetEase(Ease::OutQuad));
            // Out: a gentle swell while everything fades.
            s.Insert(1.45f, tw::FadeGroup(f.Get(), 0, 0.45f)->SetEase(Ease::InQuad));
            s.Insert(1.45f, tw::Scale(c.Get(), 1.12f, 0.45f)->SetEase(Ease::OutQuad));
            s.Insert(1.35f, tw::Fade(glowImage.Get(), 0, 0.5f)->SetEase(Ease::InQuad));
            s.Insert(1.35f, tw::Fade(rayImage.Get(), 0, 0.5f)->SetEase(Ease::InQuad));
        });
    return root;
}

// ---------------------------------------------------------------------------------------
// The praise of a streak: a star turns in beside "Good!", the points below, and the
// whole pop-up drifts up and fades like the score.

GameObject* BuildGood(GameObject* parent) {
    // Unlike the combo's, this glow lies inside Content: it rises, scales and fades out with the
    // rest and needs only a fade-in.
    GameObject* root = EffectRoot("ItemEfGood", parent, {640, 320});
    GameObject* content = ChildAt("Content", root, {0, 0}, {640, 320});
    engine::CanvasGroup* fade = Group(content);
    engine::Image* glow =
        Picture("Glow", content, "glow_soft", {0, 30}, {620, 300}, kGoldGlow.WithAlpha(0.35f));
    engine::Image* star = Picture("Star", content, "icon_star", {-190, 50}, {150, 150});
    engine::Text* word =
        OneLine(Label("TextGood", content, {60, 50}, {420, 150}, 112, palette::kGold, kBrownOutline, 8));
    word->SetTerm("PUBLIC_TEXT_GOOD");
    OneLine(Label("TextScore", content, {0, -75}, {500, 120}, 84, palette::kCream, kInkOutline, 6))
        ->SetText("+0");

    engine::Ref<GameObject> c(content), st(star->gameObject());
    engine::Ref<engine::Image> gl(glow);
    engine::Ref<engine::CanvasGroup> f(fade);
    Start(
        Motion(root),
        [=] {
            c->transform().SetAnchoredPosition({0, -10});
            c->transform().SetLocalScale(0.45f);
            f->alpha = 0;
            st->transform().SetLocalRotation(-120);
            st->transform().SetLocalScale(0.3f);
            gl->color.a = 0;
        },
        [=](engine::Sequence& s) {
            s.Insert(0, tw::FadeGroup(f.Get(), 1, 0.12f));
            s.Insert(0, tw::Scale(c.Get(), 1.0f, 0.32f)->SetEase(Ease::OutBack));
            // Turns from -120 degrees to upright. OutBack carries the star a little past upright
            // before it settles at 0.5.
            s.Insert(0.05f, tw::LocalRotate(st.Get(), 0, 0.45f)->SetEase(Ease::OutBack));
            s.Insert(0.05f, tw::Scale(st.Get(), 1.0f, 0.4f)->SetEase(Ease::OutBack));
            // Waits for the star's own scale-in, which runs from 0.05 to 0.45, because both write
            // the same scale.
            s.Insert(0.45f, tw::PunchScale(st.Get(), {0.18f, 0.18f, 0}, 0.35f, 5, 0.5f));
            s.Insert(0, tw::Fade(gl.Get(), 0.35f, 0.3f));
            s.Insert(0, tw::AnchorMoveY(c.Get(), 150, 1.35f)->SetEase(Ease::OutCubic));
            s.Insert(0.95f, tw::FadeGroup(f.Get(), 0, 0.45f)->SetEase(Ease::InQuad));
        });
    return root;
}

// ---------------------------------------------------------------------------------------
// "No more space!": a dark band opens across the board, the words slide in from the
// left and settle, and after a while slide out to the right as the band closes.

GameObject* BuildNoSpace(GameObject* parent) {
    // Band and words are siblings with a group each, so squashing the band's height does not
    // squash the words, and the two can fade at different times. The band is 1800 wide on a root
    // of 1440, so it reaches 180 units past either side.
    GameObject* root = EffectRoot("ItemNoMoveTip", parent, {1440, 320});
    GameObject* band = ChildAt("Band", root, {0, 0}, {1800, 280});
    engine::CanvasGroup* bandFade = Group(band);
    Picture("Shade", band, "ef_band", {0, 0}, {1800, 280}, kBandColour);
    Picture("LineTop", band, "ef_band_line", {0, 128}, {1800, 14}, palette::kGold);
    Picture("LineBottom", band, "ef_band_line", {0, -128}, {1800, 14}, palette::kGold);
    GameObject* words = ChildAt("Words", root, {0, 0}, {1400, 240});
    engine::CanvasGroup* wordsFade = Group(words);
    engine::Text* tip =
        OneLine(Label("TextTip", words, {0, 4}, {1400, 200}, 128, palette::kCream, kInkOutline, 8));
    tip->SetTerm("PUBLIC_TEXT_NOSPACE");

    engine::Ref<GameObject> bd(band), w(words);
    engine::Ref<engine::CanvasGroup> bf(bandFade), wf(wordsFade);
    Start(
        Motion(root),
        [=] {
            // Zero height, full width: the band opens from a flat line.
            bd->transform().SetLocalScale(Vec3{1, 0, 1});
            bf->alpha = 0;
            // The words' box is 1400 wide, so centred at -1500 it spans -2200 to -800, wholly left
            // of the root's edge at -720. The exit to 1500 mirrors this on the right.
            w->transform().SetAnchoredPosition({-1500, 0});
            wf->alpha = 0;
        },
        [=](engine::Sequence& s) {
            s.Insert(0, tw::ScaleY(bd.Get(), 1, 0.3f)->SetEase(Ease::OutCubic));
            s.Insert(0, tw::FadeGroup(bf.Get(), 1, 0.2f));
            s.Insert(0.1f, tw::AnchorMoveX(w.Get(), 0, 0.55f)->SetEase(Ease::OutBack));
            s.Insert(0.1f, tw::FadeGroup(wf.Get(), 1, 0.3f));
            // The words arrive at 0.65 and leave at 2.35, which gives 1.7 seconds to read them.
            // InBack draws them slightly left before they shoot off to the right.
            s.Insert(2.35f, tw::AnchorMoveX(w.Get(), 1500, 0.45f)->SetEase(Ease::InBack));
            s.Insert(2.45f, tw::FadeGroup(wf.Get(), 0, 0.35f)->SetEase(Ease::InQuad));
            // The band starts closing at 2.5, after the words have begun to leave, and is shut at
            // 2.85, just after they are gone at 2.8.
            s.Insert(2.5f, tw::ScaleY(bd.Get(), 0, 0.35f)->SetEase(Ease::InCubic));
            s.Insert(2.5f, tw::FadeGroup(bf.Get(), 0, 0.35f)->SetEase(Ease::InQuad));
        });
    return root;
}

// ---------------------------------------------------------------------------------------
// "New best!": a ribbon springs open, the crown drops onto it, sparkles burst; the
// crown rocks gently until the ribbon fades.

GameObject* BuildNewBest(GameObject* parent) {
    // The root takes its name from the controller's constant and not from a literal, so the two
    // stay in step if the name changes.
    GameObject* root = EffectRoot(AnimationController::kNewBestName, parent, {800, 360});
    GameObject* content = ChildAt("Content", root, {0, 0}, {800, 360});
    engine::CanvasGroup* fade = Group(content);
    engine::Image* glow =
        Picture("Glow", content, "glow_soft", {0, 10}, {860, 420}, kGoldGlow.WithAlpha(0.5f));
    GameObject* ribbon = Picture("Ribbon", content, "ef_ribbon", {0, -20}, {740, 190})->gameObject();
    // Sliced drawing keeps the ribbon's ends in shape at this size instead of stretching the whole
    // picture.
    ribbon->GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
    // A child of the ribbon, so the words spring open together with it.
    OneLine(Label("TextTip", ribbon, {0, 16}, {560, 120}, 74, palette::kCream, kRedOutline, 6))
        ->SetTerm("PUBLIC_TEXT_NEWBEST");
    engine::Image* crown = Picture("Crown", content, "icon_crown", {0, 115}, {150, 150});
    engine::ParticleBurst* burst = Sparkles(content, 18, 1100);

    engine::Ref<GameObject> c(content), rb(ribbon), cr(crown->gameObject());
    engine::Ref<engine::Image> gl(glow), crownImage(crown);
    engine::Ref<engine::CanvasGroup> f(fade);
    engine::Ref<engine::ParticleBurst> b(burst);
    Start(
        Motion(root),
        [=] {
            // The exit leaves Content at 0.92, so a replay has to set it back to full size; the
            // scale-in belongs to the ribbon here.
            c->transform().SetLocalScale(1.0f);
            f->alpha = 0;
            rb->transform().SetLocalScale(Vec3{0.2f, 0.6f, 1});
            cr->transform().SetAnchoredPosition({0, 330});
            cr->transform().SetLocalRotation(0);
            // The crown waits at 330, well above the root's top edge at 180, so it stays invisible
            // until its drop begins at 0.2.
            crownImage->color.a = 0;
            gl->color.a = 0;
            b->Stop();
        },
        [=](engine::Sequence& s) {
            s.Insert(0, tw::FadeGroup(f.Get(), 1, 0.15f));
            s.Insert(0, tw::Scale(rb.Get(), 1.0f, 0.45f)->SetEase(Ease::OutBack));
            s.Insert(0.05f, tw::Fade(gl.Get(), 0.55f, 0.4f));
            s.Insert(0.2f, tw::Fade(crownImage.Get(), 1, 0.15f));
            // Falls 215 units, from 330 to 115, its built place, and comes to rest at 0.75. The
            // sparkles go off at 0.45 while it is still bouncing, and the punch of the whole
            // ribbon answers the landing at 0.75.
            s.Insert(0.2f, tw::AnchorMoveY(cr.Get(), 115, 0.55f)->SetEase(Ease::OutBounce));
            s.InsertCallback(0.45f, [b] {
                if (b) b->Play();
            });
            s.Insert(0.75f, tw::PunchScale(c.Get(), {0.06f, 0.06f, 0}, 0.35f, 4, 0.5f));
            // Rock the crown a few times: one side, the other, back to rest.
            s.Insert(0.9f, tw::LocalRotate(cr.Get(), 8, 0.45f)->SetEase(Ease::InOutSine));
            // Each swing starts where the one before ends: 0.9, 1.35, 2.25, 3.05. This one covers
            // 16 degrees, twice the first, and so takes twice as long, which keeps the pace even.
            s.Insert(1.35f, tw::LocalRotate(cr.Get(), -8, 0.9f)->SetEase(Ease::InOutSine));
            s.Insert(2.25f, tw::LocalRotate(cr.Get(), 6, 0.8f)->SetEase(Ease::InOutSine));
            s.Insert(3.05f, tw::LocalRotate(cr.Get(), 0, 0.4f)->SetEase(Ease::InOutSine));
            // Dims the glow from 0.55 to 0.3 between 1.2 and 2.4; what remains goes out with
            // Content's group at the end.
            s.Insert(1.2f, tw::Fade(gl.Get(), 0.3f, 1.2f)->SetEase(Ease::InOutSine));
            s.Insert(3.4f, tw::FadeGroup(f.Get(), 0, 0.5f)->SetEase(Ease::InQuad));
            s.Insert(3.4f, tw::Scale(c.Get(), 0.92f, 0.5f)->SetEase(Ease::InQuad));
        });
    return root;
}

// ---------------------------------------------------------------------------------------
// The collected item: the controller swells, flies and shrinks the root; the item
// wobbles and its glow breathes while it travels.

GameObject* BuildCollect(GameObject* parent) {
    // Only the item's rotation and the glow are animated, which leaves the root's position and
    // scale free for the controller. There is no fade-out: after 0.95 seconds the item rests
    // upright with the glow still lit, so removing it is up to whoever shows it.
    GameObject* root = EffectRoot("Anim_Collect", parent, {160, 160});
    engine::Image* glow = Picture("Glow", root, "glow_soft", {0, 0}, {280, 280}, kGoldGlow.WithAlpha(0.55f));
    engine::Image* item = Picture("Item", root, "collect_item", {0, 0}, {140, 140});

    engine::Ref<GameObject> it(item->gameObject()), g(glow->gameObject());
    engine::Ref<engine::Image> gl(glow);
    Start(
        Motion(root),
        [=] {
            it->transform().SetLocalRotation(0);
            g->transform().SetLocalScale(0.6f);
            gl->color.a = 0;
        },
        [=](engine::Sequence& s) {
            s.Insert(0, tw::Fade(gl.Get(), 0.7f, 0.3f));
            s.Insert(0, tw::Scale(g.Get(), 1.2f, 0.4f)->SetEase(Ease::OutSine));
            s.Insert(0.4f, tw::Scale(g.Get(), 0.9f, 0.3f)->SetEase(Ease::InOutSine));
            s.Insert(0.15f, tw::LocalRotate(it.Get(), -12, 0.25f)->SetEase(Ease::InOutSine));
            // Swings 24 degrees, from -12 to 12, in step with the glow's shrinking from 0.4 to
            // 0.7; the last swing brings the item upright.
            s.Insert(0.4f, tw::LocalRotate(it.Get(), 12, 0.3f)->SetEase(Ease::InOutSine));
            s.Insert(0.7f, tw::LocalRotate(it.Get(), 0, 0.25f)->SetEase(Ease::InOutSine));
        });
    return root;
}

}  // namespace

}  // namespace ninefold::effect_look

namespace ninefold {

// Passes the builder functions themselves, not finished objects. A builder takes the parent to
// hang the effect on and returns the new root, already wired to its motion.
void RegisterEffectTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(AnimationController::kScoreTemplate, effect_look::BuildScore);
    resources.RegisterTemplate(AnimationController::kComboTemplate, effect_look::BuildCombo);
    resources.RegisterTemplate(AnimationController::kStrikeTemplate, effect_look::BuildGood);
    resources.RegisterTemplate(AnimationController::kNoSpaceTemplate, effect_look::BuildNoSpace);
    resources.RegisterTemplate(AnimationController::kNewBestTemplate, effect_look::BuildNewBest);
    resources.RegisterTemplate(AnimationController::kCollectTemplate, effect_look::BuildCollect);
}

}  // namespace ninefold
