/*
 * Runs a burst from a pool of child objects that grows on demand and is hidden rather than
 * destroyed. Play fills the pool, draws each particle's random values and shows its starting pose.
 * Update then passes the frame time to Simulate, which ages and moves the live particles and has
 * Show turn their state into position, rotation, scale and colour. The burst ends when a step
 * leaves no particle alive, or earlier through Stop, which disabling also calls.
 */
#include "engine/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace engine {

// Replaces the whole list; a null sprite just empties it.
void ParticleBurst::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprites.clear();
    if (sprite) sprites.push_back(std::move(sprite));
}

bool ParticleBurst::SetSprite(std::string_view name) {
    auto sprite = app().resources().GetSprite(name);
    // A failed lookup returns before the list is touched, so the earlier sprites stay in use.
    if (!sprite) {
        LogError(fmt::format("ParticleBurst on {}: no sprite named '{}'", gameObject()->name(), name));
        return false;
    }
    SetSprite(std::move(sprite));
    return true;
}

void ParticleBurst::EnsurePool(int n) {
    // Pooled objects can be destroyed from outside. Dropping their entries first lets the loop
    // make replacements, and lets Play use the handles without testing them.
    std::erase_if(particles_, [](const Particle& p) { return !p.object || !p.image; });
    while (static_cast<int>(particles_.size()) < n) {
        GameObject* go = gameObject()->scene()->CreateObject("Particle", gameObject());
        go->SetActive(false);
        Transform& t = go->transform();
        t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.SetPivot({0.5f, 0.5f});
        auto* image = go->AddComponent<Image>();
        image->raycastTarget = false;
        Particle p;
        p.object = go;
        p.image = image;
        particles_.push_back(std::move(p));
    }
}

void ParticleBurst::Play() {
    // A hidden effect would count as playing without ever moving on.
    if (!IsActiveAndEnabled()) return;
    int n = std::max(0, count);
    EnsurePool(n);
    Random& random = app().effectsRandom();
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        // The pool never shrinks for a smaller count: after a burst of 12, one of 5 hides entries
        // 5 to 11.
        if (static_cast<int>(i) >= n) {
            p.alive = false;
            p.object->SetActive(false);
            continue;
        }
        // The draws come in a fixed order (angle, speed, life, spin, rotation, then a sprite if
        // there are any). Reordering or adding one changes what a given seed plays.
        float angle = random.Range(angleMin, angleMax) * kDegToRad;
        float speed = random.Range(speedMin, speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps life above zero, because Show divides age by it.
        p.life = std::max(0.01f, random.Range(lifetimeMin, lifetimeMax));
        p.spin = random.Range(spinMin, spinMax);
        p.rotation = random.Range(0.0f, 360.0f);
        std::shared_ptr<Sprite> sprite;
        if (!sprites.empty())
            sprite = sprites[static_cast<size_t>(random.Range(0, static_cast<int>(sprites.size())))];
        p.position = {};
        p.age = 0;
        p.alive = true;
        p.image->SetSprite(std::move(sprite));
        p.object->transform().SetSizeDelta(particleSize);
        p.object->SetActive(true);
        // Poses the particle now, so that a reused object does not keep the place and colour of
        // its last burst until the next step.
        Show(p);
    }
    playing_ = n > 0;
}

void ParticleBurst::Stop() {
    for (Particle& p : particles_) {
        p.alive = false;
        if (GameObject* go = p.object.Get()) go->SetActive(false);
    }
    playing_ = false;
}

int ParticleBurst::AliveCount() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                          [](const Particle& p) { return p.alive && p.object; }));
}

std::vector<GameObject*> ParticleBurst::ParticleObjects() const {
    std::vector<GameObject*> out;
    for (const Particle& p : particles_)
        if (GameObject* go = p.object.Get()) out.push_back(go);
    return out;
}

void ParticleBurst::Show(Particle& p) const {
    float t = Clamp01(p.age / p.life);
    Transform& tr = p.object->transform();
    tr.SetAnchoredPosition(p.position);
    tr.SetLocalRotation(p.rotation);
    tr.SetLocalScale(Lerp(startScale, endScale, t));
    float fade = 1;
    // Full until fadeFrom, then linear down to 0 at the end of life: with fadeFrom 0.5, t = 0.75
    // gives 1 - 0.25 / 0.5 = 0.5. The small floor guards the division when fadeFrom is close to 1.
    if (fadeOut) fade = t <= fadeFrom ? 1.0f : 1.0f - (t - fadeFrom) / std::max(1e-4f, 1.0f - fadeFrom);
    p.image->SetColor(startColor.WithAlpha(startColor.a * Clamp01(fade)));
}

void ParticleBurst::Simulate(float dt) {
    if (!playing_) return;
    bool any = false;
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        if (!p.object || !p.image) {
            p.alive = false;
            continue;
        }
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            p.object->SetActive(false);
            continue;
        }
        // Velocity changes before position, so gravity already counts in the same step: from rest,
        // -1800 over 0.1 s gives a speed of -180 and a move of -18.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        Show(p);
        any = true;
    }
    playing_ = any;
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::OnDisable() {
    Stop();
}

void ParticleBurst::Update() {
    const Time& time = app().time();
    Simulate(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace engine
