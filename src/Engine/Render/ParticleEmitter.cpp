/*
 * Simulates particles and draws each as a quad. Every late frame, unless paused, `Advance` ages
 * and moves the living, drops the expired and, while playing, has `EmitOver` turn the time passed
 * into calls of `Emit`. The clock starts at minus the delay, and emission counts from zero. With
 * `worldSpace` particles are stored in world units from birth; otherwise they stay in the object's
 * units.
 */
#include "Engine/Render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

REGISTER_COMPONENT(ParticleEmitter);

namespace {

PerRun<uint64_t> emittersWoken;

}  // namespace

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
    schema.Inherit<Renderer>()
        .Field("playOnEnable", &ParticleEmitter::playOnEnable)
        .Field("looping", &ParticleEmitter::looping)
        .Field("prewarm", &ParticleEmitter::prewarm)
        .Field("delay", &ParticleEmitter::delay)
        .Field("duration", &ParticleEmitter::duration)
        .Field("rate", &ParticleEmitter::rate)
        .Field("burst", &ParticleEmitter::burst)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("radius", &ParticleEmitter::radius)
        .Field("box", &ParticleEmitter::box)
        .Field("direction", &ParticleEmitter::direction)
        .Field("spread", &ParticleEmitter::spread)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("size", &ParticleEmitter::size)
        .Field("angle", &ParticleEmitter::angle)
        .Field("spin", &ParticleEmitter::spin)
        .Field("alignToVelocity", &ParticleEmitter::alignToVelocity)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("worldSpace", &ParticleEmitter::worldSpace)
        .Field("sprites", &ParticleEmitter::sprites)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("colors", &ParticleEmitter::colors)
        .Field("colorOverLife", &ParticleEmitter::colorOverLife)
        .Field("sizeOverLife", &ParticleEmitter::sizeOverLife)
        .Operation("Play", &ParticleEmitter::Play)
        .Operation("Stop", &ParticleEmitter::Stop, Caller::Code)
        .Operation("Clear", &ParticleEmitter::Clear, Caller::Code)
        .Operation("Emit", &ParticleEmitter::Emit, Caller::Code);
}

void ParticleEmitter::OnWake() { random = RandomStream(++*emittersWoken); }

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    // A paused or unfinished cycle just goes on. A one-shot past its duration starts anew, beside
    // the particles still alive.
    const bool inCycle = state == State::Paused || (state == State::Playing && (looping || clock < duration));
    state = State::Playing;
    if (inCycle) return;
    clock = -delay;
    nextBurst = owed = 0;
    constexpr float warmingStep = 0.1f;
    // A longest lifetime of 0.25 takes three steps of 0.1. The state must already be Playing, or
    // `Advance` would emit nothing. The delay runs down in these steps too.
    for (float warmed = 0; prewarm && warmed < lifetime.y; warmed += warmingStep) Advance(warmingStep);
}

void ParticleEmitter::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void ParticleEmitter::Stop() { state = State::Stopped; }

void ParticleEmitter::OnLateFrame() {
    // Stopped emitters still advance, so that their last particles live out their time.
    if (state != State::Paused) Advance(Time::Delta());
}

void ParticleEmitter::Advance(float seconds) {
    // Gravity points down the world. In the object's units that direction is turned back by the
    // object's angle and flipped where its scale is negative.
    const Vec2 down = worldSpace ? Vec2(0, -WorldUnit())
                                 : Rotated({0, -1}, -Owner().Angle()) * glm::sign(Vec2(Owner().WorldScale()));
    // Exponential decay does not depend on the frame rate: two steps of 0.1 s keep as much as one
    // of 0.2 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + down * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (state == State::Playing) EmitOver(seconds);
}

void ParticleEmitter::EmitOver(float seconds) {
    const float end = looping ? Infinity : duration;
    // Only time between 0 and the end emits. From a clock of -0.05, a step of 0.1 at rate 20
    // yields 20 * 0.05 = 1 particle.
    const float from = Clamp(clock, 0.0f, end);
    clock += seconds;
    // The first burst comes when the delay is over, later ones a duration apart if looping.
    if (clock >= nextBurst) {
        Emit(burst);
        nextBurst = looping ? nextBurst + duration : Infinity;
    }
    const float due = rate * (Clamp(clock, 0.0f, end) - from);
    // The cap keeps a huge rate or a long step within what the cast to int can hold.
    if (due > 0) owed += std::min<float>(due, maxParticles);
    Emit(static_cast<int>(owed));
    // The fraction is carried over: 2.5 owed emits 2 now and leaves 0.5.
    owed -= std::floor(owed);
    if (clock >= end && particles.empty()) Stop();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        // Braced initializers run in order, so moving one changes which random number it gets. A
        // direction of 90 with a spread of 30 gives 75 to 105.
        Particle particle{.position = StartingPoint(),
                          .velocity = Rotated({1, 0}, direction + spread * (random.Value() - 0.5f)),
                          .age = 0,
                          .lifetime = Within(lifetime),
                          .size = Within(size),
                          .angle = Within(angle),
                          .spin = Within(spin),
                          .color = colors.empty() ? startColor : startColor * colors[Pick(colors.size())],
                          .look = Pick(sprites.size())};
        particle.velocity *= Within(speed);
        if (worldSpace) {
            particle.position = Owner().ToWorld(Vec3(particle.position, 0));
            // A w of 0 keeps the object's position out of the velocity.
            particle.velocity = Owner().WorldMatrix() * Vec4(particle.velocity, 0, 0);
            particle.size *= WorldUnit();
        }
        // `Draw` divides by the lifetime, so zero must not get in.
        if (particle.lifetime > 0) particles.push_back(particle);
    }
}

