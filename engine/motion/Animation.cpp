/*
 * Moves the time of each enabled state forward, folds it into the clip's length by wrap mode and
 * writes the clip's curves through that state's ClipBinding. Play, Stop and Rewind change only
 * flags and times; objects are written in Tick and Sample, which both go through SampleState.
 * OnEnable puts the component on a shared update list and OnDisable takes it off, with
 * m_Registered telling whether it is listed. UpdateAll walks that list once per call and ticks the
 * components on it.
 */
#include "engine/motion/Animation.h"

#include <algorithm>
#include <exception>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/motion/MotionLoop.h"
#include "engine/motion/UpdateList.h"

namespace Engine {

namespace {

// The enabled components, in the order they were enabled.
UpdateList<Animation>& AnimationUpdates() {
    static UpdateList<Animation> s_List;
    return s_List;
}

}  // namespace

float AnimationState::length() const { return m_Clip ? m_Clip->length() : 0.0f; }

// The value is not folded: 3 seconds into a 2 second clip gives 1.5. A missing clip or a zero
// length gives 0 instead of a division by zero.
float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? m_Time / len : 0.0f;
}

// On a clip of 4 seconds, 0.5 sets the time to 2. Without a clip the length is 0, so every finite
// value lands on 0.
void AnimationState::setNormalizedTime(float value) { m_Time = value * length(); }

Animation::Animation() = default;

Animation::~Animation() {
    // The list was given a bare `this`, so the entry has to go before the object does. In a
    // destructor the call runs this class's own OnDisable, not an override further down.
    if (m_Registered) OnDisable();
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string newName) {
    if (!clip) {
        Debug::LogError("Animation: a null clip cannot be added.", this);
        return;
    }
    if (newName.empty()) newName = clip->name();
    // Replacing keeps the state object, so pointers from GetState stay valid, and speed, wrap
    // mode, weight and the enabled flag carry over. A state that is playing goes on with the new
    // clip from time 0.
    if (AnimationState* existing = GetState(newName)) {
        existing->m_Clip = std::move(clip);
        existing->m_Binding.Clear();
        existing->m_Time = 0.0f;
        return;
    }
    auto state = std::make_unique<AnimationState>();
    state->m_Name = std::move(newName);
    state->m_Clip = std::move(clip);
    m_States.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    // This destroys the state, so AnimationState pointers handed out for it must not be used
    // afterwards. m_DefaultClip is not touched; if no other state holds that clip, Play() finds
    // nothing and returns false.
    std::erase_if(m_States, [name](const std::unique_ptr<AnimationState>& s) { return s->m_Name == name; });
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    AnimationState* state = GetState(name);
    return state ? state->clip() : nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> Animation::clips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    out.reserve(m_States.size());
    for (const auto& s : m_States) out.push_back(s->m_Clip);
    return out;
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : m_States)
        if (s->m_Name == name) return s.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> out;
    out.reserve(m_States.size());
    for (const auto& s : m_States) out.push_back(s.get());
    return out;
}

void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
    m_DefaultClip = clip;
    if (!clip) return;
    // The clip is matched by identity, not by name, so one already added under another name is not
    // added twice. Otherwise AddClip takes over any state that has the clip's name.
    for (const auto& s : m_States)
        if (s->m_Clip == clip) return;
    AddClip(std::move(clip));
}

bool Animation::Play() {
    if (!m_DefaultClip) {
        Debug::LogWarning("Animation: there is no default clip to play.", this);
        return false;
    }
    // The default clip may be listed under a name other than its own, so the state is found by
    // clip and played by the state's name. The first match wins.
    for (const auto& s : m_States)
        if (s->m_Clip == m_DefaultClip) return Play(s->m_Name);
    return false;
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        Debug::LogWarning(Tamsel::Format("Animation: the clip '{0}' cannot be played because it is not there.", name),
                          this);
        return false;
    }
    // The chosen state is passed over so that its time survives: a clip at 0.7 seconds goes on
    // from 0.7, while the others drop to 0.
    for (const auto& s : m_States) {
        if (s.get() == state) continue;
        s->m_Enabled = false;
        s->m_Time = 0.0f;
    }
    state->m_Enabled = true;
    return true;
}

void Animation::Stop() {
    for (const auto& s : m_States) {
        s->m_Enabled = false;
        s->m_Time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->m_Enabled = false;
        state->m_Time = 0.0f;
    }
}

void Animation::Rewind() {
    for (const auto& s : m_States) s->m_Time = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name)) state->m_Time = 0.0f;
}

