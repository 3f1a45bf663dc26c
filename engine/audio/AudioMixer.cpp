/*
 * Builds a mixer from a JSON group tree and turns its decibel volumes into linear gains. FromJson
 * flattens the tree into a list, and the current volumes, the gains and a snapshot's volumes are
 * all indexed by a group's place in it. TransitionToSnapshot either sets the volumes at once or
 * leaves Advance to move them over time, and both finish with UpdateGains. LoadAsset caches mixers
 * by weak reference, so callers asking for the same path share one for as long as somebody holds
 * it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/ResourceReferenceCodec.h"

namespace Engine {

namespace {

// Depth starts at 0 for the root, so 17 levels fit; the limit also bounds the recursion.
constexpr int kAudioMixerMaxDepth = 16;
constexpr std::size_t kAudioMixerMaxGroups = 256;

// The weak pointers keep no mixer alive. The second static registers the reset hook exactly once,
// on the first use of the cache.
std::map<std::string, std::weak_ptr<AudioMixer>, std::less<>>& AudioMixerCache() {
    static std::map<std::string, std::weak_ptr<AudioMixer>, std::less<>> s_Loaded;
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.AudioMixer", [] { AudioMixer::UnloadAll(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Loaded;
}

// Above the floor, 0 dB gives 1 and -20 dB gives 0.1. The floor itself gives exactly 0, so the
// lowest setting is true silence and not a faint rest.
float AudioMixerGainOf(float decibels) {
    if (decibels <= AudioMixer::kMinDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

/// A group node with its place in the tree, as read from the document.
struct AudioMixerGroupNode {
    std::string name;
    // An index into the same list, or -1 for the root.
    int parent;
    std::string path;
    // In decibels, already clamped to the mixer's range.
    float volume;
};

bool ReadAudioMixerDecibels(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    const double decibels = value.get<double>();
    if (!std::isfinite(decibels)) return false;
    // Clamped while still a double, so that a huge number such as 1e300 becomes the maximum and
    // does not overflow the float.
    out = static_cast<float>(std::clamp(decibels, static_cast<double>(AudioMixer::kMinDecibels),
                                        static_cast<double>(AudioMixer::kMaxDecibels)));
    return true;
}

// Appends the node, then its children depth first, so a parent's index is below those of its
// children, as UpdateGains needs. A root with the children A and B, where B holds C, gives the
// indices 0 to 3 with the parents -1, 0, 0 and 2.
bool ReadAudioMixerGroups(const nlohmann::json& node, int parent, const std::string& parentPath, int depth,
                          std::vector<AudioMixerGroupNode>& out, std::string& error) {
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
        error = "a group needs a \"name\"";
        return false;
    }
    if (depth > kAudioMixerMaxDepth || out.size() >= kAudioMixerMaxGroups) {
        error = "the group tree is too deep or too large";
        return false;
    }
    const std::string name = node["name"].get<std::string>();
    // The slash separates names in a path, so it cannot be part of one.
    if (name.empty() || name.find('/') != std::string::npos) {
        error = Tamsel::Format("'{0}' is not a group name", name);
        return false;
    }
    // Names must be unique in the whole tree, not just among siblings, because snapshots refer to
    // a group by its bare name.
    for (const auto& other : out)
        if (other.name == name) {
            error = Tamsel::Format("the group name '{0}' is used twice", name);
            return false;
        }
    // A group without a volume stays at 0 dB, which leaves its sound unchanged.
    float volume = 0.0f;
    if (node.contains("volume") && !ReadAudioMixerDecibels(node["volume"], volume)) {
        error = Tamsel::Format("the volume of '{0}' is not a number of decibels", name);
        return false;
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const int index = static_cast<int>(out.size());
    out.push_back({name, parent, path, volume});
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            error = Tamsel::Format("the children of '{0}' are not a list", name);
            return false;
        }
        for (const auto& child : *it)
            if (!ReadAudioMixerGroups(child, index, path, depth + 1, out, error)) return false;
    }
    return true;
}

}  // namespace

AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {}

AudioMixer::~AudioMixer() = default;

bool AudioMixer::IsMixerDocument(const nlohmann::json& json) {
    return json.is_object() && json.contains("groups") && json["groups"].is_object();
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& json, std::string name, std::string_view where) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioMixer> {
        Debug::LogError(Tamsel::Format("AudioMixer '{0}' is malformed: {1}.", where, why));
        return nullptr;
    };
    if (!IsMixerDocument(json)) return fail("it needs a \"groups\" tree");
    std::vector<AudioMixerGroupNode> nodes;
    std::string error;
    if (!ReadAudioMixerGroups(json["groups"], -1, "", 0, nodes, error)) return fail(error);

    // The mixer is created before its groups and snapshots because each is given its address.
    auto mixer = std::make_shared<AudioMixer>(std::move(name));
    for (std::size_t i = 0; i < nodes.size(); ++i)
        mixer->m_Groups.push_back(std::make_unique<AudioMixerGroup>(nodes[i].name, mixer.get(), static_cast<int>(i),
                                                                    nodes[i].parent, nodes[i].path));
    if (auto it = json.find("updateMode"); it != json.end()) {
        auto mode = it->is_string() ? EnumTryParse<AudioMixerUpdateMode>(it->get<std::string>()) : std::nullopt;
        if (!mode) return fail("\"updateMode\" is neither \"Normal\" nor \"UnscaledTime\"");
        mixer->m_UpdateMode = *mode;
    }
    if (auto it = json.find("snapshots"); it != json.end()) {
        if (!it->is_array()) return fail("\"snapshots\" is not a list");
        for (const auto& entry : *it) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
                return fail("a snapshot needs a \"name\"");
            // Starting from the tree's own volumes lets a snapshot list only the groups it
            // changes, and gives it one value per group, which Advance needs when it indexes both
            // lists together.
            std::vector<float> volumes;
            for (const auto& node : nodes) volumes.push_back(node.volume);
            if (auto values = entry.find("volumes"); values != entry.end()) {
                if (!values->is_object()) return fail("the volumes of a snapshot are not an object");
                for (const auto& [group, value] : values->items()) {
                    auto found = std::find_if(nodes.begin(), nodes.end(),
                                              [&name = group](const AudioMixerGroupNode& n) { return n.name == name; });
                    if (found == nodes.end())
                        return fail(
                            Tamsel::Format("a snapshot names the group '{0}', which is not in the tree", group));
                    if (!ReadAudioMixerDecibels(value, volumes[static_cast<std::size_t>(found - nodes.begin())]))
                        return fail(Tamsel::Format("the volume of '{0}' is not a number of decibels", group));
                }
            }
            mixer->m_Snapshots.push_back(std::make_unique<AudioMixerSnapshot>(entry["name"].get<std::string>(),
                                                                              mixer.get(), std::move(volumes)));
        }
    }
    for (const auto& node : nodes) mixer->m_Current.push_back(node.volume);
    // The first snapshot listed is the start unless the document names another; without snapshots
    // the tree's own volumes stay in force.
    const AudioMixerSnapshot* start = mixer->m_Snapshots.empty() ? nullptr : mixer->m_Snapshots.front().get();
    if (auto it = json.find("startSnapshot"); it != json.end()) {
        auto named = it->is_string() ? mixer->FindSnapshot(it->get<std::string>()) : nullptr;
        if (!named) return fail("\"startSnapshot\" names no snapshot");
        // The plain pointer outlasts the shared one, since the mixer owns the snapshot.
        start = named.get();
    }
    if (start) {
        mixer->m_Current = start->volumesDecibels();
        mixer->m_Target = start;
    }
    mixer->UpdateGains();
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::LoadAsset(std::string_view resourcePath) {
    auto& cache = AudioMixerCache();
    // The root is part of the key, so the same path under another root is not taken for the same
    // mixer.
    const std::string key = Resources::Root().generic_string() + "|" + std::string(resourcePath);
    if (auto it = cache.find(key); it != cache.end())
        if (auto mixer = it->second.lock()) return mixer;
    auto json = Resources::LoadJson(resourcePath);
    if (!json) {
        Debug::LogError(Tamsel::Format("AudioMixer: no mixer resource at '{0}'.", resourcePath));
        return nullptr;
    }
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name; "audio/main" gives "main".
    const std::string name = std::string(resourcePath.substr(resourcePath.rfind('/') + 1));
    auto mixer = FromJson(*json, name, resourcePath);
    if (!mixer) return nullptr;
    mixer->m_ResourcePath = std::string(resourcePath);
    // Replaces an expired entry if there is one. Failures are not cached, so a later call tries
    // the load again.
    cache[key] = mixer;
    return mixer;
}

// Only the cache is emptied: mixers still held live on, and the next LoadAsset builds a new one.
void AudioMixer::UnloadAll() { AudioMixerCache().clear(); }

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    auto self = weak_from_this().lock();
    for (const auto& group : m_Groups) {
        // Any part of the path matches: "Music" finds both "Master/Music" and
        // "Master/Music/Drums", and an empty text finds every group.
        if (group->path().find(subPath) == std::string::npos) continue;
        // The aliasing pointer shares the mixer's ownership, so holding a group keeps its mixer
        // alive. When no shared pointer owns the mixer, the result owns nothing and is valid only
        // while the mixer exists.
        found.push_back(self ? std::shared_ptr<AudioMixerGroup>(self, group.get())
                             : std::shared_ptr<AudioMixerGroup>(std::shared_ptr<AudioMixerGroup>(), group.get()));
    }
    return found;
}

// Gives the first snapshot of that name in document order, with the same ownership as
// FindMatchingGroups.
std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) {
    auto self = weak_from_this().lock();
    for (const auto& snapshot : m_Snapshots)
        if (snapshot->name() == name)
            return self ? std::shared_ptr<AudioMixerSnapshot>(self, snapshot.get())
                        : std::shared_ptr<AudioMixerSnapshot>(std::shared_ptr<AudioMixerSnapshot>(), snapshot.get());
    return nullptr;
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float timeToReach) {
    // The target is kept as a plain pointer and its volumes are read by group index, so it must be
    // a snapshot this mixer owns.
    if (snapshot.audioMixer() != this) {
        Debug::LogError(
            Tamsel::Format("AudioMixer '{0}': the snapshot '{1}' belongs to another mixer.", name(), snapshot.name()));
        return;
    }
    m_Target = &snapshot;
    // Written as a negation so that NaN, like zero, a negative time or infinity, takes the
    // immediate path.
    if (!(timeToReach > 0.0f) || !std::isfinite(timeToReach)) {
        m_Current = snapshot.volumesDecibels();
        m_Duration = 0.0f;
        m_Elapsed = 0.0f;
        UpdateGains();
        return;
    }
    // Starting from the volumes of this moment lets a transition that interrupts another go on
    // without a jump.
    m_From = m_Current;
    m_Elapsed = 0.0f;
    m_Duration = timeToReach;
    if (auto self = weak_from_this().lock()) AudioSystem::WatchMixer(self);
}

void AudioMixer::Advance(float scaledSeconds, float unscaledSeconds) {
    if (!isTransitioning() || !m_Target) return;
    m_Elapsed += m_UpdateMode == AudioMixerUpdateMode::UnscaledTime ? unscaledSeconds : scaledSeconds;
    // Capped at 1, so a long frame lands on the target and not beyond it. The blend is linear in
    // decibels: from -20 to 0 dB over 2 seconds, half a second gives t = 0.25 and -15 dB.
    const float t = std::min(1.0f, m_Elapsed / m_Duration);
    const auto& target = m_Target->volumesDecibels();
    for (std::size_t i = 0; i < m_Current.size(); ++i) m_Current[i] = m_From[i] + (target[i] - m_From[i]) * t;
    UpdateGains();
}

// The group's own decibels without its parents' share, which only GroupGain includes. Neither
// tests the index, so it must come from one of this mixer's groups.
float AudioMixer::GroupVolume(int index) const { return m_Current[static_cast<std::size_t>(index)]; }

float AudioMixer::GroupGain(int index) const { return m_Gains[static_cast<std::size_t>(index)]; }

void AudioMixer::UpdateGains() {
    m_Gains.resize(m_Groups.size());
    // Tree order puts every parent before its children.
    for (std::size_t i = 0; i < m_Groups.size(); ++i) {
        const AudioMixerGroup* parent = m_Groups[i]->parent();
        // The parent's gain already holds those of its own ancestors, so one product is enough:
        // -20 dB under -20 dB gives 0.1 * 0.1 = 0.01, and a silent parent silences all below it.
        m_Gains[i] =
            AudioMixerGainOf(m_Current[i]) * (parent ? m_Gains[static_cast<std::size_t>(parent->index())] : 1.0f);
    }
}

// ---- as a field ------------------------------------------------------------------

namespace {
const ResourceReferenceKind<AudioMixer> kMixerReference{
    .expected = "a mixer resource path ({\"resource\": path}) or null",
    .missing = "no mixer at ",
    .load = &AudioMixer::LoadAsset};
}  // namespace

bool FieldCodec<std::shared_ptr<AudioMixer>>::Read(const nlohmann::json& json, std::shared_ptr<AudioMixer>& out,
                                                   ReadContext& context) {
    return ResourceReferenceCodec<AudioMixer>::Read(json, out, context, kMixerReference);
}

nlohmann::json FieldCodec<std::shared_ptr<AudioMixer>>::Write(const std::shared_ptr<AudioMixer>& value, WriteContext&) {
    // Only LoadAsset sets the path, so a mixer built straight from JSON has nothing to refer to
    // and is written as null.
    if (!value || value->resourcePath().empty()) return nullptr;
    return ResourceReference::Write(value->resourcePath());
}

}  // namespace Engine
