#pragma once
#include <vector>

#include "engine/core/Fresh.h"
#include "engine/core/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/run/Random.h"

namespace eng {

// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

// [time, count]
template <>
struct FieldCodec<ParticleBurst> : NoRemap<ParticleBurst> {
  static void Read(ParticleBurst& v, const json& j, LoadContext& ctx);
};

// Emits sprites from the object's position and moves them in the space of the
// object's parent (world units, or canvas pixels under a Canvas), so moving the
// emitter leaves flying particles where they are. Ranges are [min, max]; the
// draws come from the system's own generator, seeded by `seed`, so every run
// of a scene looks the same.
class ParticleSystem : public Renderer {
 public:
  SpriteRef sprite;
  int maxParticles = 100;
  float duration = 1;  // seconds of one emission cycle
  bool loop = false;
  bool playOnAwake = true;  // plays whenever the object is enabled
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  Vec2 startLifetime{1, 1};
  Vec2 startSpeed{1, 1};
  Vec2 startSize{1, 1};           // the sprite's longer side
  Vec2 startRotation{0, 0};       // degrees
  Vec2 angularVelocity{0, 0};     // degrees per second
  Vec2 gravity{0, 0};             // acceleration, y up
  float direction = 90;           // degrees, 90 is up
  float spread = 0;               // degrees, the whole cone around `direction`; 360 is every way
  float radius = 0;               // particles start anywhere within this distance of the emitter
  std::vector<Color> startColors;  // one is picked per particle; white when empty
  bool fadeOut = false;            // alpha falls to 0 over each particle's life
  Vec2 sizeOverLife{1, 1};         // size factor at birth and at death
  int seed = 1;

  // Starts a new emission cycle, also while one is running.
  void Play();
  // Stops emitting; particles in flight live out their lives.
  void Stop();
  void Clear();
  // Emitting, or finishing a cycle's particles after a non-looping cycle.
  bool isPlaying() const { return run_->playing; }
  int particleCount() const { return static_cast<int>(run_->particles.size()); }

  void OnEnable() override;
  void Animate(float dt) override;
  bool MarksOwnChanges() const override { return true; }
  void Draw(IRenderer& out, const Affine& spaceToScreen) override;
  static void Describe(TypeBuilder<ParticleSystem>& t);

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
    Color color;
  };
  struct Run {
    Random random{0};  // seeded from `seed` on the first Play
    std::vector<Particle> particles;
    bool seeded = false, playing = false, emitting = false;
    float cycleTime = 0, rateCarry = 0;
  };
  void Emit(int count);
  void EmitFor(float from, float to);
  float Pick(Vec2 range);
  void EmitCycleStart();
  Fresh<Run> run_;
};

}  // namespace eng
