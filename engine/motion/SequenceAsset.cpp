/*
 * Stores the timed content of sequence tracks and turns it into per-director playables that apply
 * it to a bound object. Adding content clamps negative times to 0 and, except for activation
 * clips, inserts it in start order, which the lookups here rely on. CreatePlayable then builds an
 * instance that refers back to its track, so the track must outlive it. Evaluate works from the
 * absolute time, while the state that changes during play stays in the playable, which lets
 * several directors share one asset.
 */
#include "engine/motion/SequenceAsset.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace Engine {

namespace {

// Accepts a game object or one of its components. A null, destroyed or other kind of binding gives
// null, which the callers treat as nothing to do.
GameObject* AsGameObject(Object* binding) {
    if (binding == nullptr || binding->IsDestroyed()) return nullptr;
    if (auto* go = dynamic_cast<GameObject*>(binding)) return go;
    if (auto* component = dynamic_cast<Component*>(binding)) return component->gameObject();
    return nullptr;
}

// Writes the clip that started last at or before the time; after its end it
// holds the end values until the next clip starts, so a frame that steps over
// a clip's end still leaves its last values applied.
class AnimationTrackPlayable final : public TrackPlayable {
public:
    explicit AnimationTrackPlayable(const AnimationTrack& track) : m_Track(track), m_Bindings(track.clips().size()) {}

    void Evaluate(double time, float, Object* binding, Director&) override {
        GameObject* root = AsGameObject(binding);
        if (root == nullptr) return;
        const auto& clips = m_Track.clips();
        int current = -1;
        // Clips are sorted by start, so the last match is the latest one begun. Before the first
        // start nothing matches and the object is left untouched.
        for (std::size_t i = 0; i < clips.size(); ++i)
            if (static_cast<double>(clips[i].start) <= time) current = static_cast<int>(i);
        if (current < 0) return;
        const auto& clip = clips[static_cast<std::size_t>(current)];
        if (!clip.clip) return;
        ClipBinding& bound = m_Bindings[static_cast<std::size_t>(current)];
        if (!bound.IsBoundTo(clip.clip.get(), root)) bound.Bind(clip.clip, root);
        // Capping at the duration is what holds the end pose. With start 1, duration 1, clipIn 0.5
        // and speed 2, time 1.25 samples 0.5 + 0.25 * 2 = 1.0, and time 3 still samples 0.5 + 1 *
        // 2 = 2.5.
        const float local = std::min(static_cast<float>(time) - clip.start, clip.duration);
        bound.Sample(clip.clipIn + local * clip.speed);
    }

private:
    const AnimationTrack& m_Track;
    // Runs parallel to the track's clips by index and is sized once at construction, so the clip
    // count must not change while this playable lives.
    std::vector<ClipBinding> m_Bindings;
};

class ActivationTrackPlayable final : public TrackPlayable {
public:
    explicit ActivationTrackPlayable(const ActivationTrack& track) : m_Track(track) {}

    void Evaluate(double time, float, Object* binding, Director&) override {
        GameObject* go = AsGameObject(binding);
        if (go == nullptr) return;
        // The state has to be read before the first SetActive below, or Revert would restore a
        // value this track had set itself.
        if (!m_Remembered) {
            m_Remembered = true;
            m_InitialActive = go->activeSelf();
        }
        bool active = false;
        // Both ends are inclusive, so a clip from 1 to 2 still covers exactly 2, and overlapping
        // clips simply merge.
        for (const auto& clip : m_Track.clips())
            if (time >= clip.start && time <= static_cast<double>(clip.start + clip.duration)) active = true;
        if (go->activeSelf() != active) go->SetActive(active);
    }

    void OnGraphStop(Object* binding) override {
        GameObject* go = AsGameObject(binding);
        if (go == nullptr) return;
        switch (m_Track.postPlaybackState()) {
            case ActivationTrack::PostPlaybackState::Active:
                go->SetActive(true);
                break;
            case ActivationTrack::PostPlaybackState::Inactive:
                go->SetActive(false);
                break;
            case ActivationTrack::PostPlaybackState::Revert:
                // Without an earlier Evaluate on a live object there is no remembered state, and
                // the object is left alone.
                if (m_Remembered) go->SetActive(m_InitialActive);
                break;
            case ActivationTrack::PostPlaybackState::LeaveAsIs:
                break;
        }
    }

private:
    const ActivationTrack& m_Track;
    bool m_Remembered = false;
    bool m_InitialActive = true;
};

// Runs private clones of the clips' behaviours and turns their weights into play, pause and frame
// calls. Clones, inputs and active flags share the clip index.
class CustomTrackPlayable final : public TrackPlayable {
public:
    explicit CustomTrackPlayable(const CustomTrack& track) : m_Track(track) {
        const auto& clips = track.clips();
        m_Clips.reserve(clips.size());
        // A clip without a behaviour keeps a null slot so that the indices still match the
        // track's, and a mixer can still read its weight.
        for (const auto& clip : clips) m_Clips.push_back(clip.behaviour ? clip.behaviour->Clone() : nullptr);
        m_Inputs.resize(clips.size());
        m_WasActive.assign(clips.size(), false);
        m_Mixer = track.CreateTrackMixer();
    }

