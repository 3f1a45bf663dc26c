// Keyframed sequence assets, played by a Director: a duration and a list of
// tracks. Each track may be bound, per director, to an object of the scene
// (by the director, by track), and carries markers at times that are pushed to
// receivers when the director passes them. Kinds of track:
//  - AnimationTrack: clips of property curves placed on the time line, written
//    on the bound object's tree (transform values, component fields);
//  - ActivationTrack: the bound object is active while a clip covers the time;
//  - SignalTrack: markers only;
//  - CustomTrack: clips carrying behaviours; every evaluated frame the track's
//    mixer (or each clip's behaviour) gets the clip behaviours with their
//    weights at that time.
// An asset is shared between directors; everything that changes while playing
// lives in the director's own instances (see TrackPlayable).
//
// A sequence as a document (a JSON resource, or inline in a field):
//   {"name": "Spin", "duration": 2.0,            (optional; else where the tracks end)
//    "tracks": [
//      {"kind": "AnimationTrack", "name": "Wheel", "muted": false,
//       "clips": [{"start": 0, "duration": 1, "clipIn": 0, "speed": 1,
//                  "clip": "Animation/Clips/Spin" or an inline clip}],
//       "markers": [{"time": 1.0, "name": "Half"}]},
//      {"kind": "ActivationTrack", "name": "Flag", "postPlaybackState": "Revert",
//       "clips": [{"start": 0.5, "duration": 1}]},
//      {"kind": "SignalTrack", "name": "Signals", "markers": [...]}]}
// Custom tracks carry behaviours of the code and are built in code only.
// A bad value (an unknown track kind, a time or duration that is negative,
// not finite or above a million seconds, a key that names nothing) is reported and left out: the track,
// clip or marker is dropped, a bad clip duration takes the clip's length and
// a bad asset duration follows the tracks.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/content/FieldCodec.h"
#include "engine/motion/ClipBinding.h"

namespace Engine {

class Director;
class GameObject;
class SequenceTrack;

/// A point on a track's time line, pushed to receivers when passed.
struct Marker {
    float time = 0.0f;
    std::string name;  // what receivers react to (a signal's name)
};

/// Receives markers from directors (components of the bound object, or of
/// the director's own object for unbound tracks).
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(Director& origin, const SequenceTrack& track, const Marker& marker) = 0;
};

/// The runtime behaviour of a custom track's clip or of its mixer. Each
/// director makes its own copies from the clip's template.
class PlayableBehaviour {
public:
    /// One input of a mixer: a clip's behaviour and its weight at this frame.
    struct Input {
        PlayableBehaviour* behaviour = nullptr;
        float weight = 0.0f;
    };
    /// What one evaluated frame gives a behaviour.
    struct FrameInfo {
        double time = 0.0;              // the director's time
        float deltaTime = 0.0f;         // since the last evaluation (0 on jumps)
        float weight = 1.0f;            // this clip's weight (1 for a mixer)
        std::span<const Input> inputs;  // a mixer's inputs, in clip order
        Director* director = nullptr;
    };

    virtual ~PlayableBehaviour() = default;
    virtual std::unique_ptr<PlayableBehaviour> Clone() const = 0;

    /// The director built its instances (play or first evaluation).
    virtual void OnGraphStart() {}
    /// The director is about to drop its instances (stop, new asset).
    virtual void OnGraphStop() {}
    /// The clip's time was entered / left.
    virtual void OnBehaviourPlay() {}
    virtual void OnBehaviourPause() {}
    /// Every evaluated frame; `playerData` is the track's bound object (or null).
    virtual void ProcessFrame(const FrameInfo& info, Object* playerData) {
        (void)info;
        (void)playerData;
    }
    /// Last call before the instance is dropped.
    virtual void OnPlayableDestroy() {}
};

/// A behaviour that clones itself by copy.
template <typename Derived>
class PlayableBehaviourOf : public PlayableBehaviour {
public:
    std::unique_ptr<PlayableBehaviour> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

/// A director's runtime instance of one track.
class TrackPlayable {
public:
    virtual ~TrackPlayable() = default;
    virtual void OnGraphStart() {}
    virtual void OnGraphStop(Object* binding) { (void)binding; }
    /// Applies the track at `time` to the bound object.
    virtual void Evaluate(double time, float deltaTime, Object* binding, Director& director) = 0;
};

class SequenceTrack {
public:
    explicit SequenceTrack(std::string name) : m_Name(std::move(name)) {}
    virtual ~SequenceTrack() = default;
    SequenceTrack(const SequenceTrack&) = delete;
    SequenceTrack& operator=(const SequenceTrack&) = delete;

    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }
    /// A muted track is neither evaluated nor pushes markers.
    bool muted() const { return m_Muted; }
    void setMuted(bool muted) { m_Muted = muted; }

    /// Adds a marker (kept in time order; equal times keep their order).
    void AddMarker(float time, std::string name);
    const std::vector<Marker>& markers() const { return m_Markers; }

    /// Where the track's content ends (its last clip or marker).
    virtual float EndTime() const;
    /// The director's instance of this track; null for tracks without clips.
    virtual std::unique_ptr<TrackPlayable> CreatePlayable() const { return nullptr; }

private:
    std::string m_Name;
    bool m_Muted = false;
    std::vector<Marker> m_Markers;
};

/// Clips of property curves, written on the bound object's tree (the object
/// itself, or the object of a bound component).
class AnimationTrack final : public SequenceTrack {
public:
    struct Clip {
        float start = 0.0f;
        float duration = 0.0f;
        float clipIn = 0.0f;  // where in the clip it starts
        float speed = 1.0f;
        std::shared_ptr<AnimationClip> clip;
    };