size_t ParticleEmitter::Pick(size_t count) {
    // A value of 0.7 with 3 choices gives 2. Double keeps a product just under `count` from
    // rounding up to it. No choices give 0, the look that `Draw` uses without sprites.
    return static_cast<size_t>(static_cast<double>(random.Value()) * count);
}

float ParticleEmitter::WorldUnit() const { return std::abs(Owner().WorldScale().y); }

// Stores each triangle with the total area up to and including it, so areas of 1 and 3 are kept as
// 1 and 4. An empty mesh brings back the circle and box.
void ParticleEmitter::SetShapeMesh(const Mesh& mesh) {
    shape.clear();
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto vertex = [&](size_t corner) { return mesh.vertices.at(mesh.triangles[i + corner]); };
        const Vec2 sideA = vertex(1) - vertex(0), sideB = vertex(2) - vertex(0);
        area += std::abs(Cross(sideA, sideB)) / 2;
        shape.push_back({vertex(0), sideA, sideB, area});
    }
}

Vec2 ParticleEmitter::StartingPoint() {
    if (shape.empty()) {
        // The square root spreads points evenly by area: 0.25 gives half the radius, within which
        // a quarter of the circle lies.
        const float distance = radius * std::sqrt(random.Value());
        const Vec2 inCircle = Rotated({distance, 0}, random.Range(0, 360));
        return inCircle + box * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
    }
    const float area = random.Range(0, shape.back().areaSoFar);
    // Finds the first triangle whose total reaches the drawn area: with totals 1 and 4, 2.5 gives
    // the second. Searching all but the last makes that one the fallback, so the result is never
    // end().
    const auto triangle = std::partition_point(shape.begin(), shape.end() - 1,
                                               [&](const ShapeTriangle& t) { return t.areaSoFar < area; });
    Vec2 weights{random.Value(), random.Value()};
    // Folds the far half of the parallelogram back into the triangle: (0.8, 0.6) becomes (0.2,
    // 0.4).
    if (weights.x + weights.y > 1) weights = 1.0f - weights;
    return triangle->corner + triangle->sideA * weights.x + triangle->sideB * weights.y;
}

Rect ParticleEmitter::WorldBounds() const {
    if (particles.empty()) return Renderer::WorldBounds();
    Rect bounds = Bounds::none;
    for (const Particle& particle : particles) Bounds::Grow(bounds, particle.position, particle.size / 2);
    return worldSpace ? bounds : ToWorldBounds(bounds);
}

void ParticleEmitter::Draw(DrawList& list) {
    if (particles.empty()) return;
    if (worldSpace) UseWorldUnits(list);
    const float largest = size.y * (worldSpace ? WorldUnit() : 1);
    // One sprite after another, so that each is a single batch.
    for (size_t look = 0; look < std::max<size_t>(sprites.size(), 1); ++look) {
        // Without sprites the loop runs once, with a null texture and square quads.
        const Sprite* sprite = look < sprites.size() ? sprites[look].Get() : nullptr;
        const Vec2 pixels = sprite ? sprite->Size() : Vec2(1);
        const float longerSide = std::max(pixels.x, pixels.y);
        const Texture* texture = sprite ? &list.TextureOf(*sprite, largest / longerSide) : nullptr;
        for (const Particle& particle : particles) {
            if (particle.look != look) continue;
            const float life = particle.age / particle.lifetime;
            // The longer side gets the particle's size: a sprite of 64 x 32 at size 2 makes 2 x 1,
            // before the scaling over its life.
            const Vec2 extent = pixels / longerSide * particle.size * sizeOverLife.Evaluate(life);
            const Vec2 axis =
                Rotated({1, 0}, particle.angle + (alignToVelocity ? AngleOf(particle.velocity) : 0));
            const Vec2 across = axis * extent.x, up = Vec2(-axis.y, axis.x) * extent.y;
            const Color color = particle.color * colorOverLife.Evaluate(life);
            const auto corner = [&](Vec2 uv) {
                return Vertex{particle.position + across * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv, color};
            };
            const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
            list.Triangles(texture, corners, DrawList::quadIndices);
        }
    }
}
