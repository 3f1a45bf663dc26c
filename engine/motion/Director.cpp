/*
 * Runs a sequence asset by keeping a clock, evaluating one playable per track and sending the
 * markers the clock has passed to receivers on the bound objects. A step comes from UpdateAll
 * through Tick, which follows the wrap mode, or from a caller through Advance; both store the new
 * time, call EvaluateAt and then PushMarkers. Playables and receivers may stop the director or
 * swap its asset in the middle of a step. Stop and a change of asset therefore raise m_Generation,
 * and a step gives up once the number it noted no longer matches.
 */
#include "engine/motion/Director.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/motion/MotionLoop.h"
#include "engine/motion/UpdateList.h"

namespace Engine {

namespace {

// The enabled components, in the order they were enabled.
UpdateList<Director>& DirectorUpdates() {
    static UpdateList<Director> s_List;
    return s_List;
}

// Only a null binding falls back to the director's own object. A destroyed binding, or one that is
// neither a GameObject nor a Component, gives null, and the marker then reaches nobody.
GameObject* ReceiverObject(Object* binding, GameObject* fallback) {
    if (binding == nullptr) return fallback;
    if (binding->IsDestroyed()) return nullptr;
    if (auto* go = dynamic_cast<GameObject*>(binding)) return go;
    if (auto* component = dynamic_cast<Component*>(binding)) return component->gameObject();
    return nullptr;
}

}  // namespace

const char* ToString(DirectorWrapMode mode) {
    switch (mode) {
        case DirectorWrapMode::Hold:
            return "Hold";
        case DirectorWrapMode::Loop:
            return "Loop";
        case DirectorWrapMode::None:
            return "None";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Hold";
}

const char* ToString(DirectorUpdateMode mode) {
    switch (mode) {
        case DirectorUpdateMode::GameTime:
            return "GameTime";
        case DirectorUpdateMode::UnscaledGameTime:
            return "UnscaledGameTime";
        case DirectorUpdateMode::Manual:
            return "Manual";
    }
    return "GameTime";
}

const char* ToString(PlayState state) {
    switch (state) {
        case PlayState::Stopped:
            return "Stopped";
        case PlayState::Playing:
            return "Playing";
        case PlayState::Paused:
            return "Paused";
    }
    return "Stopped";
}

Director::Director() = default;

Director::~Director() {
    if (m_Registered) OnDisable();
    // Passing true hands the playables null instead of their bound objects, so teardown looks up
    // no binding.
    DestroyGraph(true);
}

void Director::setPlayableAsset(std::shared_ptr<SequenceAsset> asset) {
    // Setting the same asset again changes nothing. With a different one, the state and the time
    // stay as they are, so a playing director carries on in the new asset from the same second.
    if (asset == m_Asset) return;
    // The graph goes first because OnGraphStop is given the old tracks' bindings, which the loop
    // below removes.
    DestroyGraph();
    ++m_Generation;
    // The bindings of the old asset's tracks go over to the new asset's tracks
    // of the same names (a forward and a reverse sequence of one object), and
    // go with the old tracks, whose places a new track may take.
    if (m_Asset) {
        for (const auto& track : m_Asset->tracks()) {
            Object* bound = GetGenericBinding(track.get());
            ClearGenericBinding(track.get());
            SequenceTrack* same = asset && bound != nullptr ? asset->FindTrack(track->name()) : nullptr;
            // A binding already made for the new track is kept; the old one only fills a gap.
            if (same != nullptr && GetGenericBinding(same) == nullptr) SetGenericBinding(same, bound);
        }
    }
    m_Asset = std::move(asset);
}

void Director::setTime(double seconds) {
    // Negative and non-finite times become 0. There is no upper limit here; the next step clamps
    // or wraps the time.
    m_Time = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
    // A step normally leaves out markers exactly at its start. After a jump to 2.0, this flag lets
    // a marker at 2.0 be pushed by the next step.
    m_IncludeStartMarkers = true;
}

void Director::setInitialTime(double seconds) { m_InitialTime = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0; }

double Director::duration() const { return m_Asset ? m_Asset->duration() : 0.0; }

// A negative speed becomes 0, so the clock never runs backwards, and a non-finite one becomes 1.
void Director::setSpeed(float speed) { m_Speed = std::isfinite(speed) ? std::max(speed, 0.0f) : 1.0f; }

void Director::Play() {
    if (!m_Asset) {
        Debug::LogWarning("Director: there is no sequence asset to play.", this);
        return;
    }
    if (m_State == PlayState::Playing) return;
    // Only a start from Stopped goes to the initial time, which also overrides a setTime made
    // while stopped. From Paused, the time is kept.
    if (m_State == PlayState::Stopped) {
        m_Time = m_InitialTime;
        m_IncludeStartMarkers = true;
    }
    BuildGraph();
    m_State = PlayState::Playing;
    played.Invoke(this);
}

void Director::Play(std::shared_ptr<SequenceAsset> asset) {
    setPlayableAsset(std::move(asset));
    Play();
}

void Director::Play(std::shared_ptr<SequenceAsset> asset, DirectorWrapMode mode) {
    m_WrapMode = mode;
    Play(std::move(asset));
}

void Director::Pause() {
    if (m_State != PlayState::Playing) return;
    m_State = PlayState::Paused;
    paused.Invoke(this);
}

void Director::Resume() {
    if (m_State != PlayState::Paused) return;
    m_State = PlayState::Playing;
    played.Invoke(this);
}

void Director::Stop() {
    const bool wasRunning = m_State != PlayState::Stopped;
    // The state and the generation change before the graph is torn down and listeners are called,
    // so code run by either finds the director stopped. Stopping twice still drops a graph that
    // Evaluate built, but raises no second event. The time is left where it was.
    m_State = PlayState::Stopped;
    ++m_Generation;
    DestroyGraph();
    if (wasRunning) stopped.Invoke(this);
}

// Works in any play state and pushes no markers, since only EvaluateAt runs.
void Director::Evaluate() { EvaluateAt(m_Time, 0.0f); }

void Director::RebuildGraph() {
    DestroyGraph();
    BuildGraph();
}

void Director::BuildGraph() {
    // Only the asset and the number of tracks are compared. Other changes to the tracks need
    // RebuildGraph to take effect.
    if (m_GraphBuilt && m_GraphAsset == m_Asset && m_Asset && m_Playables.size() == m_Asset->tracks().size()) return;
    DestroyGraph();
    if (!m_Asset) return;
    m_GraphAsset = m_Asset;
    m_Playables.reserve(m_Asset->tracks().size());
    // A null playable is stored too, because m_Playables and the asset's tracks are matched by
    // index.
    for (const auto& track : m_Asset->tracks()) m_Playables.push_back(track->CreatePlayable());
    // Set before the start calls, so that a playable evaluating the director from OnGraphStart
    // does not build the graph again.
    m_GraphBuilt = true;
    for (auto& playable : m_Playables)
        if (playable) playable->OnGraphStart();
}

void Director::DestroyGraph(bool leaveBindings) {
    if (!m_GraphBuilt) return;
    // The flag is cleared and the members are moved into locals before any playable is called. A
    // nested call then returns at once, and the local asset keeps the tracks alive through the
    // loop.
    m_GraphBuilt = false;
    auto playables = std::move(m_Playables);
    m_Playables.clear();
    auto asset = std::move(m_GraphAsset);
    m_GraphAsset.reset();
    for (std::size_t i = 0; i < playables.size(); ++i) {
        if (!playables[i]) continue;
        // The asset may have lost tracks since the graph was built, so the index is checked
        // against its present size.
        const SequenceTrack* track = asset && i < asset->tracks().size() ? asset->tracks()[i].get() : nullptr;
        playables[i]->OnGraphStop(track && !leaveBindings ? GetGenericBinding(track) : nullptr);
    }
    playables.clear();  // the instances' last calls run here
}

void Director::EvaluateAt(double time, float deltaTime) {
    if (!m_Asset) return;
    BuildGraph();
    const auto asset = m_Asset;  // kept alive while tracks run
    const unsigned gen = m_Generation;
    const auto& tracks = asset->tracks();
    for (std::size_t i = 0; i < tracks.size() && i < m_Playables.size(); ++i) {
        if (tracks[i]->muted() || !m_Playables[i]) continue;
        m_Playables[i]->Evaluate(time, deltaTime, GetGenericBinding(tracks[i].get()), *this);
        // After a stop or a swap, m_Playables no longer belongs to these tracks, so the remaining
        // ones are not evaluated.
        if (gen != m_Generation) return;
    }
}

void Director::NotifyTrack(const SequenceTrack& track, const Marker& marker) {
    GameObject* target = ReceiverObject(GetGenericBinding(&track), gameObject());
    if (target == nullptr) return;
    const auto& components = target->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component == nullptr || component->IsDestroyed()) continue;
        auto* receiver = dynamic_cast<INotificationReceiver*>(component);
        if (receiver == nullptr) continue;
        // Behaviours that are disabled or on inactive objects are passed over. Receivers that are
        // not Behaviours have no such state and are told regardless.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->isActiveAndEnabled())
            continue;
        receiver->OnNotify(*this, track, marker);
    }
}

