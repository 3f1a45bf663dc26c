/*
 * Turns a clip's textual channels (path, type, property) into components and property setters, and
 * writes evaluated curve values through them. SampleAnimation resolves the names on every call,
 * while ClipBinding resolves them once in Bind and keeps the result for Sample. The clip's version
 * ties the two together: each curve edit raises it, and Sample rebinds when its stored version
 * differs.
 */
#include "engine/motion/ClipBinding.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/AnimatedProperties.h"

namespace Engine {

namespace {

GameObject* ResolvePath(GameObject* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    if (path.empty()) return root;
    Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// The component and channel a binding names under `root`, or nulls (logged).
bool Resolve(const AnimationClip& clip, const CurveBinding& binding, GameObject* root, Component*& component,
             const AnimatedProperty*& property) {
    GameObject* target = ResolvePath(root, binding.path);
    if (target == nullptr) {
        Debug::LogWarning(
            Tamsel::Format("Animation clip '{0}': no object at path '{1}' under '{2}'; the channel is skipped.",
                           clip.name(), binding.path, root ? root->name() : std::string()));
        return false;
    }
    property = AnimatedProperties::Find(binding.type, binding.property);
    // The component is looked up only for a known property. Both outputs must be set before a
    // caller may write, which is what a true result means.
    component = property ? AnimatedProperties::FindComponent(*target, binding.type) : nullptr;
    if (property == nullptr || component == nullptr) {
        Debug::LogWarning(
            Tamsel::Format("Animation clip '{0}': '{1}' has no animatable '{2}.{3}'; the channel is skipped.",
                           clip.name(), target->name(), binding.type, binding.property));
        return false;
    }
    return true;
}

}  // namespace

void AnimationClip::SetCurve(std::string_view relativePath, std::string_view type, std::string_view property,
                             AnimationCurve curve) {
    // Bindings store indexes into m_Curves, and erasing a curve shifts those after it. Raising the
    // version makes them resolve again before the next write; it rises even if there turns out to
    // be nothing to erase.
    ++m_Version;
    auto it = std::find_if(m_Curves.begin(), m_Curves.end(), [&](const CurveBinding& b) {
        return b.path == relativePath && b.type == type && b.property == property;
    });
    // An empty curve is a request to remove the channel, so no curve without keys gets stored
    // through here.
    if (curve.length() == 0) {
        if (it != m_Curves.end()) m_Curves.erase(it);
        return;
    }
    if (it != m_Curves.end()) {
        it->curve = std::move(curve);
        return;
    }
    m_Curves.push_back(
        CurveBinding{std::string(relativePath), std::string(type), std::string(property), std::move(curve)});
}

void AnimationClip::ClearCurves() {
    ++m_Version;
    m_Curves.clear();
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!IsAlive(root)) return;
    // Nothing is cached, so a channel that cannot be resolved logs its warning again on each call.
    for (const auto& binding : m_Curves) {
        Component* component = nullptr;
        const AnimatedProperty* property = nullptr;
        if (Resolve(*this, binding, root, component, property)) property->set(*component, binding.curve.Evaluate(time));
    }
}

// The clip is taken by value, which lets Sample pass m_Clip itself when it rebinds. With a null
// clip or a dead root the channel list stays empty and nothing is written.
void ClipBinding::Bind(std::shared_ptr<const AnimationClip> clip, GameObject* root) {
    m_Channels.clear();
    m_Clip = std::move(clip);
    m_Root = root;
    if (!m_Clip || !IsAlive(root)) return;
    m_Version = m_Clip->version();
    const auto& curves = m_Clip->curves();
    m_Channels.reserve(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        Component* component = nullptr;
        const AnimatedProperty* property = nullptr;
        // Channels that fail are left out, so positions in m_Channels and in the curves can
        // differ. If curve 1 of 0, 1 and 2 fails, the two channels hold indexes 0 and 2.
        if (Resolve(*m_Clip, curves[i], root, component, property))
            m_Channels.push_back(Channel{i, component, property});
    }
}

void ClipBinding::Clear() {
    m_Channels.clear();
    m_Clip.reset();
    m_Root.reset();
}

// A null root never counts as bound. The version is not compared, so this can be true for a clip
// whose curves have changed since.
bool ClipBinding::IsBoundTo(const AnimationClip* clip, const GameObject* root) const {
    return m_Clip.get() == clip && m_Root.get() == root && root != nullptr;
}

void ClipBinding::Sample(float time) {
    if (!m_Clip) return;
    // This must come before any channel is used, as the stored curve indexes hold only for the
    // version they were made from.
    if (m_Version != m_Clip->version()) Bind(m_Clip, m_Root.get());
    const auto& curves = m_Clip->curves();
    for (const auto& channel : m_Channels) {
        Component* component = channel.component.get();
        if (component == nullptr) continue;
        channel.property->set(*component, curves[channel.curve].curve.Evaluate(time));
    }
}

}  // namespace Engine