    using SequenceTrack::SequenceTrack;
    /// Adds a clip; a duration of 0 or less takes the clip's length.
    Clip& AddClip(std::shared_ptr<AnimationClip> clip, float start, float duration = -1.0f);
    const std::vector<Clip>& clips() const { return m_Clips; }

    float EndTime() const override;
    std::unique_ptr<TrackPlayable> CreatePlayable() const override;

private:
    std::vector<Clip> m_Clips;
};

/// The bound object is active while a clip covers the time, inactive otherwise.
class ActivationTrack final : public SequenceTrack {
public:
    /// What the bound object is left as when the director stops.
    enum class PostPlaybackState { Active = 0, Inactive = 1, Revert = 2, LeaveAsIs = 3 };
    struct Clip {
        float start = 0.0f;
        float duration = 0.0f;
    };

    using SequenceTrack::SequenceTrack;
    void AddClip(float start, float duration);
    const std::vector<Clip>& clips() const { return m_Clips; }
    PostPlaybackState postPlaybackState() const { return m_PostPlayback; }
    void setPostPlaybackState(PostPlaybackState state) { m_PostPlayback = state; }

    float EndTime() const override;
    std::unique_ptr<TrackPlayable> CreatePlayable() const override;

private:
    std::vector<Clip> m_Clips;
    PostPlaybackState m_PostPlayback = PostPlaybackState::LeaveAsIs;
};

/// Markers only.
class SignalTrack final : public SequenceTrack {
public:
    using SequenceTrack::SequenceTrack;
};

/// Clips carrying behaviours. A clip's weight is 1 inside it, ramped over its
/// ease-in and ease-out times, and over the overlap with its neighbours (so
/// overlapping clips blend); 0 outside.
class CustomTrack : public SequenceTrack {
public:
    struct Clip {
        float start = 0.0f;
        float duration = 0.0f;
        float easeIn = 0.0f;
        float easeOut = 0.0f;
        std::string displayName;
        std::shared_ptr<const PlayableBehaviour> behaviour;  // the template
    };
    using MixerFactory = std::function<std::unique_ptr<PlayableBehaviour>()>;

    using SequenceTrack::SequenceTrack;
    Clip& AddClip(float start, float duration, std::shared_ptr<const PlayableBehaviour> behaviour,
                  std::string displayName = "");
    const std::vector<Clip>& clips() const { return m_Clips; }
    /// The track's mixer; without one, each clip's behaviour is processed on
    /// its own while its weight is above 0.
    void setMixer(MixerFactory factory) { m_Mixer = std::move(factory); }
    virtual std::unique_ptr<PlayableBehaviour> CreateTrackMixer() const { return m_Mixer ? m_Mixer() : nullptr; }
    /// The clip's weight at a time, blends with overlapping clips included.
    float WeightAt(std::size_t clipIndex, double time) const;

    float EndTime() const override;
    std::unique_ptr<TrackPlayable> CreatePlayable() const override;

private:
    std::vector<Clip> m_Clips;
    MixerFactory m_Mixer;
};

class SequenceAsset : public Object {
public:
    explicit SequenceAsset(std::string name = "New Sequence");

    /// A fixed duration when set, else where the last track's content ends.
    double duration() const;
    void setFixedDuration(double seconds) { m_FixedDuration = seconds; }
    void clearFixedDuration() { m_FixedDuration = -1.0; }

    /// Adds a track of the kind (tracks are played in the order added).
    template <typename T>
    T& AddTrack(std::string name) {
        auto track = std::make_unique<T>(std::move(name));
        T& ref = *track;
        m_Tracks.push_back(std::move(track));
        return ref;
    }
    /// The tracks, in order (each is an output the director can bind).
    const std::vector<std::unique_ptr<SequenceTrack>>& tracks() const { return m_Tracks; }
    /// The first track of that name, or null.
    SequenceTrack* FindTrack(std::string_view name) const;
    /// The fixed duration, or a negative value when the tracks decide.
    double fixedDuration() const { return m_FixedDuration; }

    /// The resource the asset was read from ("" for one built in code or inline).
    const std::string& resourcePath() const { return m_ResourcePath; }

    /// A sequence from its document form (see above); problems are reported
    /// at the context's place. Null when the document is not an object.
    static std::shared_ptr<SequenceAsset> FromJson(const nlohmann::json& json, ReadContext& context);
    /// The document form (custom tracks are left out, with a warning).
    nlohmann::json ToJson(WriteContext& context) const;
    /// The sequence of a JSON resource. Each path is read once while the
    /// asset is in use, so every user of a path shares one asset. Null (and a
    /// logged error) when the resource is missing or not a sequence.
    static std::shared_ptr<SequenceAsset> LoadAsset(std::string_view resourcePath);
    /// The name the asset catalog knows this type by.
    static constexpr std::string_view AssetTypeName() { return "SequenceAsset"; }

private:
    std::vector<std::unique_ptr<SequenceTrack>> m_Tracks;
    double m_FixedDuration = -1.0;
    std::string m_ResourcePath;
};

/// A sequence as a serialized field: null, a resource path (or {"resource":
/// path}), or an inline sequence document. One read from a resource is
/// written as its path, others inline; copies share the asset.
template <>
struct FieldCodec<std::shared_ptr<SequenceAsset>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<SequenceAsset>& out, ReadContext& context);
    static nlohmann::json Write(const std::shared_ptr<SequenceAsset>& value, WriteContext& context);
    static void Copy(const std::shared_ptr<SequenceAsset>& from, std::shared_ptr<SequenceAsset>& to, CopyContext&) {
        to = from;
    }
};

}  // namespace Engine
