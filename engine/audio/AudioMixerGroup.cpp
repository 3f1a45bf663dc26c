/*
 * Answers a group's questions through its index into the mixer's shared lists, and reads and
 * writes the reference a serialized field holds to a group. The group stores no volume of its own:
 * parent, volume and gain are looked up through a raw mixer pointer at each call, so the mixer
 * must still be alive then.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/content/FieldCodecs.h"

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer, int index, int parent, std::string path)
    : Object(std::move(name)), m_Mixer(mixer), m_Index(index), m_Parent(parent), m_Path(std::move(path)) {}

AudioMixerGroup* AudioMixerGroup::parent() const {
    return m_Parent < 0 ? nullptr : m_Mixer->groups()[static_cast<std::size_t>(m_Parent)].get();
}

float AudioMixerGroup::volumeDecibels() const { return m_Mixer->GroupVolume(m_Index); }

float AudioMixerGroup::EffectiveGain() const { return m_Mixer->GroupGain(m_Index); }

bool FieldCodec<std::shared_ptr<AudioMixerGroup>>::Read(const nlohmann::json& json,
                                                        std::shared_ptr<AudioMixerGroup>& out, ReadContext& context) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    if (!json.is_object() || !json.contains("mixer") || !json["mixer"].is_string() || !json.contains("group") ||
        !json["group"].is_string()) {
        FieldCodecs::ReportWrongType(context, "a mixer group ({\"mixer\": path, \"group\": name}) or null", json);
        return false;
    }
    const auto& path = json["mixer"].get_ref<const std::string&>();
    const auto& name = json["group"].get_ref<const std::string&>();
    // Cleared before the lookup, so a reference that does not resolve leaves null, while a value
    // of the wrong shape has returned above with the old group still in place.
    out.reset();
    if (auto mixer = AudioMixer::LoadAsset(path)) {
        // The search matches parts of paths, so "SFX" also yields "Master/SFX/SFXDefault"; only
        // the exact name is taken.
        for (auto& group : mixer->FindMatchingGroups(name))
            if (group->name() == name) {
                out = group;
                break;
            }
    }
    if (!out)
        context.Report(eContentIssue::DanglingReference, "no group " + Quote(name) + " in the mixer " + Quote(path));
    return out != nullptr;
}

nlohmann::json FieldCodec<std::shared_ptr<AudioMixerGroup>>::Write(const std::shared_ptr<AudioMixerGroup>& value,
                                                                   WriteContext&) {
    // Read finds a mixer by its resource path, so a group of a mixer without one is written as
    // null.
    if (!value || value->audioMixer()->resourcePath().empty()) return nullptr;
    return nlohmann::json{{"mixer", value->audioMixer()->resourcePath()}, {"group", value->name()}};
}

}  // namespace Engine
