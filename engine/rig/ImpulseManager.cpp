/*
 * Keeps the running impulses in one shared state and works out the shake they cause at a given
 * place. AddImpulse stores an event with its start time and random waves; GetImpulseAt later
 * derives everything else from the event's age, so nothing has to be ticked each frame. Finished
 * events are removed only when GetImpulseAt runs or Reset clears the list.
 */
#include "engine/rig/ImpulseManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"

namespace Engine::Rig {

namespace {

struct Wave {
    float frequency = 0.0f;  // Hz
    float phase = 0.0f;      // radians
};

struct ImpulseEvent {
    ImpulseDefinition definition;
    Vector3 position;
    Vector3 velocity;
    // Kept as a double so that ages stay exact late in a long session; only the small difference
    // is narrowed to float.
    double startTime = 0.0;
    // Indexed by noise axis, then by wave.
    Wave waves[3][2];
};

struct ImpulseState {
    std::vector<ImpulseEvent> events;
    RandomGenerator random{0};
    bool ignoreTimeScale = false;
};

ImpulseState& State() {
    static ImpulseState s_State;
    return s_State;
}

// Start times and ages are both read through here, so they share a clock as long as the setting
// stays the same while impulses run.
double Now() { return State().ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble(); }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The noise of one axis at an age: two waves, the first the stronger.
float Noise(const Wave (&waves)[2], float age, float frequencyGain) {
    const float tau = 2.0f * Mathf::PI;
    // The two weights add up to 1, which keeps the noise within -1 and 1.
    return 0.65f * std::sin(tau * waves[0].frequency * frequencyGain * age + waves[0].phase) +
           0.35f * std::sin(tau * waves[1].frequency * frequencyGain * age + waves[1].phase);
}

}  // namespace

bool ImpulseManager::AddImpulse(const ImpulseDefinition& definition, Vector3 position, Vector3 velocity) {
    // A single NaN here would spread through the sum to every listener that hears the impulse.
    if (!Finite(position) || !Finite(velocity)) {
        Debug::LogError("[Rig] An impulse with a position or velocity that is not finite was refused.");
        return false;
    }
    ImpulseState& state = State();
    ImpulseEvent event{definition, position, velocity, Now(), {}};
    // The order of these draws is part of what a seed reproduces: frequency, then phase, for each
    // wave of each axis. Adding, removing or reordering draws changes the shakes that follow. A
    // refused impulse returns earlier and draws nothing.
    for (auto& axis : event.waves) {
        axis[0] = {state.random.Range(8.0f, 12.0f), state.random.Range(0.0f, 2.0f * Mathf::PI)};
        axis[1] = {state.random.Range(15.0f, 25.0f), state.random.Range(0.0f, 2.0f * Mathf::PI)};
    }
    state.events.push_back(event);
    return true;
}

bool ImpulseManager::GetImpulseAt(Vector3 position, bool distance2D, int channelMask, Vector3& displacement) {
    ImpulseState& state = State();
    const double now = Now();
    // Removal comes first so that the loop below sees only impulses still under way. An impulse
    // exactly as old as its duration stays, matching the test in ActiveImpulseCount.
    std::erase_if(state.events, [now](const ImpulseEvent& e) {
        return now - e.startTime > static_cast<double>(e.definition.m_TimeEnvelope.Duration());
    });
    displacement = Vector3::zero;
    bool heard = false;
    for (const ImpulseEvent& e : state.events) {
        // One shared bit is enough: an impulse on mask 1 is heard by a listener with mask 3, but
        // not by one with mask 2.
        if ((e.definition.m_ImpulseChannel & channelMask) == 0) continue;
        Vector3 offset = position - e.position;
        if (distance2D) offset.y = 0.0f;
        const float age = static_cast<float>(now - e.startTime);
        const float strength = e.definition.m_TimeEnvelope.Value(age) *
                               e.definition.DistanceFactor(offset.magnitude()) * e.definition.m_AmplitudeGain;
        // Impulses that are out of range or have no strength at this age do not count as heard.
        if (strength == 0.0f) continue;
        // Along the velocity, with a little across it.
        const float size = e.velocity.magnitude();
        const Vector3 noise(Noise(e.waves[0], age, e.definition.m_FrequencyGain),
                            Noise(e.waves[1], age, e.definition.m_FrequencyGain),
                            Noise(e.waves[2], age, e.definition.m_FrequencyGain));
        // The first noise axis drives motion along the velocity; the other two add a shake of a
        // quarter of its size. With velocity (0, -1, 0), noise (0.5, 0.2, -0.4) and strength 1,
        // the sum is (0, -0.5, 0) + (0.05, -0.1, 0.05) = (0.05, -0.6, 0.05).
        displacement =
            displacement + (e.velocity * noise.x + Vector3(noise.y, noise.z, noise.y) * (0.25f * size)) * strength;
        heard = true;
    }
    return heard;
}

std::size_t ImpulseManager::ActiveImpulseCount() {
    ImpulseState& state = State();
    const double now = Now();
    // Finished events may still be in the list, so they are filtered out here rather than trusting
    // its size.
    return static_cast<std::size_t>(std::count_if(state.events.begin(), state.events.end(), [now](const auto& e) {
        return now - e.startTime <= static_cast<double>(e.definition.m_TimeEnvelope.Duration());
    }));
}

void ImpulseManager::SetIgnoreTimeScale(bool ignore) { State().ignoreTimeScale = ignore; }
bool ImpulseManager::IgnoreTimeScale() { return State().ignoreTimeScale; }
void ImpulseManager::SetSeed(std::uint32_t seed) { State().random.InitState(seed); }

// Restores the values the state is first built with, including seed 0 and scaled time.
void ImpulseManager::Reset() {
    ImpulseState& state = State();
    state.events.clear();
    state.random.InitState(0);
    state.ignoreTimeScale = false;
}

}  // namespace Engine::Rig