    ~CustomTrackPlayable() override {
        if (m_Mixer) m_Mixer->OnPlayableDestroy();
        for (auto& clip : m_Clips)
            if (clip) clip->OnPlayableDestroy();
    }

    void OnGraphStart() override {
        if (m_Mixer) m_Mixer->OnGraphStart();
        for (auto& clip : m_Clips)
            if (clip) clip->OnGraphStart();
    }

    void OnGraphStop(Object*) override {
        // Clips still playing get their pause before any OnGraphStop. Clearing the flag prevents a
        // second pause and lets a later evaluation report play again.
        for (std::size_t i = 0; i < m_Clips.size(); ++i) {
            if (m_WasActive[i] && m_Clips[i]) m_Clips[i]->OnBehaviourPause();
            m_WasActive[i] = false;
        }
        if (m_Mixer) m_Mixer->OnGraphStop();
        for (auto& clip : m_Clips)
            if (clip) clip->OnGraphStop();
    }

    void Evaluate(double time, float deltaTime, Object* binding, Director& director) override {
        for (std::size_t i = 0; i < m_Clips.size(); ++i) {
            const float weight = m_Track.WeightAt(i, time);
            m_Inputs[i] = PlayableBehaviour::Input{m_Clips[i].get(), weight};
            // Play and pause are sent only when this changes. With an ease-in the weight is 0 at
            // the exact start, so play comes on the first frame evaluated after it. This loop
            // finishes before any ProcessFrame, so a mixer sees the current weights of all clips.
            const bool active = weight > 0.0f;
            if (active != m_WasActive[i] && m_Clips[i]) {
                if (active)
                    m_Clips[i]->OnBehaviourPlay();
                else
                    m_Clips[i]->OnBehaviourPause();
            }
            m_WasActive[i] = active;
        }
        PlayableBehaviour::FrameInfo info;
        info.time = time;
        info.deltaTime = deltaTime;
        info.director = &director;
        // A mixer takes over completely: it receives every input, including those with weight 0 or
        // a null behaviour, and the clips' own ProcessFrame is not called.
        if (m_Mixer) {
            info.inputs = m_Inputs;
            m_Mixer->ProcessFrame(info, binding);
            return;
        }
        for (const auto& input : m_Inputs) {
            if (input.behaviour == nullptr || input.weight <= 0.0f) continue;
            info.weight = input.weight;
            input.behaviour->ProcessFrame(info, binding);
        }
    }

private:
    const CustomTrack& m_Track;
    std::vector<std::unique_ptr<PlayableBehaviour>> m_Clips;
    std::unique_ptr<PlayableBehaviour> m_Mixer;
    std::vector<PlayableBehaviour::Input> m_Inputs;
    std::vector<bool> m_WasActive;
};

}  // namespace

void SequenceTrack::AddMarker(float time, std::string name) {
    Marker marker{std::max(time, 0.0f), std::move(name)};
    // upper_bound finds the place after equal times, which keeps markers of the same time in the
    // order they were added.
    auto at = std::upper_bound(m_Markers.begin(), m_Markers.end(), marker.time,
                               [](float t, const Marker& m) { return t < m.time; });
    m_Markers.insert(at, std::move(marker));
}

float SequenceTrack::EndTime() const { return m_Markers.empty() ? 0.0f : m_Markers.back().time; }

AnimationTrack::Clip& AnimationTrack::AddClip(std::shared_ptr<AnimationClip> clip, float start, float duration) {
    Clip c;
    c.start = std::max(start, 0.0f);
    // Must run before the move below, which empties the pointer whose length is read here. A null
    // clip without a positive duration gets length 0.
    c.duration = duration > 0.0f ? duration : (clip ? clip->length() : 0.0f);
    c.clip = std::move(clip);
    if (!c.clip)
        Debug::LogWarning(Tamsel::Format("Animation track '{0}': a clip without animation was added.", name()));
    auto at = std::upper_bound(m_Clips.begin(), m_Clips.end(), c.start,
                               [](float s, const Clip& other) { return s < other.start; });
    // The reference lets the caller set clipIn and speed, but it is valid only until the next
    // AddClip, which may move the elements. Changing start through it would bypass the sorting.
    return *m_Clips.insert(at, std::move(c));
}

