#include "game/menus/PodiumController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Bounds.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Racing {

namespace {
/// Tweens of the bar and of the wheel have distinct targets, so one can be
/// killed without the other.
const void* BarTarget(const PodiumController* podium) { return podium; }
const void* WheelTarget(const PodiumController* podium) { return reinterpret_cast<const char*>(podium) + 1; }
}  // namespace

void PodiumController::DescribeFields(Engine::FieldTable<PodiumController>& f) {
    f.Field("m_FullBarParticles", &PodiumController::m_FullBarParticles);
}

void PodiumController::Initialize(std::optional<float> forcedRatio) {
    const float duration = m_Initialized ? LATER_INITIALIZE_DURATION : 0.0f;
    m_Initialized = true;
    if (forcedRatio) SetBarRatio(*forcedRatio, duration);
}

void PodiumController::SetBarRatio(float ratio, float duration) {
    using Engine::Tweening::Tweens;
    Tweens::Kill(BarTarget(this));
    if (duration <= 0.0f) {
        ApplyBarRatio(ratio);
        return;
    }
    Tweens::To([this] { return m_BarRatio; }, [this](float value) { m_BarRatio = value; }, ratio, duration)
        .SetTarget(BarTarget(this))
        .OnComplete([this, ratio] { ApplyBarRatio(ratio); });
}

void PodiumController::ApplyBarRatio(float ratio) {
    m_BarRatio = ratio;
    if (ratio < 1.0f) return;
    for (const auto& particles : m_FullBarParticles)
        if (Engine::ParticleSystem* system = particles.get()) system->Play(true);
}

void PodiumController::SetWheelRatio(float ratio, float duration) {
    using Engine::Tweening::Tweens;
    Tweens::Kill(WheelTarget(this));
    if (duration <= 0.0f) {
        m_WheelRatio = ratio;
        return;
    }
    Tweens::To([this] { return m_WheelRatio; }, [this](float value) { m_WheelRatio = value; }, ratio, duration)
        .SetTarget(WheelTarget(this));
}

void PodiumController::CleanUp() {
    using Engine::Tweening::Tweens;
    Tweens::Kill(BarTarget(this));
    Tweens::Kill(WheelTarget(this));
}

void PodiumController::ScalePodiumVisualToBound(const Engine::BoxCollider* box, Engine::Transform* visual) {
    if (box == nullptr || visual == nullptr) return;
    bool any = false;
    Engine::Bounds bounds;
    for (Engine::Renderer* renderer : visual->gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        const Engine::Bounds b = renderer->bounds();
        if (!any)
            bounds = b;
        else
            bounds.Encapsulate(b);
        any = true;
    }
    if (!any) return;
    const Engine::Vector3 boxSize = Engine::Vector3::Scale(box->size(), box->transform()->lossyScale());
    const Engine::Vector3 size = bounds.size();
    float factor = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis)
        if (size[axis] > 1e-6f) factor = std::min(factor, std::abs(boxSize[axis]) / size[axis]);
    if (!std::isfinite(factor)) return;
    visual->setLocalScale(visual->localScale() * factor);
}

}  // namespace Tamsel::Racing
