// A particle system as state with a small, deterministic simulation: the main
// module's values, emission (a rate over time and bursts), the spawn shape,
// and the live particles (position, velocity, remaining and start lifetime).
// Playing starts its clock; a non-looping system stops emitting after its
// duration and stops playing once its last particle has died, so "finished
// playing" can be known (IsAlive false). Play, Stop and Clear act on the
// child systems too unless told otherwise. Systems are advanced once a frame
// by the engine (scaled time unless the main module says unscaled). Nothing
// is drawn for particles.
//
// Documents set a system as the component "ParticleSystem" with one object
// per module ("main", "emission", "shape", "textureSheetAnimation",
// "colorOverLifetime", "sizeOverLifetime", "trails"), each holding the
// module's members by their names; child systems are child objects with
// their own component. A MinMaxCurve is a number (a constant), [min, max]
// (two constants) or {"mode", "constantMin", "constantMax",
// "curveMultiplier", "curve", "curveMin", "curveMax"}; a MinMaxGradient is
// a colour [r, g, b, a], or {"mode", "colorMin", "colorMax", "gradient",
// "gradientMin", "gradientMax"}; a burst is {"time", "count", "cycleCount",
// "repeatInterval", "probability"}. A value out of its range (a duration
// that is not above 0, a count or lifetime that is not finite, a mode that
// names no value, more than MAX_PARTICLES particles) is reported and the
// member keeps the value it had.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/content/FieldCodec.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

class Transform;

/// A value given as a constant, a curve, or a random pick between two.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    /// Also the constant of the Constant mode.
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    AnimationCurve curve;
    AnimationCurve curveMin;
    AnimationCurve curveMax;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constantMin(value), constantMax(value) {}  // NOLINT: implicit, like the engine's
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve c)
        : mode(ParticleSystemCurveMode::Curve), curveMultiplier(multiplier), curve(std::move(c)) {}

    /// The constant (the same value as constantMax).
    float constant() const { return constantMax; }
    void setConstant(float value) { constantMax = value; }
    /// The value at a normalised time; `lerp` picks between the two bounds.
    float Evaluate(float time, float lerp = 0.5f) const;
};

/// A colour given as a constant, a gradient, or a random pick between two.
struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white;
    /// Also the colour of the Color mode.
    Color colorMax = Color::white;
    Gradient gradient;
    Gradient gradientMin;
    Gradient gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}  // NOLINT: implicit, like the engine's
    MinMaxGradient(Color min, Color max) : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

    /// The constant colour (the same value as colorMax).
    Color color() const { return colorMax; }
    void setColor(Color value) { colorMax = value; }
    Color Evaluate(float time, float lerp = 0.5f) const;
};

/// A burst of particles at a time of the cycle.
struct Burst {
    float time = 0.0f;
    MinMaxCurve count = 30.0f;
    int cycleCount = 1;  // 0 repeats for ever
    float repeatInterval = 0.01f;
    float probability = 1.0f;

    Burst() = default;
    Burst(float time_, float count_) : time(time_), count(count_) {}
    Burst(float time_, short min, short max) : time(time_), count(static_cast<float>(min), static_cast<float>(max)) {}

    short minCount() const;
    short maxCount() const;
    void setMinCount(short value);
    void setMaxCount(short value);
};

class ParticleSystem final : public Component {
public:
    /// One live particle.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;
        float startSize = 1.0f;
        Vector3 startSize3D{1.0f, 1.0f, 1.0f};
        Color32 startColor{255, 255, 255, 255};
        float rotation = 0.0f;
        Vector3 rotation3D;
        std::uint32_t randomSeed = 0;
    };

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool prewarm = false;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        bool startSize3D = false;
        MinMaxCurve startSize = 1.0f;
        MinMaxCurve startSizeX = 1.0f;
        MinMaxCurve startSizeY = 1.0f;
        MinMaxCurve startSizeZ = 1.0f;
        bool startRotation3D = false;
        MinMaxCurve startRotation = 0.0f;
        MinMaxCurve startRotationX = 0.0f;
        MinMaxCurve startRotationY = 0.0f;
        MinMaxCurve startRotationZ = 0.0f;
        float flipRotation = 0.0f;
        MinMaxGradient startColor = Color::white;
        MinMaxCurve gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        Ref<Transform> customSimulationSpace;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };

    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;
        MinMaxCurve rateOverDistance = 0.0f;
        std::vector<Burst> bursts;

        float rateOverTimeMultiplier() const;
        void setRateOverTimeMultiplier(float value);
        int burstCount() const { return static_cast<int>(bursts.size()); }
        void SetBursts(std::vector<Burst> values) { bursts = std::move(values); }
        std::vector<Burst> GetBursts() const { return bursts; }
        Burst GetBurst(int index) const;
        void SetBurst(int index, Burst burst);
    };

    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float radiusThickness = 1.0f;
        float angle = 25.0f;
        float arc = 360.0f;
        float length = 5.0f;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale{1.0f, 1.0f, 1.0f};
        float randomDirectionAmount = 0.0f;
    };

    struct TextureSheetAnimationModule {
        bool enabled = false;
        int numTilesX = 1;
        int numTilesY = 1;
        MinMaxCurve startFrame = 0.0f;
        MinMaxCurve frameOverTime;
        int cycleCount = 1;
    };

    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color = Color::white;
    };

    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size = 1.0f;
    };

    struct TrailModule {
        bool enabled = false;
        float ratio = 1.0f;
        MinMaxCurve lifetime = 1.0f;
    };

    /// The most particles a system read from a document may keep alive.
    static constexpr int MAX_PARTICLES = 100000;

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule& main() { return m_Main; }
    const MainModule& main() const { return m_Main; }
    EmissionModule& emission() { return m_Emission; }
    const EmissionModule& emission() const { return m_Emission; }
    ShapeModule& shape() { return m_Shape; }
    const ShapeModule& shape() const { return m_Shape; }
    TextureSheetAnimationModule& textureSheetAnimation() { return m_TextureSheet; }
    const TextureSheetAnimationModule& textureSheetAnimation() const { return m_TextureSheet; }
    ColorOverLifetimeModule& colorOverLifetime() { return m_ColorOverLifetime; }
    const ColorOverLifetimeModule& colorOverLifetime() const { return m_ColorOverLifetime; }
    SizeOverLifetimeModule& sizeOverLifetime() { return m_SizeOverLifetime; }
    const SizeOverLifetimeModule& sizeOverLifetime() const { return m_SizeOverLifetime; }
    TrailModule& trails() { return m_Trails; }
    const TrailModule& trails() const { return m_Trails; }

    /// Starts (or resumes) playing.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Stops emitting; StopEmittingAndClear also removes the live particles.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    /// Emits particles at once, playing or not.
    void Emit(int count);
    /// Advances the system by `t` seconds (from the start with `restart`).
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused; }
    bool isStopped() const { return m_State == State::Stopped; }
    bool isEmitting() const { return m_State == State::Playing && m_Emitting; }
    /// Still emitting or with live particles (children included on request).
    bool IsAlive(bool withChildren = true) const;
    /// Seconds into the current cycle.
    float time() const { return m_Time; }
    void setTime(float time) { m_Time = time; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }

    /// Copies the live particles into `out` (resized); returns the count.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles with the first `size` of `particles` (all when -1).
    void SetParticles(const std::vector<Particle>& particles, int size = -1);

    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    /// Raised when the system has stopped and its last particle died, with the
    /// Callback stop action.
    Tamsel::Event<ParticleSystem*> stopped;

    /// Advances every playing or live system by the frame's time.
    static void UpdateAll();
    /// Systems being advanced each frame.
    static int SimulatedCount();

