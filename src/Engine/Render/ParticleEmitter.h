#pragma once

#include <vector>

#include "Engine/Core/Curve.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"

class Sprite;

/// Throws out small sprites that move, turn, grow and fade. Lengths are in its object's units, and a pair
/// is a range from which each particle draws. It never touches the game's random source.
class ParticleEmitter : public Renderer {
public:
    static void Describe(Schema<ParticleEmitter>& schema);

    /// Resumes when paused; otherwise starts a cycle, unless one is running.
    void Play();
    /// Holds every particle where it is.
    void Pause();
    /// Emits no more. The particles live out their lives.
    void Stop();
    /// Removes every particle.
    void Clear() { particles.clear(); }
    /// Adds particles now.
    void Emit(int count);
    /// Whether it is emitting, or its last cycle's particles are still about, and it is neither paused nor
    /// stopped.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Particles start evenly spread over the mesh's triangles from now on. Fails on a bad index.
    void SetShapeMesh(const Mesh& mesh);
    Rect WorldBounds() const override;

    bool playOnEnable = true;
    bool looping = false;
    bool prewarm = false;  // starts as if it had run for a lifetime
    float delay = 0;       // seconds before the first cycle
    float duration = 1;    // seconds of one cycle
    float rate = 0;        // particles a second
    int burst = 0;         // particles at the start of each cycle
    int maxParticles = 500;

    float radius = 0;  // they start within this circle, moved about within this box
    Vec2 box{0};
    float direction = 90, spread = 360;  // degrees: the middle and the width of the fan that they leave in
    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    Vec2 size{0.1f, 0.1f};  // of the sprite's longer side
    Vec2 angle{0};
    Vec2 spin{0};  // degrees a second
    bool alignToVelocity = false;
    float gravity = 0;        // units a second squared, down the world
    float drag = 0;           // the rate at which speed decays, per second
    bool worldSpace = false;  // particles stay behind when the object moves

    std::vector<AssetRef<Sprite>> sprites;  // each particle takes one; a square without any
    Color startColor;
    std::vector<Color> colors;  // each particle takes one, times `startColor`
    Gradient colorOverLife;
    Curve sizeOverLife = Curve::Constant(1);

private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin;
        Color color;
        size_t look;  // which of the sprites
    };
    struct ShapeTriangle {
        Vec2 corner, sideA, sideB;
        float areaSoFar;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(DrawList& list) override;

    void Advance(float seconds);
    void EmitOver(float seconds);
    Vec2 StartingPoint();
    float Within(Vec2 range) { return random.Range(range.x, range.y); }
    size_t Pick(size_t count);
    float WorldUnit() const;

    State state = State::Stopped;
    RandomStream random;
    std::vector<Particle> particles;
    std::vector<ShapeTriangle> shape;
    float clock = 0;  // since the first cycle began
    float nextBurst = 0;
    float owed = 0;  // the fraction of a particle carried to the next frame
};
