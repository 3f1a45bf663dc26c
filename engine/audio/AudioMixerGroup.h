// One group of an audio mixer: a node of the mixer's group tree ("Master",
// "Master/SFX", "Master/SFX/SFXDefault") through which sources route their
// output. A group's volume comes from the mixer's current snapshot; what a
// source routed to it hears is scaled by its own volume and by every group
// above it. Groups belong to their mixer; handles to them keep it loaded.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/content/FieldCodec.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer, int index, int parent, std::string path);

    AudioMixer* audioMixer() const { return m_Mixer; }
    /// The names from the root down, joined by "/".
    const std::string& path() const { return m_Path; }
    /// The group above this one; null for the root.
    AudioMixerGroup* parent() const;
    /// Its place in the mixer's groups (tree order).
    int index() const { return m_Index; }
    /// Its volume in decibels as the mixer stands now.
    float volumeDecibels() const;
    /// The linear gain of this group and every group above it.
    float EffectiveGain() const;

private:
    AudioMixer* m_Mixer;
    int m_Index;
    int m_Parent;  // index of the parent group, -1 for the root
    std::string m_Path;
};

/// A group as a serialized field: null or {"mixer": mixer resource path,
/// "group": group name}. Copies share the group.
template <>
struct FieldCodec<std::shared_ptr<AudioMixerGroup>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<AudioMixerGroup>& out, ReadContext& context);
    static nlohmann::json Write(const std::shared_ptr<AudioMixerGroup>& value, WriteContext& context);
    static void Copy(const std::shared_ptr<AudioMixerGroup>& from, std::shared_ptr<AudioMixerGroup>& to, CopyContext&) {
        to = from;
    }
};

}  // namespace Engine