// Covers the times after `from` up to and including `to`, plus `from` itself when includeFrom is
// set. With steps 0 to 0.5 and 0.5 to 1, a marker at 0.5 is thus pushed by the first step only.
// Markers go out track by track in list order, not sorted by time. The count includes markers that
// found no receiver.
int Director::PushMarkers(double from, double to, bool includeFrom) {
    if (!m_Asset) return 0;
    const auto asset = m_Asset;
    const unsigned gen = m_Generation;
    int pushed = 0;
    // Marker times are floats and a fixed duration is a double: a marker within
    // a float's rounding of the end is taken as at the end, so it is pushed
    // once when the time reaches the end (0.3f lies past a duration of 0.3).
    const double end = asset->duration();
    // The tolerance grows with the duration as float rounding does: 0.00001 seconds up to a
    // duration of 1, and 0.002 at 200.
    const double endTolerance = 1e-5 * std::max(1.0, end);
    const auto& tracks = asset->tracks();
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const SequenceTrack& track = *tracks[t];
        if (track.muted()) continue;
        const auto& markers = track.markers();
        for (std::size_t m = 0; m < markers.size(); ++m) {
            double at = markers[m].time;
            if (std::abs(at - end) <= endTolerance) at = end;
            const bool after = includeFrom ? at >= from : at > from;
            if (!after || at > to) continue;
            ++pushed;
            NotifyTrack(track, markers[m]);
            if (gen != m_Generation) return pushed;
        }
    }
    return pushed;
}

