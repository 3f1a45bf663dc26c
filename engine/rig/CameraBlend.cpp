/*
 * Picks the blend for a pair of cameras and mixes their states while it runs. A blend that starts
 * during another owns the older one as its outgoing side, so blends form a chain, and Advance,
 * State, Cameras and LostACamera walk down it recursively. CameraBrain advances the blend before
 * it reads State.
 */
#include "engine/rig/CameraBlend.h"

#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine::Rig {

// The clamp holds the weight at 1 once the time has run out. At a fraction of 0.25, EaseInOut
// gives 0.0625 * 2.5 = 0.156 and EaseOut gives 1 - 0.5625 = 0.4375.
float BlendDefinition::Weight(float fraction) const {
    const float t = Mathf::Clamp01(fraction);
    switch (m_Style) {
        case eBlendStyle::Cut:
            return 1.0f;
        case eBlendStyle::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case eBlendStyle::EaseIn:
            return t * t;
        case eBlendStyle::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case eBlendStyle::HardIn:
            return t * t * t;
        case eBlendStyle::HardOut:
            return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case eBlendStyle::Linear:
            return t;
    }
    return t;
}

void BlendDefinition::DescribeFields(FieldTable<BlendDefinition>& f) {
    f.Field("m_Style", &BlendDefinition::m_Style);
    f.Field("m_Time", &BlendDefinition::m_Time);
}

void CustomBlend::DescribeFields(FieldTable<CustomBlend>& f) {
    f.Field("m_From", &CustomBlend::m_From);
    f.Field("m_To", &CustomBlend::m_To);
    f.Field("m_Blend", &CustomBlend::m_Blend);
}

// An exact pair wins wherever it stands in the list. Otherwise the first entry of each wildcard
// kind counts, and a wildcard "from" beats a wildcard "to".
BlendDefinition FindBlend(const std::vector<CustomBlend>& custom, std::string_view from, std::string_view to,
                          const BlendDefinition& fallback) {
    auto any = [](const std::string& name) { return name.empty() || name == "*"; };
    const BlendDefinition* anyFrom = nullptr;
    const BlendDefinition* anyTo = nullptr;
    const BlendDefinition* anyPair = nullptr;
    for (const CustomBlend& blend : custom) {
        const bool fromMatches = blend.m_From == from;
        const bool toMatches = blend.m_To == to;
        if (fromMatches && toMatches) return blend.m_Blend;
        if (fromMatches && any(blend.m_To) && !anyTo) anyTo = &blend.m_Blend;
        if (any(blend.m_From) && toMatches && !anyFrom) anyFrom = &blend.m_Blend;
        if (any(blend.m_From) && any(blend.m_To) && !anyPair) anyPair = &blend.m_Blend;
    }
    if (anyFrom) return *anyFrom;
    if (anyTo) return *anyTo;
    return anyPair ? *anyPair : fallback;
}

CameraBlend::CameraBlend(VirtualCameraBase* from, std::unique_ptr<CameraBlend> interrupted, VirtualCameraBase* to,
                         const BlendDefinition& definition)
    : m_CamA(from), m_Interrupted(std::move(interrupted)), m_CamB(to), m_Definition(definition) {}

VirtualCameraBase* CameraBlend::CamA() const { return m_Interrupted ? m_Interrupted->CamB() : m_CamA.get(); }

// A time of zero or less gives full weight, which also avoids the division.
float CameraBlend::BlendWeight() const {
    return m_Definition.m_Time > 0.0f ? m_Definition.Weight(m_TimeInBlend / m_Definition.m_Time) : 1.0f;
}

bool CameraBlend::Uses(const VirtualCameraBase* camera) const {
    if (camera == nullptr) return false;
    if (m_CamB.get() == camera) return true;
    return m_Interrupted ? m_Interrupted->Uses(camera) : m_CamA.get() == camera;
}

void CameraBlend::Cameras(std::vector<VirtualCameraBase*>& out) const {
    if (m_Interrupted)
        m_Interrupted->Cameras(out);
    else if (m_CamA)
        out.push_back(m_CamA.get());
    if (m_CamB) out.push_back(m_CamB.get());
}

bool CameraBlend::LostACamera() const {
    if (!m_CamB) return true;
    return m_Interrupted ? m_Interrupted->LostACamera() : !m_CamA;
}

// The interrupted blend gets the same step, so the outgoing picture keeps moving instead of
// freezing.
void CameraBlend::Advance(float deltaTime) {
    m_TimeInBlend += deltaTime;
    if (!m_Interrupted) return;
    m_Interrupted->Advance(deltaTime);
    if (m_Interrupted->IsComplete()) {
        // Must come before the reset, which destroys the inner blend; from here on m_CamA is the
        // outgoing end.
        m_CamA = m_Interrupted->CamB();
        m_Interrupted.reset();
    }
}

CameraState CameraBlend::OutgoingState() const {
    if (m_Interrupted) return m_Interrupted->State();
    return m_CamA ? m_CamA->State() : CameraState{};
}

// Without an incoming camera the outgoing state stands alone. A missing outgoing camera counts as
// a default state, so the brain checks LostACamera first.
CameraState CameraBlend::State() const {
    if (!m_CamB) return OutgoingState();
    return CameraState::Lerp(OutgoingState(), m_CamB->State(), BlendWeight());
}

}  // namespace Engine::Rig
