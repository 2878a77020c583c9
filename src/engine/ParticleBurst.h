#pragma once
// A one-shot burst of sprites flung out from the centre of its object: they fly,
// fall, spin, shrink and fade, and the burst stops by itself when the last one is
// gone. The particles are Image children made once and reused by every Play.
// Every draw of chance comes from the application's Random, so a seeded run plays
// the same burst every time.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Image;
class Sprite;

class ParticleBurst : public Component {
  public:
    // Each particle picks one at random; none draws plain squares of startColor.
    std::vector<std::shared_ptr<Sprite>> sprites;
    int count = 12;
    Vec2 particleSize{48, 48};                     // canvas units
    float lifetimeMin = 0.6f, lifetimeMax = 1.0f;  // seconds
    float speedMin = 400, speedMax = 900;          // canvas units per second
    // Directions of flight in degrees: 0 = right, 90 = up.
    float angleMin = 0, angleMax = 360;
    Vec2 gravity{0, -1800};  // canvas units per second squared
    float startScale = 1, endScale = 0.4f;
    float spinMin = -360, spinMax = 360;  // degrees per second
    Color startColor = Color::White();
    bool fadeOut = true;
    // Fraction of a particle's life after which it fades to nothing.
    float fadeFrom = 0.5f;
    bool playOnEnable = false;
    bool useUnscaledTime = false;

    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Looks the sprite up in the running application's resources; false (and an error
    // line) when there is none of that name.
    bool SetSprite(std::string_view name);

    // Starts a fresh burst (a running one starts over); nothing while switched off.
    void Play();
    // Hides every particle at once.
    void Stop();
    bool IsPlaying() const { return playing_; }
    int AliveCount() const;
    // Moves the burst on by dt seconds; Update does it every frame while playing.
    void Simulate(float dt);
    // The pooled particle objects, live or not.
    std::vector<GameObject*> ParticleObjects() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Particle {
        Ref<GameObject> object;
        Ref<Image> image;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float spin = 0;
        float rotation = 0;
        bool alive = false;
    };
    void EnsurePool(int n);
    void Show(Particle& p) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
};

}  // namespace engine