// Steps the clock for a caller that keeps its own time: `loop` stands in for the wrap mode and
// m_Speed is not applied. The result tells whether the director is still playing.
bool Director::Advance(double deltaTime, bool loop, bool emitSignals) {
    if (!isPlaying()) return false;
    const double t0 = m_Time;
    const double d = duration();
    double t1 = t0 + std::max(deltaTime, 0.0);
    bool wrapped = false;
    if (loop) {
        if (d > 0.0) {
            // Landing exactly on the end counts as wrapping. With a duration of 2, a step of 0.5
            // from 1.5 gives time 0 and pushes the markers after 1.5 up to 2, then those at 0.
            wrapped = t1 >= d;
            t1 = std::fmod(t1, d);
        } else {
            t1 = 0.0;
        }
    } else {
        t1 = std::min(t1, d);
    }
    const bool include = m_IncludeStartMarkers;
    // Cleared before any track runs, so that a setTime made during this step still counts for the
    // next one.
    m_IncludeStartMarkers = false;
    m_Time = t1;
    const unsigned gen = m_Generation;
    // Tracks are evaluated before markers are pushed, so receivers find the objects already at the
    // new time.
    EvaluateAt(t1, static_cast<float>(deltaTime));
    if (gen != m_Generation) return isPlaying();
    if (emitSignals) {
        if (!wrapped) {
            if (t1 != t0 || include) PushMarkers(t0, t1, include);
        } else {
            PushMarkers(t0, d, include);
            if (gen == m_Generation) PushMarkers(0.0, t1, true);
        }
        if (gen != m_Generation) return isPlaying();
    }
    // Without looping, t1 was clamped to the duration, so reaching it ends playback. A sequence of
    // zero length ends on its first step.
    if (loop || t1 < d) return true;
    Stop();
    return false;
}

