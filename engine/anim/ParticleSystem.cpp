/*
 * Emits, moves and draws sprite particles. Play opens an emission cycle; each Animate step then
 * ages and moves the particles in flight before it emits those due in the time just passed, and
 * Draw turns the living ones into sprite draws. Particles, generator and cycle clock sit in one
 * Run record. Emitting and playing are separate flags because particles outlive emission: playing
 * drops once emission has ended and the list is empty.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/PictureChanges.h"
#include "engine/core/Transform.h"

namespace eng {

void FieldCodec<ParticleBurst>::Read(ParticleBurst& v, const json& j, LoadContext&) {
  // The count must be written as an integer: [0.5, 20] is read, [0.5, 20.0] is refused.
  if (!j.is_array() || j.size() != 2 || !j[1].is_number_integer()) throw FieldError("expected [time, count]");
  v = {ReadNumber(j[0]), j[1].get<int>()};
  if (v.time < 0 || v.count < 0) throw FieldError("time and count must not be negative");
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  t.Field("sprite", &ParticleSystem::sprite)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("angularVelocity", &ParticleSystem::angularVelocity)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("direction", &ParticleSystem::direction)
      .Field("spread", &ParticleSystem::spread)
      .Field("radius", &ParticleSystem::radius)
      .Field("startColors", &ParticleSystem::startColors)
      .Field("fadeOut", &ParticleSystem::fadeOut)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("seed", &ParticleSystem::seed)
      .Handler("Play", &ParticleSystem::Play)
      .Handler("Stop", &ParticleSystem::Stop);
}

float ParticleSystem::Pick(Vec2 range) { return run_->random.Range(range.x, range.y); }

// Playing again while a cycle runs starts a new cycle at once, as a second tap
// expects a second burst; particles in flight live out their lives.
void ParticleSystem::Play() {
  Run& r = *run_;
  // Seeded once, so later cycles carry on the sequence and a changed seed has no effect after the
  // first Play.
  if (!r.seeded) {
    r.random.Seed(static_cast<uint64_t>(seed));
    r.seeded = true;
  }
  r.playing = r.emitting = true;
  SetAnimates(true);
  r.cycleTime = 0;
  r.rateCarry = 0;
  EmitCycleStart();
}

void ParticleSystem::Stop() {
  run_->emitting = false;
  if (run_->particles.empty()) run_->playing = false;
}

void ParticleSystem::Clear() {
  run_->particles.clear();
  if (!run_->emitting) run_->playing = false;
}

void ParticleSystem::OnEnable() {
  if (!playOnAwake) return;
  // Clear goes first so that Stop finds no particles and drops playing too; Play then starts from
  // nothing.
  Clear();
  Stop();
  Play();
}

void ParticleSystem::Emit(int count) {
  Run& r = *run_;
  SetAnimates(true);
  Vec3 at = transform()->localPosition;
  constexpr float kDeg = kDegToRad;
  for (int i = 0; i < count && static_cast<int>(r.particles.size()) < maxParticles; ++i) {
    Particle p;
    // The square root spreads particles evenly over the disc: a draw of 0.5 lands at 0.707 of the
    // radius, which encloses half the area.
    float a = r.random.Range(0.f, 360.f) * kDeg, d = radius * std::sqrt(r.random.Value());
    p.position = {at.x + d * std::cos(a), at.y + d * std::sin(a)};
    float heading = (direction + Pick({-spread * 0.5f, spread * 0.5f})) * kDeg;
    float speed = Pick(startSpeed);
    p.velocity = {speed * std::cos(heading), speed * std::sin(heading)};
    // The floor keeps Draw from dividing by a zero lifetime.
    p.lifetime = std::max(1e-3f, Pick(startLifetime));
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.spin = Pick(angularVelocity);
    if (!startColors.empty()) p.color = startColors[r.random.Range(0, static_cast<int>(startColors.size()))];
    r.particles.push_back(p);
  }
}

void ParticleSystem::EmitCycleStart() {
  for (const ParticleBurst& b : bursts)
    if (b.time <= 0) Emit(b.count);
}

// Covers the half-open span (from, to], so spans that follow each other fire a burst once. Bursts
// at time 0 fall outside and belong to EmitCycleStart.
void ParticleSystem::EmitFor(float from, float to) {
  Run& r = *run_;
  for (const ParticleBurst& b : bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
  // The fraction is carried over: at 10 per second a step of 0.25 s is worth 2.5, so 2 come out
  // and 0.5 waits.
  r.rateCarry += std::max(0.f, rateOverTime) * (to - from);
  int n = static_cast<int>(r.rateCarry);
  r.rateCarry -= static_cast<float>(n);
  Emit(n);
}

void ParticleSystem::Animate(float dt) {
  Run& r = *run_;
  if (!r.emitting && r.particles.empty()) {
    // Nothing to move until Play or Emit: the frame leaves this out till then.
    r.playing = false;
    return SetAnimates(false);
  }
  PictureChanges::Mark();
  for (Particle& p : r.particles) {
    p.age += dt;
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Removed before emission, so the freed places count towards maxParticles in this same step.
  std::erase_if(r.particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (r.emitting) {
    float from = r.cycleTime;
    r.cycleTime += dt;
    if (r.cycleTime < duration) {
      EmitFor(from, r.cycleTime);
    } else if (!loop || duration <= 0) {
      EmitFor(from, std::max(from, duration));
      r.emitting = false;
    } else {
      // Long frames may pass several cycles; each cycle's bursts and rate still come out.
      for (int pass = 0; r.cycleTime >= duration && pass < 100; ++pass) {
        // With duration 1, a step from 0.75 to 1.25 emits for (0.75, 1], then the new cycle's
        // start, then (0, 0.25].
        EmitFor(from, duration);
        r.cycleTime -= duration;
        from = 0;
        EmitCycleStart();
      }
      r.cycleTime = std::fmod(r.cycleTime, duration);
      EmitFor(0, r.cycleTime);
    }
  }
  if (!r.emitting && r.particles.empty()) r.playing = false;
}

void ParticleSystem::Draw(IRenderer& out, const Affine& spaceToScreen) {
  if (!sprite) return;
  Transform* parent = transform()->parent();
  // Positions are in the parent's space, so the emitter's own rotation and scale do not reach its
  // particles.
  Affine parentToScreen = parent ? spaceToScreen * parent->WorldMatrix() : spaceToScreen;
  float longer = std::max(sprite->sizePx.x, sprite->sizePx.y);
  if (longer <= 0) return;
  for (const Particle& p : run_->particles) {
    float life = p.age / p.lifetime;
    float size = p.size * (sizeOverLife.x + (sizeOverLife.y - sizeOverLife.x) * life);
    Color c = p.color;
    if (fadeOut) c.a *= 1 - life;
    if (size <= 0 || c.a <= 0) continue;
    // A 200 by 100 sprite at size 2 gets k = 0.01 and is drawn 2 by 1.
    float k = size / longer;
    // Sprite pixels (y down) centred on the particle, y up, turned by its rotation.
    Affine centred{k, 0, 0, -k, -sprite->sizePx.x * 0.5f * k, sprite->sizePx.y * 0.5f * k};
    float rad = p.rotation * kDegToRad, cs = std::cos(rad), sn = std::sin(rad);
    Affine placed{cs, sn, -sn, cs, p.position.x, p.position.y};
    SpriteDraw d;
    d.sprite = sprite.get();
    // Applied from right to left: centre and scale, turn and place, then parent to screen.
    d.toScreen = parentToScreen * placed * centred;
    d.color = c;
    out.DrawSprite(d);
  }
}

}  // namespace eng
