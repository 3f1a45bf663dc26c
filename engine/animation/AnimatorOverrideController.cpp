/*
 * Swaps clips of a base controller for others while keeping its state graph. Three parallel lists
 * do the work: the graph's original clips, the replacement for each (null when there is none) and
 * the clip that results. Lookups and edits first go through Refresh, which rebuilds the lists when
 * the base's version has moved, so even const calls may rewrite them. Bases can be stacked: a clip
 * not replaced here is resolved by the base in turn.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/AnimatorController.h"

namespace Engine {

namespace {
// Static, so that Refresh can bind a reference to an empty list when there is no graph.
const std::vector<std::shared_ptr<AnimationClip>>& NoOverriddenClips() {
    static const std::vector<std::shared_ptr<AnimationClip>> s_None;
    return s_None;
}
}  // namespace

AnimatorOverrideController::AnimatorOverrideController()
    : RuntimeAnimatorController("New Animator Override Controller") {}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller)
    : AnimatorOverrideController() {
    setRuntimeAnimatorController(std::move(controller));
}

AnimatorOverrideController::~AnimatorOverrideController() = default;

// Drops every override, even when given the same controller again, so set the base before the
// overrides. A null base leaves the lists empty.
void AnimatorOverrideController::setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    // As its own base, SourceController() and Version() would call themselves without end.
    if (controller.get() == this) {
        Debug::LogError("AnimatorOverrideController: a controller cannot override itself.");
        return;
    }
    m_Base = std::move(controller);
    m_BaseClips.clear();
    m_Overrides.clear();
    m_Applied.clear();
    m_SeenBaseVersion = 0;
    ++m_OwnVersion;
    Refresh();
}

void AnimatorOverrideController::Refresh() const {
    const std::uint64_t baseVersion = m_Base ? m_Base->Version() : 0;
    // A null base falls through, so that the lists are emptied.
    if (baseVersion == m_SeenBaseVersion && m_Base) return;
    m_SeenBaseVersion = baseVersion;
    AnimatorController* graph = m_Base ? m_Base->SourceController() : nullptr;
    if (graph && !graph->IsBuilt()) graph->Build();
    // Keys come from the source graph, not from the base's animationClips(), which for a stacked
    // override controller would be its replacements.
    const auto& originals = graph ? graph->animationClips() : NoOverriddenClips();
    // Carries overrides over by clip identity: if the graph goes from clips A, B to B, C, the
    // override of B moves from slot 1 to slot 0, that of A is dropped and C starts with none.
    std::vector<std::shared_ptr<AnimationClip>> overrides(originals.size());
    for (std::size_t i = 0; i < originals.size(); ++i) {
        auto it = std::find(m_BaseClips.begin(), m_BaseClips.end(), originals[i]);
        if (it != m_BaseClips.end()) overrides[i] = m_Overrides[static_cast<std::size_t>(it - m_BaseClips.begin())];
    }
    m_BaseClips = originals;
    m_Overrides = std::move(overrides);
    m_Applied.resize(m_BaseClips.size());
    for (std::size_t i = 0; i < m_BaseClips.size(); ++i)
        m_Applied[i] = m_Overrides[i] ? m_Overrides[i] : m_Base->ResolveClip(m_BaseClips[i]);
}

// Compares pointers, so clips sharing a name stay distinct. It does not refresh; callers do that
// first.
int AnimatorOverrideController::IndexOf(const AnimationClip* baseClip) const {
    for (std::size_t i = 0; i < m_BaseClips.size(); ++i)
        if (m_BaseClips[i].get() == baseClip) return static_cast<int>(i);
    return -1;
}

// Gives one pair per original clip, with a null second where nothing is overridden; ApplyOverrides
// takes the same form back.
void AnimatorOverrideController::GetOverrides(std::vector<AnimationClipPair>& overrides) const {
    Refresh();
    overrides.clear();
    overrides.reserve(m_BaseClips.size());
    for (std::size_t i = 0; i < m_BaseClips.size(); ++i) overrides.emplace_back(m_BaseClips[i], m_Overrides[i]);
}

// Pairs with a null or unknown base clip are skipped, a null override restores the base's clip,
// and clips not listed keep their override.
void AnimatorOverrideController::ApplyOverrides(const std::vector<AnimationClipPair>& overrides) {
    Refresh();
    bool changed = false;
    for (const auto& [baseClip, overrideClip] : overrides) {
        const int index = baseClip ? IndexOf(baseClip.get()) : -1;
        if (index < 0) continue;
        auto& slot = m_Overrides[static_cast<std::size_t>(index)];
        if (slot == overrideClip) continue;
        slot = overrideClip;
        changed = true;
    }
    if (!changed) return;
    ++m_OwnVersion;
    // The base has not changed, so without this reset Refresh would return early and leave
    // m_Applied stale.
    m_SeenBaseVersion = 0;
    Refresh();
}

// Looks up by the original clip's name, not the replacement's; the first match wins.
std::shared_ptr<AnimationClip> AnimatorOverrideController::operator[](std::string_view name) const {
    Refresh();
    for (std::size_t i = 0; i < m_BaseClips.size(); ++i)
        if (m_BaseClips[i] && m_BaseClips[i]->name() == name) return m_Applied[i];
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::operator[](
    const std::shared_ptr<AnimationClip>& clip) const {
    Refresh();
    const int index = clip ? IndexOf(clip.get()) : -1;
    return index < 0 ? nullptr : m_Applied[static_cast<std::size_t>(index)];
}

// Returns straight after the first match, because the inner call can reassign the list being
// looped over.
bool AnimatorOverrideController::Set(std::string_view name, std::shared_ptr<AnimationClip> overrideClip) {
    Refresh();
    for (const auto& clip : m_BaseClips)
        if (clip && clip->name() == name) return Set(clip, std::move(overrideClip));
    return false;
}

// True means the base clip was found, even if that override was already in place.
bool AnimatorOverrideController::Set(const std::shared_ptr<AnimationClip>& baseClip,
                                     std::shared_ptr<AnimationClip> overrideClip) {
    Refresh();
    if (!baseClip || IndexOf(baseClip.get()) < 0) return false;
    ApplyOverrides({AnimationClipPair(baseClip, std::move(overrideClip))});
    return true;
}

AnimatorController* AnimatorOverrideController::SourceController() const {
    return m_Base ? m_Base->SourceController() : nullptr;
}

const std::vector<std::shared_ptr<AnimationClip>>& AnimatorOverrideController::animationClips() const {
    Refresh();
    return m_Applied;
}

// An unknown or null clip comes back as the caller's own reference, so the argument must outlive
// the result.
const std::shared_ptr<AnimationClip>& AnimatorOverrideController::ResolveClip(
    const std::shared_ptr<AnimationClip>& original) const {
    Refresh();
    const int index = original ? IndexOf(original.get()) : -1;
    if (index < 0) return original;
    return m_Applied[static_cast<std::size_t>(index)];
}

// A sum, so growth in either part shows: own 2 and base 1 give 3, and a rebuilt base at 2 gives 4.
std::uint64_t AnimatorOverrideController::Version() const { return m_OwnVersion + (m_Base ? m_Base->Version() : 0); }

std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::FromJson(const nlohmann::json& json,
                                                                                 std::string_view where) {
    namespace J = AnimationJson;
    if (!json.is_object()) {
        Debug::LogError(Tamsel::Format("Animation data {0}: an override controller should be an object.", where));
        return nullptr;
    }
    auto result = std::make_shared<AnimatorOverrideController>();
    result->setName(J::String(json, "name", "New Animator Override Controller", where));
    std::shared_ptr<RuntimeAnimatorController> base;
    if (auto c = json.find("controller"); c != json.end()) {
        if (c->is_string()) {
            base = LoadRuntimeAnimatorController(c->get<std::string>());
        } else if (c->is_object()) {
            base = AnimatorController::FromJson(*c, where);
        }
    }
    // Must precede the overrides below, which are matched against the base's clips; with no base,
    // each of them is logged as unknown.
    result->setRuntimeAnimatorController(std::move(base));
    std::vector<std::shared_ptr<AnimationClip>> clips;
    if (const auto* list = J::Array(json, "clips", where))
        for (const auto& item : *list)
            if (auto clip = AnimationClip::FromJson(item, where)) clips.push_back(std::move(clip));
    if (const auto* list = J::Array(json, "overrides", where)) {
        for (const auto& item : *list) {
            if (!item.is_object()) continue;
            const std::string original = J::String(item, "original", "", where);
            // Stays null when "override" is missing or null, which leaves the base's clip playing.
            std::shared_ptr<AnimationClip> replacement;
            if (auto o = item.find("override"); o != item.end() && !o->is_null())
                replacement = AnimatorController::ReadClipReference(*o, clips, where);
            if (!result->Set(original, std::move(replacement)))
                Debug::LogError(Tamsel::Format("Animation data {0}: the base controller has no clip named '{1}'.",
                                               where, original));
        }
    }
    return result;
}

}  // namespace Engine