float AnimationTrack::EndTime() const {
    float end = SequenceTrack::EndTime();
    // Order by start says nothing about ends: a clip from 0 to 5 outlasts one from 2 to 3, so each
    // clip has to be checked.
    for (const auto& c : m_Clips) end = std::max(end, c.start + c.duration);
    return end;
}

std::unique_ptr<TrackPlayable> AnimationTrack::CreatePlayable() const {
    return std::make_unique<AnimationTrackPlayable>(*this);
}

void ActivationTrack::AddClip(float start, float duration) {
    // Left unsorted, since the playable only asks whether some clip covers the time.
    m_Clips.push_back(Clip{std::max(start, 0.0f), std::max(duration, 0.0f)});
}

float ActivationTrack::EndTime() const {
    float end = SequenceTrack::EndTime();
    for (const auto& c : m_Clips) end = std::max(end, c.start + c.duration);
    return end;
}

std::unique_ptr<TrackPlayable> ActivationTrack::CreatePlayable() const {
    return std::make_unique<ActivationTrackPlayable>(*this);
}

CustomTrack::Clip& CustomTrack::AddClip(float start, float duration, std::shared_ptr<const PlayableBehaviour> behaviour,
                                        std::string displayName) {
    if (!behaviour)
        Debug::LogWarning(
            Tamsel::Format("Track '{0}': a clip without behaviour was added; it only has a weight.", name()));
    Clip c;
    c.start = std::max(start, 0.0f);
    c.duration = std::max(duration, 0.0f);
    c.behaviour = std::move(behaviour);
    c.displayName = std::move(displayName);
    auto at = std::upper_bound(m_Clips.begin(), m_Clips.end(), c.start,
                               [](float s, const Clip& other) { return s < other.start; });
    return *m_Clips.insert(at, std::move(c));
}

// Overlaps widen the ease times, and the lower of the two ramps wins. For clips A from 0 to 2 and
// B from 1 to 3 without easing, the overlap is 1 second: at 1.25 A gets (2 - 1.25) / 1 = 0.75 and
// B gets (1.25 - 1) / 1 = 0.25, which add up to 1. An index out of range gives 0.
float CustomTrack::WeightAt(std::size_t clipIndex, double time) const {
    if (clipIndex >= m_Clips.size()) return 0.0f;
    const Clip& c = m_Clips[clipIndex];
    const double start = c.start;
    const double end = static_cast<double>(c.start) + c.duration;
    if (time < start || time > end) return 0.0f;
    float blendIn = c.easeIn;
    float blendOut = c.easeOut;
    for (std::size_t i = 0; i < m_Clips.size(); ++i) {
        if (i == clipIndex) continue;
        const Clip& o = m_Clips[i];
        const float oEnd = o.start + o.duration;
        if (o.start < c.start && oEnd > c.start)
            blendIn = std::max(blendIn, std::min(oEnd, c.start + c.duration) - c.start);
        if (o.start > c.start && o.start < c.start + c.duration)
            blendOut = std::max(blendOut, c.start + c.duration - o.start);
        // At the shared instant of two clips that touch, the later one has it.
        if (time == end && o.start == c.start + c.duration && o.duration > 0.0f) return 0.0f;
    }
    float weight = 1.0f;
    // The checks for a ramp above 0 also avoid a division by zero for clips without easing or
    // overlap.
    if (blendIn > 0.0f) weight = std::min(weight, static_cast<float>((time - start) / blendIn));
    if (blendOut > 0.0f) weight = std::min(weight, static_cast<float>((end - time) / blendOut));
    return std::clamp(weight, 0.0f, 1.0f);
}

float CustomTrack::EndTime() const {
    float end = SequenceTrack::EndTime();
    for (const auto& c : m_Clips) end = std::max(end, c.start + c.duration);
    return end;
}

std::unique_ptr<TrackPlayable> CustomTrack::CreatePlayable() const {
    return std::make_unique<CustomTrackPlayable>(*this);
}

SequenceAsset::SequenceAsset(std::string name) : Object(std::move(name)) {}

double SequenceAsset::duration() const {
    // A fixed duration of 0 counts as set; only a negative value defers to the tracks. Muted
    // tracks count towards the end too, and an asset without tracks lasts 0.
    if (m_FixedDuration >= 0.0) return m_FixedDuration;
    double end = 0.0;
    for (const auto& track : m_Tracks) end = std::max(end, static_cast<double>(track->EndTime()));
    return end;
}

SequenceTrack* SequenceAsset::FindTrack(std::string_view name) const {
    for (const auto& track : m_Tracks)
        if (track->name() == name) return track.get();
    return nullptr;
}

}  // namespace Engine
