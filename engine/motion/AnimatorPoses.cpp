/*
 * Samples each clip at the current value of its paired animator parameter, using that value as the
 * clip's time. The setters prepare bindings and name hashes, which WritePoses then uses by index.
 */
#include "engine/motion/AnimatorPoses.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace Engine {

void AnimatorPoses::setClips(std::vector<std::shared_ptr<AnimationClip>> clips) {
    m_Clips = std::move(clips);
    m_Bindings.clear();
    // Keeps one empty binding per clip, so any index valid in m_Clips is valid in m_Bindings.
    m_Bindings.resize(m_Clips.size());
}

void AnimatorPoses::setParameters(std::vector<std::string> parameters) {
    m_Parameters = std::move(parameters);
    m_ParameterHashes.clear();
    for (const std::string& name : m_Parameters) m_ParameterHashes.push_back(Animator::StringToHash(name));
}

void AnimatorPoses::WritePoses() {
    if (!m_Animator) m_Animator = gameObject()->GetComponent<Animator>();
    const Animator* animator = m_Animator.get();
    if (animator == nullptr || !animator->isInitialized()) return;
    // The two lists are set separately and may differ in length: three clips with two parameters
    // write two poses.
    const std::size_t count = std::min(m_Clips.size(), m_ParameterHashes.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_Clips[i] || !animator->HasParameter(m_ParameterHashes[i])) continue;
        ClipBinding& binding = m_Bindings[i];
        if (!binding.IsBoundTo(m_Clips[i].get(), gameObject())) binding.Bind(m_Clips[i], gameObject());
        binding.Sample(animator->GetFloat(m_ParameterHashes[i]));
    }
}

}  // namespace Engine