protected:
    void EngineAwake() override;
    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroying() override;

private:
    enum class State { Stopped, Playing, Paused };

    /// The systems a call acts on: this one, then its children's depth first; up to
    /// INLINE_TARGETS without allocating.
    class TargetList {
    public:
        static constexpr std::size_t INLINE_TARGETS = 16;
        void push_back(ParticleSystem* system);
        ParticleSystem* const* begin() const { return m_Overflow.empty() ? m_Inline.data() : m_Overflow.data(); }
        ParticleSystem* const* end() const { return begin() + (m_Overflow.empty() ? m_Count : m_Overflow.size()); }

    private:
        std::array<ParticleSystem*, INLINE_TARGETS> m_Inline{};
        std::size_t m_Count = 0;
        std::vector<ParticleSystem*> m_Overflow;
    };
    TargetList Targets(bool withChildren);
    void PlaySelf();
    void Step(float dt);
    void EmitParticles(int count);
    void Track();
    void Untrack();
    void FinishIfDone();

    MainModule m_Main;
    EmissionModule m_Emission;
    ShapeModule m_Shape;
    TextureSheetAnimationModule m_TextureSheet;
    ColorOverLifetimeModule m_ColorOverLifetime;
    SizeOverLifetimeModule m_SizeOverLifetime;
    TrailModule m_Trails;

    State m_State = State::Stopped;
    bool m_Emitting = false;
    float m_Time = 0.0f;
    float m_DelayLeft = 0.0f;
    float m_EmitCarry = 0.0f;
    std::vector<int> m_BurstCycles;  // cycles fired per burst in this loop
    std::vector<Particle> m_Particles;
    RandomGenerator m_Random;
    bool m_Tracked = false;
    bool m_HadLife = false;
};

// How the values and modules of a particle system are read from documents,
// written and copied (the bodies are in ParticleSystem.cpp).
#define ENGINE_PARTICLE_FIELD_CODEC_(Type, Plain)                                      \
    template <>                                                                        \
    struct FieldCodec<Type> {                                                          \
        static constexpr bool kPlain = Plain;                                          \
        static bool Read(const nlohmann::json& json, Type& out, ReadContext& context); \
        static nlohmann::json Write(const Type& value, WriteContext& context);         \
        static void Copy(const Type& from, Type& to, CopyContext& context);            \
    };
ENGINE_PARTICLE_FIELD_CODEC_(MinMaxCurve, true)
ENGINE_PARTICLE_FIELD_CODEC_(MinMaxGradient, true)
ENGINE_PARTICLE_FIELD_CODEC_(Burst, true)
ENGINE_PARTICLE_FIELD_CODEC_(ParticleSystem::MainModule, false)  // its custom simulation space is remapped
ENGINE_PARTICLE_FIELD_CODEC_(ParticleSystem::EmissionModule, true)
ENGINE_PARTICLE_FIELD_CODEC_(ParticleSystem::ShapeModule, true)
ENGINE_PARTICLE_FIELD_CODEC_(ParticleSystem::TextureSheetAnimationModule, true)
ENGINE_PARTICLE_FIELD_CODEC_(ParticleSystem::ColorOverLifetimeModule, true)
ENGINE_PARTICLE_FIELD_CODEC_(ParticleSystem::SizeOverLifetimeModule, true)
ENGINE_PARTICLE_FIELD_CODEC_(ParticleSystem::TrailModule, true)
#undef ENGINE_PARTICLE_FIELD_CODEC_

/// The field table of the "ParticleSystem" component (RenderTypes.cpp registers it).
void DescribeParticleSystemFields(FieldTable<ParticleSystem>& fields);

}  // namespace Engine
