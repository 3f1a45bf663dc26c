/*
 * Simulates particles on the CPU: PlaySelf starts a cycle, Step ages, moves and emits, and
 * FinishIfDone ends the system once nothing is left to do. Systems with work enter a process-wide
 * list through Track, and UpdateAll steps the active ones among them. The state, m_Emitting and
 * the particle list are separate: a stopped system no longer emits, yet its remaining particles
 * live on. The stop action runs once per life, guarded by m_HadLife. Random values used in
 * emission come from m_Random, seeded in PlaySelf.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

namespace {
// Plain pointers in the order systems began to be simulated; m_Tracked on each system tells
// whether it is in here.
std::vector<ParticleSystem*>& Tracked() {
    // Never destroyed: objects that other statics hold (caches, scenes) unregister
    // from it as the process exits.
    static std::vector<ParticleSystem*>& s_Tracked = *new std::vector<ParticleSystem*>();
    return s_Tracked;
}
constexpr float kGravity = 9.81f;
/// Prewarming simulates one cycle at most this long (in 1/30 s steps), so a
/// very long cycle cannot stall the frame that starts it.
constexpr int kMaxPrewarmSteps = 3600;

/// A wanted number of particles as a count that fits the room left: nothing
/// for a value that is not above 0 (NaN included), never more than `room`.
int ParticleCountWithin(float wanted, int room) {
    if (!(wanted > 0.0f) || room <= 0) return 0;
    // Compared as floats before the cast, because converting a float too large for int is
    // undefined. A wanted 1e12 with room for 50 gives 50.
    if (wanted >= static_cast<float>(room)) return room;
    return static_cast<int>(wanted);
}
}  // namespace

// `time` is the position on the curve, which emission passes as 0 to 1 over the cycle; `lerp` is
// the random pick between the two limits and is ignored by the single-valued modes. A plain
// constant lives in constantMax.
float MinMaxCurve::Evaluate(float time, float lerp) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            return Mathf::LerpUnclamped(constantMin, constantMax, lerp);
        case ParticleSystemCurveMode::Curve:
            return curve.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            return Mathf::LerpUnclamped(curveMin.Evaluate(time), curveMax.Evaluate(time), lerp) * curveMultiplier;
    }
    return constantMax;
}

Color MinMaxGradient::Evaluate(float time, float lerp) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color:
            return colorMax;
        case ParticleSystemGradientMode::TwoColors:
            return Color::LerpUnclamped(colorMin, colorMax, lerp);
        case ParticleSystemGradientMode::Gradient:
            return gradient.Evaluate(time);
        case ParticleSystemGradientMode::TwoGradients:
            return Color::LerpUnclamped(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
        case ParticleSystemGradientMode::RandomColor:
            // Here the random value picks the place on the gradient, so the time plays no part.
            return gradient.Evaluate(lerp);
    }
    return colorMax;
}

short Burst::minCount() const { return static_cast<short>(count.constantMin); }
short Burst::maxCount() const { return static_cast<short>(count.constantMax); }
void Burst::setMinCount(short value) {
    count.constantMin = value;
    // In Constant mode just constantMax is read, so a differing minimum would have no effect. A
    // constant 5 whose minimum is set to 2 becomes a range from 2 to 5.
    if (count.mode == ParticleSystemCurveMode::Constant && count.constantMin != count.constantMax)
        count.mode = ParticleSystemCurveMode::TwoConstants;
}
void Burst::setMaxCount(short value) {
    count.constantMax = value;
    if (count.mode == ParticleSystemCurveMode::Constant && count.constantMin != count.constantMax)
        count.mode = ParticleSystemCurveMode::TwoConstants;
}

float ParticleSystem::EmissionModule::rateOverTimeMultiplier() const {
    switch (rateOverTime.mode) {
        case ParticleSystemCurveMode::Constant:
        case ParticleSystemCurveMode::TwoConstants:
            return rateOverTime.constantMax;
        default:
            return rateOverTime.curveMultiplier;
    }
}

void ParticleSystem::EmissionModule::setRateOverTimeMultiplier(float value) {
    switch (rateOverTime.mode) {
        case ParticleSystemCurveMode::Constant:
            rateOverTime.constantMax = rateOverTime.constantMin = value;
            break;
        case ParticleSystemCurveMode::TwoConstants: {
            // Scales the minimum along with the maximum to keep their ratio: 10 to 20 set to 40
            // becomes 20 to 40. A maximum of 0 has no ratio, so the minimum becomes 0.
            const float scale = rateOverTime.constantMax != 0.0f ? value / rateOverTime.constantMax : 0.0f;
            rateOverTime.constantMin *= scale;
            rateOverTime.constantMax = value;
            break;
        }
        default:
            rateOverTime.curveMultiplier = value;
            break;
    }
}

Burst ParticleSystem::EmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= burstCount()) return {};
    return bursts[static_cast<std::size_t>(index)];
}

void ParticleSystem::EmissionModule::SetBurst(int index, Burst burst) {
    if (index < 0) return;
    // Setting past the end fills the gap with default bursts: index 3 on a list of one gives four
    // entries.
    if (index >= burstCount()) bursts.resize(static_cast<std::size_t>(index) + 1);
    bursts[static_cast<std::size_t>(index)] = burst;
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() { Untrack(); }

// Calling it twice is harmless because of the flag; a duplicate entry would step the system twice
// per frame.
void ParticleSystem::Track() {
    if (m_Tracked) return;
    m_Tracked = true;
    Tracked().push_back(this);
    RenderPipeline::EnsureFrameSteps();
}

void ParticleSystem::Untrack() {
    if (!m_Tracked) return;
    m_Tracked = false;
    std::erase(Tracked(), this);
}

int ParticleSystem::SimulatedCount() { return static_cast<int>(Tracked().size()); }

void ParticleSystem::EngineAwake() {
    if (gameObject() && gameObject()->activeInHierarchy() && m_Main.playOnAwake) PlaySelf();
}

void ParticleSystem::EngineActivated() {
    // If EngineAwake has already started the system, PlaySelf sees it playing and returns.
    if (m_Main.playOnAwake) PlaySelf();
}

// Resets directly rather than through FinishIfDone, and clears m_HadLife, so deactivating an
// object does not set off its stop action.
void ParticleSystem::EngineDeactivated() {
    m_State = State::Stopped;
    m_Emitting = false;
    m_Time = 0.0f;
    m_Particles.clear();
    m_HadLife = false;
    Untrack();
}

void ParticleSystem::EngineDestroying() {
    m_Particles.clear();
    Untrack();
}

// Keeps the first INLINE_TARGETS entries in a fixed array, so small hierarchies need no
// allocation. The next one copies them all into m_Overflow, which from then on holds the complete
// list in the same order.
void ParticleSystem::TargetList::push_back(ParticleSystem* system) {
    if (m_Overflow.empty() && m_Count < INLINE_TARGETS) {
        m_Inline[m_Count++] = system;
        return;
    }
    if (m_Overflow.empty())
        m_Overflow.assign(m_Inline.begin(), m_Inline.begin() + static_cast<std::ptrdiff_t>(m_Count));
    m_Overflow.push_back(system);
}

// Gathers the systems before the caller acts on them, so a stop action that changes the hierarchy
// does not disturb the walk. This system comes first and is skipped when the walk meets it again.
ParticleSystem::TargetList ParticleSystem::Targets(bool withChildren) {
    TargetList out;
    out.push_back(this);
    if (withChildren && gameObject())
        gameObject()->VisitHierarchy(true, [&](const GameObject& go) {
            for (const auto& component : go.components())
                if (auto* child = dynamic_cast<ParticleSystem*>(component.get());
                    child != nullptr && child != this && !component->IsDestroyed())
                    out.push_back(child);
            return true;
        });
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) system->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    if (m_State == State::Playing) return;
    // Resuming leaves time, seed, carry and particles as they were; the code below is for a fresh
    // start.
    if (m_State == State::Paused) {
        m_State = State::Playing;
        Track();
        return;
    }
    m_Random.InitState(useAutoRandomSeed ? Random::Generator().NextUInt() : randomSeed);
    m_State = State::Playing;
    // Playing state and m_Emitting must be set before the prewarm loop, since Step emits just when
    // both hold.
    m_Emitting = true;
    m_Time = 0.0f;
    m_EmitCarry = 0.0f;
    m_DelayLeft = std::max(0.0f, m_Main.startDelay.Evaluate(0.0f, m_Random.value()));
    m_BurstCycles.assign(m_Emission.bursts.size(), 0);
    m_HadLife = true;
    Track();
    if (m_Main.prewarm && m_Main.loop && m_Main.duration > 0.0f) {
        const float step = 1.0f / 30.0f;
        // A 5 s cycle takes 150 steps. A 200 s cycle would need 6000 and is cut to 3600, the first
        // 120 s. Any start delay is used up within these steps as well.
        const int steps = static_cast<int>(std::min(std::ceil(m_Main.duration / step), float(kMaxPrewarmSteps)));
        for (int i = 0; i < steps; ++i) Step(step);
    }
}

void ParticleSystem::Pause(bool withChildren) {
    // A paused system stays tracked but Step returns at once for it. Stopped systems are left
    // alone, so their remaining particles keep ageing.
    for (ParticleSystem* system : Targets(withChildren))
        if (system->m_State == State::Playing) system->m_State = State::Paused;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->m_State = State::Stopped;
        system->m_Emitting = false;
        system->m_Time = 0.0f;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->m_Particles.clear();
        // If particles are left, this does nothing and Step calls it again as they die, so the
        // stop action waits for the last one.
        system->FinishIfDone();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->m_Particles.clear();
        // A system that is still emitting carries on after the clear; one that was just waiting
        // for its last particles ends here.
        system->FinishIfDone();
    }
}

// Works on a stopped system too: tracking it lets Step age the new particles, and m_HadLife makes
// the stop action run when they are gone.
void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    EmitParticles(count);
    if (!m_Particles.empty()) {
        m_HadLife = true;
        Track();
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool) {
    for (ParticleSystem* system : Targets(withChildren)) {
        if (restart) {
            // Forces a full restart, as PlaySelf returns early for a playing system and just
            // resumes a paused one.
            system->m_State = State::Stopped;
            system->m_Particles.clear();
            system->PlaySelf();
        } else if (system->m_State == State::Stopped) {
            system->PlaySelf();
        }
        // A paused system must count as playing here, or Step would ignore the time.
        system->m_State = State::Playing;
        const float step = 1.0f / 60.0f;
        // Splits the time into steps of at most 1/60 s, with the rest last: 0.04 s becomes two
        // full steps and one of about 0.0067 s.
        for (float left = t; left > 0.0f; left -= step) system->Step(std::min(step, left));
        // Leaves the system frozen at the requested moment. One that finished during the steps is
        // already stopped and must stay so.
        if (system->m_State == State::Playing) system->m_State = State::Paused;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) {
        // A system waiting out its start delay counts as alive because it is still set to emit.
        return !s.m_Particles.empty() || (s.m_State != State::Stopped && s.m_Emitting);
    };
    if (alive(*this)) return true;
    bool found = false;
    if (withChildren && gameObject())
        gameObject()->VisitHierarchy(true, [&](const GameObject& go) {
            for (const auto& component : go.components())
                if (const auto* child = dynamic_cast<const ParticleSystem*>(component.get());
                    child != nullptr && child != this && !component->IsDestroyed() && alive(*child))
                    found = true;
            return !found;
        });
    return found;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = m_Particles;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    // A negative size means the whole list, and a size beyond it is cut to its length.
    const std::size_t n = size < 0 ? particles.size() : std::min(particles.size(), static_cast<std::size_t>(size));
    m_Particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
    // Entries without lifetime left are removed at once rather than shown until the next step.
    std::erase_if(m_Particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!m_Particles.empty()) Track();
}

void ParticleSystem::EmitParticles(int count) {
    // Clamped at 0 because the list can exceed the limit, for example after SetParticles or when
    // maxParticles is lowered.
    const int room = std::max(0, m_Main.maxParticles - particleCount());
    count = std::min(count, room);
    // The fallback of 1 avoids a division by zero, so Emit also works on a system without a
    // duration.
    const float duration = m_Main.duration > 0.0f ? m_Main.duration : 1.0f;
    const float t = Mathf::Clamp01(m_Time / duration);
    const Quaternion shapeRotation = Quaternion::Euler(m_Shape.rotation);
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Values are drawn from m_Random as the particle is built, so adding, removing or moving a
        // draw changes the pattern a fixed seed gives.
        p.randomSeed = m_Random.NextUInt();
        p.startLifetime = m_Main.startLifetime.Evaluate(t, m_Random.value());
        // Such a particle would be dead already; skipping it means fewer than `count` may appear.
        if (p.startLifetime <= 0.0f) continue;
        p.remainingLifetime = p.startLifetime;
        Vector3 position;
        Vector3 direction = Vector3::forward;
        if (m_Shape.enabled) {
            switch (m_Shape.shapeType) {
                case ParticleSystemShapeType::Sphere:
                case ParticleSystemShapeType::Hemisphere: {
                    direction = m_Random.onUnitSphere();
                    // Folds the lower half of the sphere onto the upper, so all directions have z
                    // of 0 or more.
                    if (m_Shape.shapeType == ParticleSystemShapeType::Hemisphere) direction.z = std::abs(direction.z);
                    // A thickness of 0 places particles on the surface and 1 lets them reach the
                    // centre. Radius 2 with thickness 0.5 gives distances between 1 and 2.
                    position = direction * (m_Shape.radius * (1.0f - m_Shape.radiusThickness * m_Random.value()));
                    break;
                }
                case ParticleSystemShapeType::Cone:
                case ParticleSystemShapeType::ConeVolume: {
                    const Vector2 c = m_Random.insideUnitCircle();
                    position = Vector3(c.x, c.y, 0.0f) * m_Shape.radius;
                    // The clamp keeps the tangent finite just below 90 degrees.
                    const float spread = std::tan(Mathf::Clamp(m_Shape.angle, 0.0f, 89.9f) * Mathf::Deg2Rad);
                    // The tilt grows with the distance from the axis: the centre goes straight
                    // ahead, the rim leans out by the full angle. It uses the unit disc point, so
                    // a cone of radius 0 still spreads.
                    direction = Vector3(c.x * spread, c.y * spread, 1.0f).normalized();
                    break;
                }
                case ParticleSystemShapeType::Box:
                case ParticleSystemShapeType::BoxShell:
                case ParticleSystemShapeType::BoxEdge:
                    position =
                        Vector3(m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f));
                    break;
                case ParticleSystemShapeType::Circle:
                case ParticleSystemShapeType::Donut: {
                    const Vector2 c = m_Random.insideUnitCircle();
                    position = Vector3(c.x, c.y, 0.0f) * m_Shape.radius;
                    direction = Vector3(c.x, c.y, 0.0f).normalized();
                    // A point exactly at the centre has no outward direction, and a zero one would
                    // leave the particle without speed.
                    if (direction == Vector3::zero) direction = Vector3::right;
                    break;
                }
                case ParticleSystemShapeType::SingleSidedEdge:
                    position = Vector3(m_Random.Range(-m_Shape.radius, m_Shape.radius), 0.0f, 0.0f);
                    direction = Vector3::up;
                    break;
                case ParticleSystemShapeType::Rectangle:
                    position = Vector3(m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f), 0.0f);
                    break;
                default:
                    break;
            }
            // Scale first, then rotation, then offset, so the scale acts along the shape's own
            // axes. The direction is just rotated and keeps its length.
            position = shapeRotation * Vector3::Scale(position, m_Shape.scale) + m_Shape.position;
            direction = shapeRotation * direction;
        }
        if (m_Shape.randomDirectionAmount > 0.0f)
            direction = Vector3::Slerp(direction, m_Random.onUnitSphere(), m_Shape.randomDirectionAmount).normalized();
        const float speed = m_Main.startSpeed.Evaluate(t, m_Random.value());
        Vector3 velocity = direction * speed;
        // Converted once at birth, so particles in world space stay behind when the object moves.
        // In other spaces the values remain local.
        if (m_Main.simulationSpace == ParticleSystemSimulationSpace::World && transform()) {
            position = transform()->TransformPoint(position);
            velocity = transform()->TransformDirection(velocity);
        }
        p.position = position;
        p.velocity = velocity;
        p.startSize = m_Main.startSize.Evaluate(t, m_Random.value());
        p.startSize3D = m_Main.startSize3D ? Vector3(m_Main.startSizeX.Evaluate(t, m_Random.value()),
                                                     m_Main.startSizeY.Evaluate(t, m_Random.value()),
                                                     m_Main.startSizeZ.Evaluate(t, m_Random.value()))
                                           : Vector3(p.startSize, p.startSize, p.startSize);
        p.startColor = Color32(m_Main.startColor.Evaluate(t, m_Random.value()));
        p.rotation = m_Main.startRotation.Evaluate(t, m_Random.value());
        p.rotation3D = m_Main.startRotation3D ? Vector3(m_Main.startRotationX.Evaluate(t, m_Random.value()),
                                                        m_Main.startRotationY.Evaluate(t, m_Random.value()),
                                                        m_Main.startRotationZ.Evaluate(t, m_Random.value()))
                                              : Vector3(0.0f, 0.0f, p.rotation);
        m_Particles.push_back(p);
    }
}

// Advances by dt in a fixed order: existing particles age and move first, then new ones are
// emitted, so a newborn does not move until the next step. A stopped system still runs the first
// part.
void ParticleSystem::Step(float dt) {
    if (m_State == State::Paused || dt <= 0.0f) return;
    const float duration = m_Main.duration > 0.0f ? m_Main.duration : 0.0f;
    // Age and move the live particles.
    const float gravity = m_Main.gravityModifier.Evaluate(duration > 0.0f ? m_Time / duration : 0.0f, 0.5f) * kGravity;
    for (auto& p : m_Particles) {
        p.remainingLifetime -= dt;
        // Velocity changes before position, so this step's gravity already counts. With modifier 1
        // and dt 0.1, a resting particle gains -0.981 in speed and moves -0.0981.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    // Emit over the cycle.
    if (m_State == State::Playing && m_Emitting) {
        float left = dt;
        if (m_DelayLeft > 0.0f) {
            const float used = std::min(m_DelayLeft, left);
            m_DelayLeft -= used;
            // Time beyond the delay is still used for emission: a delay of 0.05 in a step of 0.1
            // leaves 0.05.
            left -= used;
        }
        // A very short looping cycle must not stall the frame: bound the passes.
        for (int pass = 0; left > 0.0f && m_Emitting && pass < 10000; ++pass) {
            // Without a length there is no cycle to walk through: nothing is emitted here, and a
            // system that does not loop ends.
            if (duration <= 0.0f) {
                m_Emitting = m_Main.loop;
                break;
            }
            // Stops at the cycle's end so the wrap is handled exactly. With duration 1, time 0.9
            // and 0.3 left, the passes cover 0.1 and then 0.2.
            const float step = std::min(left, duration - m_Time);
            m_Time += step;
            left -= step;
            if (m_Emission.enabled) {
                const float t = m_Time / duration;
                // The fraction is saved for later steps; without it a rate of 10 at 60 steps a
                // second, about 0.17 per step, would emit nothing.
                m_EmitCarry += std::max(0.0f, m_Emission.rateOverTime.Evaluate(t, m_Random.value())) * step;
                // Written as a negated test so that NaN is caught too. An infinite rate leaves
                // infinity minus infinity, which is NaN, in the carry, and it would otherwise stay
                // there.
                if (!(m_EmitCarry >= 0.0f)) m_EmitCarry = 0.0f;
                // What the room left cannot take is dropped, not carried.
                const float whole = std::floor(m_EmitCarry);
                m_EmitCarry -= whole;
                EmitParticles(ParticleCountWithin(whole, m_Main.maxParticles - particleCount()));
                // Bursts may be added or removed while playing; new ones start with a count of 0.
                m_BurstCycles.resize(m_Emission.bursts.size(), 0);
                for (std::size_t i = 0; i < m_Emission.bursts.size(); ++i) {
                    const Burst& burst = m_Emission.bursts[i];
                    int& fired = m_BurstCycles[i];
                    // The lower limit makes the next firing time move on, so a burst with
                    // unlimited cycles and no interval cannot loop here for ever.
                    const float interval = std::max(burst.repeatInterval, 0.0001f);
                    while ((burst.cycleCount <= 0 || fired < burst.cycleCount) &&
                           burst.time + static_cast<float>(fired) * interval <= m_Time) {
                        // Counted before the probability roll, so a failed roll uses up the firing
                        // instead of being tried again at once.
                        ++fired;
                        if (m_Random.value() <= burst.probability)
                            EmitParticles(ParticleCountWithin(std::round(burst.count.Evaluate(t, m_Random.value())),
                                                              m_Main.maxParticles - particleCount()));
                    }
                }
            }
            if (m_Time >= duration) {
                if (m_Main.loop) {
                    m_Time = 0.0f;
                    // Lets the bursts fire again in the new cycle. The carry is not reset, so the
                    // emission rate runs on smoothly across the wrap.
                    m_BurstCycles.assign(m_Emission.bursts.size(), 0);
                } else {
                    m_Time = duration;
                    m_Emitting = false;
                }
            }
        }
    }
    FinishIfDone();
}

// Ends the system when it has no particles and nothing more to emit. Paused systems are left as
// they are, and a stopped one with particles gets here again from Step.
void ParticleSystem::FinishIfDone() {
    if (!m_Particles.empty()) return;
    if (m_State == State::Playing && m_Emitting) return;
    if (m_State == State::Paused) return;
    if (m_State == State::Playing) {
        m_State = State::Stopped;
        m_Time = 0.0f;
    }
    Untrack();
    if (!m_HadLife) return;
    // Cleared before the action, which can call back into this system. A handler that calls Clear
    // does not trigger the action again, and one that calls Play keeps the new life it sets.
    m_HadLife = false;
    switch (m_Main.stopAction) {
        case ParticleSystemStopAction::Disable:
            if (gameObject()) gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            if (gameObject()) Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            stopped.Invoke(this);
            break;
        case ParticleSystemStopAction::None:
            break;
    }
}

void ParticleSystem::UpdateAll() {
    auto& tracked = Tracked();
    if (tracked.empty()) return;
    // Stepping can run stop actions that add, remove or destroy systems, so the loop walks a copy.
    // Systems added meanwhile wait for the next call.
    std::vector<Ref<ParticleSystem>> snapshot(tracked.begin(), tracked.end());
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (const auto& ref : snapshot) {
        ParticleSystem* system = ref.get();
        // Skips systems destroyed or untracked by an earlier one in this same pass.
        if (system == nullptr || !system->m_Tracked) continue;
        if (system->gameObject() && !system->gameObject()->activeInHierarchy()) continue;
        // A speed or scaled delta of 0 gives dt 0, for which Step does nothing.
        const float dt = (system->m_Main.useUnscaledTime ? unscaled : scaled) * system->m_Main.simulationSpeed;
        system->Step(dt);
    }
}

}  // namespace Engine