void Director::Tick(float deltaTime) {
    if (m_State != PlayState::Playing || !m_Asset) return;
    const double d = duration();
    const double t0 = m_Time;
    // The speed scales only the clock; playables are given the unscaled deltaTime.
    double t1 = t0 + static_cast<double>(deltaTime) * m_Speed;
    const bool include = m_IncludeStartMarkers;
    m_IncludeStartMarkers = false;
    const unsigned gen = m_Generation;
    switch (m_WrapMode) {
        case DirectorWrapMode::Hold: {
            // At the end the director stays Playing and evaluates the last moment on each tick.
            // Since t1 then equals t0, the end markers are not pushed again.
            t1 = std::min(t1, d);
            m_Time = t1;
            EvaluateAt(t1, deltaTime);
            if (gen == m_Generation && (t1 != t0 || include)) PushMarkers(t0, t1, include);
            return;
        }
        case DirectorWrapMode::None: {
            const bool ended = t1 >= d;
            t1 = std::min(t1, d);
            m_Time = t1;
            EvaluateAt(t1, deltaTime);
            if (gen == m_Generation && (t1 != t0 || include)) PushMarkers(t0, t1, include);
            // Pause does not raise the generation, so the state is checked too: a director paused
            // by one of its own markers stays paused instead of being stopped.
            if (ended && gen == m_Generation && m_State == PlayState::Playing) Stop();
            return;
        }
        case DirectorWrapMode::Loop: {
            // Also keeps a zero duration away from the division below.
            if (!(d > 0.0)) {
                m_Time = 0.0;
                EvaluateAt(0.0, deltaTime);
                return;
            }
            if (t1 < d) {
                m_Time = t1;
                EvaluateAt(t1, deltaTime);
                if (gen == m_Generation && (t1 != t0 || include)) PushMarkers(t0, t1, include);
                return;
            }
            // Passes the end: the rest of this loop, any whole loops, then the start of the last.
            const double whole = std::floor(t1 / d);
            // With a duration of 2 and a step from 1.5 to 6.5, whole is 3 and the new time is 0.5.
            // Markers are pushed from 1.5 to 2, then for two full loops, then from 0 to 0.5.
            const double wrappedTime = t1 - whole * d;
            m_Time = wrappedTime;
            EvaluateAt(wrappedTime, deltaTime);
            if (gen != m_Generation) return;
            PushMarkers(t0, d, include);
            // At most 16 full loops push their markers, which bounds the calls made by one very
            // long step. The time itself is still wrapped exactly.
            const int fullLoops = static_cast<int>(std::min(whole - 1.0, 16.0));
            for (int i = 0; i < fullLoops && gen == m_Generation; ++i) PushMarkers(0.0, d, true);
            if (gen == m_Generation) PushMarkers(0.0, wrappedTime, true);
            return;
        }
    }
}

void Director::SetGenericBinding(const SequenceTrack* track, Object* value) {
    if (track == nullptr) return;
    // Bindings are keyed by the track's address, so each track has at most one entry. A null value
    // keeps the entry but reads as unbound.
    for (auto& [t, ref] : m_Bindings) {
        if (t == track) {
            ref = value;
            return;
        }
    }
    m_Bindings.emplace_back(track, value);
}

Object* Director::GetGenericBinding(const SequenceTrack* track) const {
    for (const auto& [t, ref] : m_Bindings)
        if (t == track) return ref.get();
    return nullptr;
}

void Director::ClearGenericBinding(const SequenceTrack* track) {
    std::erase_if(m_Bindings, [track](const auto& b) { return b.first == track; });
}

