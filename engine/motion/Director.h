// The director: a component that plays a sequence asset on the scene. It
// keeps the playback time, evaluates every track at that time on the objects
// bound to the tracks, and pushes the markers it passes to their receivers.
// In the GameTime and UnscaledGameTime modes it advances by itself with the
// engine's frame; in Manual mode only its owner moves it (setTime + Evaluate,
// or Advance). Wrap modes: Hold stays on the last frame (still playing), Loop
// starts over, None stops at the end.
//
// Markers: every advance pushes the markers after the previous time up to and
// including the new one, so a marker is pushed once however the frames fall;
// the first advance after Play or setTime also includes the start time itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/SequenceAsset.h"

namespace Engine {

#define DirectorWrapMode_LIST(X) X(Hold, 0) X(Loop, 1) X(None, 2)
ENGINE_ENUM(DirectorWrapMode, int, DirectorWrapMode_LIST)
#define DirectorUpdateMode_LIST(X) X(GameTime, 0) X(UnscaledGameTime, 1) X(Manual, 2)
ENGINE_ENUM(DirectorUpdateMode, int, DirectorUpdateMode_LIST)
enum class PlayState { Stopped = 0, Playing = 1, Paused = 2 };

const char* ToString(DirectorWrapMode mode);
const char* ToString(DirectorUpdateMode mode);
const char* ToString(PlayState state);

/// A track's binding as documents hold it: the track's name and the object
/// (a game object or a component) its output goes to.
struct DirectorTrackBinding {
    std::string track;
    Ref<Object> object;
};

class Director : public Behaviour {
public:
    Director();
    ~Director() override;

    const std::shared_ptr<SequenceAsset>& playableAsset() const { return m_Asset; }
    /// Changes the asset; the current instances are dropped (rebuilt on the
    /// next evaluation). Bindings of other tracks are kept; those of the old
    /// asset's tracks move to the new asset's tracks of the same names.
    void setPlayableAsset(std::shared_ptr<SequenceAsset> asset);

    double time() const { return m_Time; }
    /// Moves the time without evaluating (call Evaluate to apply it).
    void setTime(double seconds);
    double initialTime() const { return m_InitialTime; }
    /// Where Play starts; a negative or non-finite time counts as 0.
    void setInitialTime(double seconds);
    /// The asset's duration (0 without an asset).
    double duration() const;
    DirectorWrapMode extrapolationMode() const { return m_WrapMode; }
    void setExtrapolationMode(DirectorWrapMode mode) { m_WrapMode = mode; }
    DirectorUpdateMode timeUpdateMode() const { return m_UpdateMode; }
    void setTimeUpdateMode(DirectorUpdateMode mode) { m_UpdateMode = mode; }
    /// Played when the component starts (default true).
    bool playOnAwake() const { return m_PlayOnAwake; }
    void setPlayOnAwake(bool value) { m_PlayOnAwake = value; }
    /// Playback rate of the automatic modes (negative counts as 0).
    float speed() const { return m_Speed; }
    void setSpeed(float speed);

    PlayState state() const { return m_State; }
    bool isPlaying() const { return m_State == PlayState::Playing; }

    /// Plays from the initial time when stopped, or resumes when paused.
    /// Without an asset it logs a warning and does nothing.
    void Play();
    void Play(std::shared_ptr<SequenceAsset> asset);
    void Play(std::shared_ptr<SequenceAsset> asset, DirectorWrapMode mode);
    void Pause();
    void Resume();
    /// Stops playback and drops the track instances; the time stays where it
    /// is (the next Play starts from the initial time).
    void Stop();
    /// Applies every track at the current time (markers are not pushed).
    void Evaluate();
    /// Moves to a time and applies every track there.
    void Evaluate(double time) {
        setTime(time);
        Evaluate();
    }
    /// Drops and rebuilds the track instances.
    void RebuildGraph();

    /// Advances a playing director by hand: wraps (loop) or caps at the end,
    /// evaluates, pushes the markers passed when asked (also across a wrap),
    /// and at the end of a non-looping advance stops it. Returns whether it is
    /// still playing.
    bool Advance(double deltaTime, bool loop, bool emitSignals);
    /// Pushes the markers in (from, to] ([from, to] with `includeFrom`) of
    /// every track, track by track in marker order; returns how many.
    int PushMarkers(double from, double to, bool includeFrom = false);

    /// Binds a track's output to an object (a game object or a component).
    void SetGenericBinding(const SequenceTrack* track, Object* value);
    Object* GetGenericBinding(const SequenceTrack* track) const;
    void ClearGenericBinding(const SequenceTrack* track);
    /// Binds the first track of the asset with that name; false when none.
    bool Bind(std::string_view trackName, Object* value);
    /// The bindings by track name, in the asset's track order (what documents hold).
    std::vector<DirectorTrackBinding> trackBindings() const;
    /// Replaces every binding; an entry naming no track of the asset, or
    /// binding nothing, is logged and left out.
    void setTrackBindings(std::vector<DirectorTrackBinding> bindings);
    /// Named references the asset's clips resolve against.
    void SetReferenceValue(std::string_view name, Object* value);
    Object* GetReferenceValue(std::string_view name) const;
    void ClearReferenceValue(std::string_view name);

    Tamsel::Event<Director*> played;
    Tamsel::Event<Director*> paused;
    Tamsel::Event<Director*> stopped;

    /// Advances every enabled director in an automatic mode (the engine's frame step).
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);
    /// Forgets the running list (the engine's reset).
    static void ResetRegistry();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Tick(float deltaTime);
    void BuildGraph();
    /// Drops the instances; `leaveBindings` skips what tracks do to their
    /// bound objects on stopping (used while the director itself goes away).
    void DestroyGraph(bool leaveBindings = false);
    void EvaluateAt(double time, float deltaTime);
    void NotifyTrack(const SequenceTrack& track, const Marker& marker);

    std::shared_ptr<SequenceAsset> m_Asset;
    double m_Time = 0.0;
    double m_InitialTime = 0.0;
    DirectorWrapMode m_WrapMode = DirectorWrapMode::Hold;
    DirectorUpdateMode m_UpdateMode = DirectorUpdateMode::GameTime;
    PlayState m_State = PlayState::Stopped;
    bool m_PlayOnAwake = true;
    float m_Speed = 1.0f;
    bool m_IncludeStartMarkers = true;
    unsigned m_Generation = 0;  // bumped by stops and asset changes

    // Track instances, one per track of the asset (null for marker-only tracks).
    std::shared_ptr<SequenceAsset> m_GraphAsset;
    std::vector<std::unique_ptr<TrackPlayable>> m_Playables;
    bool m_GraphBuilt = false;

    std::vector<std::pair<const SequenceTrack*, Ref<Object>>> m_Bindings;
    std::vector<std::pair<std::string, Ref<Object>>> m_References;
    bool m_Registered = false;
};

/// A binding in a document: {"track": name, "object": reference}; copies
/// point at the copied object when it lies inside the copied tree.
template <>
struct FieldCodec<DirectorTrackBinding> {
    static constexpr bool kPlain = false;
    static bool Read(const nlohmann::json& json, DirectorTrackBinding& out, ReadContext& context);
    static nlohmann::json Write(const DirectorTrackBinding& value, WriteContext& context);
    static void Copy(const DirectorTrackBinding& from, DirectorTrackBinding& to, CopyContext& context);
};

/// The field table of the "Director" component (MotionTypes.cpp registers it).
void DescribeDirectorFields(FieldTable<Director>& fields);

}  // namespace Engine