bool Animation::isPlaying() const {
    return std::any_of(m_States.begin(), m_States.end(), [](const auto& s) { return s->m_Enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state != nullptr && state->m_Enabled;
}

// The first setting that is not Default wins: the state's, then the component's, then the clip's.
// The result can still be Default, which Tick plays like Once.
WrapMode Animation::EffectiveWrapMode(const AnimationState& state) const {
    if (state.m_WrapMode != WrapMode::Default) return state.m_WrapMode;
    if (m_WrapMode != WrapMode::Default) return m_WrapMode;
    return state.m_Clip ? state.m_Clip->wrapMode() : WrapMode::Default;
}

void Animation::SampleState(AnimationState& state, float time) {
    GameObject* root = gameObject();
    if (!state.m_Clip || root == nullptr) return;
    // Binding waits until the first sample and is repeated when the clip or the root object
    // differs. Edits to the same clip's curves are not seen here; ClipBinding::Sample notices them
    // by version.
    if (!state.m_Binding.IsBoundTo(state.m_Clip.get(), root)) state.m_Binding.Bind(state.m_Clip, root);
    state.m_Binding.Sample(time);
}

void Animation::Sample() {
    for (const auto& s : m_States) {
        if (!s->m_Enabled) continue;
        const float len = s->length();
        float t = s->m_Time;
        switch (EffectiveWrapMode(*s)) {
            case WrapMode::Loop:
                t = Mathf::Repeat(t, len);
                break;
            case WrapMode::PingPong:
                t = Mathf::PingPong(t, len);
                break;
            // Once, ClampForever and Default all end up here. Unlike Tick, Sample neither moves
            // the time nor ends a state.
            default:
                t = Mathf::Clamp(t, 0.0f, len);
                break;
        }
        SampleState(*s, t);
    }
}

void Animation::Tick(float deltaTime) {
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        AnimationState& state = *m_States[i];
        if (!state.m_Enabled) continue;
        const float len = state.length();
        // m_Time keeps the running total and only sampleTime is folded. With a looping 2 second
        // clip at 4.5, the curves are read at 0.5 while normalizedTime gives 2.25.
        state.m_Time += deltaTime * state.m_Speed;
        float sampleTime = state.m_Time;
        bool ended = false;
        switch (EffectiveWrapMode(state)) {
            case WrapMode::Loop:
                sampleTime = Mathf::Repeat(state.m_Time, len);
                break;
            case WrapMode::PingPong:
                sampleTime = Mathf::PingPong(state.m_Time, len);
                break;
            case WrapMode::ClampForever:
                sampleTime = Mathf::Clamp(state.m_Time, 0.0f, len);
                break;
            case WrapMode::Default:
            case WrapMode::Once:
                // The direction decides which end counts: the length when playing forwards, 0 when
                // playing backwards. Speed 0 is treated as forwards, so a held state ends only if
                // its time is already at or past the length.
                ended = state.m_Speed >= 0.0f ? state.m_Time >= len : state.m_Time <= 0.0f;
                sampleTime = Mathf::Clamp(state.m_Time, 0.0f, len);
                break;
        }
        // Sampling has to come before the reset below. In a 1 second clip, a step from 0.95 to
        // 1.05 writes the curves at 1.0 and only then puts the time back to 0.
        SampleState(state, sampleTime);
        if (ended) {
            // The last frame stays applied; the state stops and rewinds.
            state.m_Enabled = false;
            state.m_Time = 0.0f;
        }
    }
}

void Animation::Start() {
    // Play() would switch off the other states, so a clip started before Start ran is left alone.
    if (m_PlayAutomatically && m_DefaultClip && !isPlaying()) Play();
}

void Animation::OnEnable() {
    if (m_Registered) return;
    MotionLoop::EnsureInstalled();
    AnimationUpdates().Add(this);
    m_Registered = true;
}

void Animation::OnDisable() {
    if (!m_Registered) return;
    m_Registered = false;
    AnimationUpdates().Remove(this);
}

void Animation::UpdateAll(float deltaTime) {
    AnimationUpdates().ForEach([deltaTime](Animation* animation) {
        if (animation->IsDestroyed()) return;
        try {
            // The catch keeps one component's exception from ending the walk for the rest of the
            // list. The states that come after the failing one in this component miss this step.
            animation->Tick(deltaTime);
        } catch (const std::exception& e) {
            Debug::LogException(e, animation);
        }
    });
}

void Animation::ResetRegistry() {
    // The flags must be cleared along with the list: a later OnEnable would otherwise return early
    // and the component would never be ticked again.
    AnimationUpdates().Clear([](Animation* item) { item->m_Registered = false; });
}

}  // namespace Engine