bool Director::Bind(std::string_view trackName, Object* value) {
    SequenceTrack* track = m_Asset ? m_Asset->FindTrack(trackName) : nullptr;
    if (track == nullptr) return false;
    // The result reports that the track exists; binding null to it also returns true.
    SetGenericBinding(track, value);
    return true;
}

std::vector<DirectorTrackBinding> Director::trackBindings() const {
    std::vector<DirectorTrackBinding> out;
    if (!m_Asset) return out;
    for (const auto& track : m_Asset->tracks())
        if (Object* bound = GetGenericBinding(track.get())) out.push_back({track->name(), Ref<Object>(bound)});
    return out;
}

void Director::setTrackBindings(std::vector<DirectorTrackBinding> bindings) {
    // Replaces the whole set. Names are looked up in the current asset, so the asset has to be set
    // first; without one, every entry is left out with a warning.
    m_Bindings.clear();
    for (auto& binding : bindings) {
        SequenceTrack* track = m_Asset ? m_Asset->FindTrack(binding.track) : nullptr;
        if (track == nullptr) {
            Debug::LogWarning(
                Tamsel::Format("Director: the sequence '{0}' has no track '{1}'; its binding was left out.",
                               m_Asset ? m_Asset->name() : std::string("(none)"), binding.track),
                this);
            continue;
        }
        if (!binding.object) {
            Debug::LogWarning(
                Tamsel::Format("Director: the binding of track '{0}' names no object; it was left out.", binding.track),
                this);
            continue;
        }
        if (GetGenericBinding(track) != nullptr)
            Debug::LogWarning(
                Tamsel::Format("Director: the track '{0}' is bound twice; the last binding holds.", binding.track),
                this);
        SetGenericBinding(track, binding.object.get());
    }
}

void Director::SetReferenceValue(std::string_view name, Object* value) {
    // References are keyed by name rather than by track, so they outlast a change of asset.
    for (auto& [n, ref] : m_References) {
        if (n == name) {
            ref = value;
            return;
        }
    }
    m_References.emplace_back(std::string(name), value);
}

Object* Director::GetReferenceValue(std::string_view name) const {
    for (const auto& [n, ref] : m_References)
        if (n == name) return ref.get();
    return nullptr;
}

void Director::ClearReferenceValue(std::string_view name) {
    std::erase_if(m_References, [name](const auto& r) { return r.first == name; });
}

void Director::Start() {
    if (m_PlayOnAwake && m_Asset && m_State == PlayState::Stopped) Play();
}

void Director::OnEnable() {
    if (m_Registered) return;
    MotionLoop::EnsureInstalled();
    DirectorUpdates().Add(this);
    m_Registered = true;
}

void Director::OnDisable() {
    if (!m_Registered) return;
    // The play state is not touched. A director disabled while playing stands still and goes on
    // from the same time when enabled again.
    m_Registered = false;
    DirectorUpdates().Remove(this);
}

// The destructor's own DestroyGraph call then finds no graph and returns at once.
void Director::OnDestroy() { DestroyGraph(true); }

void Director::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    DirectorUpdates().ForEach([deltaTime, unscaledDeltaTime](Director* director) {
        if (director->IsDestroyed()) return;
        try {
            switch (director->m_UpdateMode) {
                case DirectorUpdateMode::GameTime:
                    director->Tick(deltaTime);
                    break;
                case DirectorUpdateMode::UnscaledGameTime:
                    director->Tick(unscaledDeltaTime);
                    break;
                // Manual directors stay on the list but are not ticked here; their time moves
                // through Advance or setTime.
                case DirectorUpdateMode::Manual:
                    break;
            }
        } catch (const std::exception& e) {
            Debug::LogException(e, director);
        }
    });
}

void Director::ResetRegistry() {
    // Resetting each flag lets a director that is still alive register again, and makes its next
    // OnDisable do nothing.
    DirectorUpdates().Clear([](Director* item) { item->m_Registered = false; });
}

}  // namespace Engine
