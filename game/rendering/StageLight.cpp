/*
 * Keeps a current colour and passes it on to the linked engine light, if there is one. Immediate
 * changes and fade steps both go through ApplyColor, so the stored colour and the light stay in
 * step.
 */
#include "game/rendering/StageLight.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Light.h"

namespace Tamsel::Racing {

void StageLight::DescribeFields(Engine::FieldTable<StageLight>& fields) {
    fields.Field("m_Light", &StageLight::m_Light);
    fields.Field("m_Color", &StageLight::m_Color);
}

void StageLight::SetLight(Engine::Light* light) { m_Light = light; }

void StageLight::Initialize() {
    if (Engine::Light* light = m_Light.get()) m_Color = light->color;
    m_DefaultLightRotation = transform()->localEulerAngles();
}

void StageLight::ResetToDefaultRotation() { transform()->setLocalEulerAngles(m_DefaultLightRotation); }

void StageLight::SetLightColor(Engine::Color color, float duration) {
    // A fade still running would overwrite the new colour on its next step.
    m_ColorTween.Kill();
    // Written as a negated test so that a NaN duration also sets the colour at once.
    if (!(duration > 0.0f)) {
        ApplyColor(color);
        return;
    }
    using namespace Engine::Tweening;
    m_ColorTween = Tweens::To<Engine::Color>([this] { return m_Color; }, [this](Engine::Color c) { ApplyColor(c); },
                                             color, duration)
                       .SetEase(Engine::Tweening::Ease::Linear)
                       .SetUpdate(UpdateType::Manual)
                       .SetTarget(static_cast<const Engine::Object*>(this));
}

void StageLight::ApplyColor(Engine::Color color) {
    m_Color = color;
    if (Engine::Light* light = m_Light.get()) light->color = color;
}

void StageLight::OnDestroy() { m_ColorTween.Kill(); }

}  // namespace Tamsel::Racing
