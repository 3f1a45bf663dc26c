// An audio mixer asset: a tree of groups that sources route their output
// through, and snapshots of the groups' volumes with timed transitions
// between them. Read from a JSON resource ("Audio/Mixers/AudioMixer"):
//
//     { "updateMode": "Normal",                     (or "UnscaledTime": transitions ignore the time scale)
//       "groups": { "name": "Master", "children": [
//           { "name": "Music" },
//           { "name": "SFX", "children": [ { "name": "SFXDefault" } ] },
//           { "name": "VO", "volume": -3 } ] },    (decibels when a snapshot names no value)
//       "snapshots": [ { "name": "Default", "volumes": { "Music": 0, "SFX": -6 } } ],
//       "startSnapshot": "Default" }                (else the first snapshot)
//
// Group names are unique within a mixer; volumes lie in -80 (silent) to 20 dB.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/FieldCodec.h"

namespace Engine {

class AudioMixer final : public Object, public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    explicit AudioMixer(std::string name);
    ~AudioMixer() override;

    /// A mixer from its JSON form; null (logged under `where`) when malformed.
    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& json, std::string name, std::string_view where);
    /// The mixer of a JSON resource, shared while in use; null (logged) when missing or malformed.
    static std::shared_ptr<AudioMixer> LoadAsset(std::string_view resourcePath);
    static constexpr std::string_view AssetTypeName() { return "AudioMixer"; }
    static bool IsMixerDocument(const nlohmann::json& json);
    /// Forgets the loaded mixers (engine reset).
    static void UnloadAll();
    const std::string& resourcePath() const { return m_ResourcePath; }

    /// The groups whose path contains `subPath`, in tree order (each handle keeps the mixer).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);
    /// The snapshot of that name, or null.
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(std::string_view name);
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return m_Groups; }
    const std::vector<std::unique_ptr<AudioMixerSnapshot>>& snapshots() const { return m_Snapshots; }
    /// The snapshot transitioned to last (the start snapshot before any).
    const AudioMixerSnapshot* currentSnapshot() const { return m_Target; }

    AudioMixerUpdateMode updateMode() const { return m_UpdateMode; }
    void setUpdateMode(AudioMixerUpdateMode mode) { m_UpdateMode = mode; }

    /// Starts the move to a snapshot of this mixer (see AudioMixerSnapshot).
    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float timeToReach);
    /// True while a transition runs.
    bool isTransitioning() const { return m_Duration > 0.0f && m_Elapsed < m_Duration; }
    /// A group's volume in decibels now.
    float GroupVolume(int index) const;
    /// A group's linear gain with every group above it.
    float GroupGain(int index) const;
    /// Moves the running transition on by the mixer's frame time (the audio frame step calls it).
    void Advance(float scaledSeconds, float unscaledSeconds);

private:
    void UpdateGains();

    std::vector<std::unique_ptr<AudioMixerGroup>> m_Groups;  // tree order, the root first
    std::vector<std::unique_ptr<AudioMixerSnapshot>> m_Snapshots;
    std::vector<float> m_Current;  // each group's volume now, in decibels
    std::vector<float> m_From;     // where the running transition started
    std::vector<float> m_Gains;    // each group's effective linear gain
    const AudioMixerSnapshot* m_Target = nullptr;
    float m_Elapsed = 0.0f;
    float m_Duration = 0.0f;
    AudioMixerUpdateMode m_UpdateMode = AudioMixerUpdateMode::Normal;
    std::string m_ResourcePath;
};

/// A mixer as a serialized field: null, a mixer resource path or {"resource": path}.
template <>
struct FieldCodec<std::shared_ptr<AudioMixer>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<AudioMixer>& out, ReadContext& context);
    static nlohmann::json Write(const std::shared_ptr<AudioMixer>& value, WriteContext& context);
    static void Copy(const std::shared_ptr<AudioMixer>& from, std::shared_ptr<AudioMixer>& to, CopyContext&) {
        to = from;
    }
};

}  // namespace Engine
