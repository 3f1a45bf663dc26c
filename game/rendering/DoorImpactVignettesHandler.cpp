/*
 * Plays and stops the circle overlay by driving two tweens over one shared material copy and the
 * circles' transforms. Initialize has to run first: it makes the copy, records the starting scales
 * and leaves the circles transparent and disabled. Each show stops the earlier tweens, rewinds the
 * scales and starts again, while busy is read from the renderers and not from the tweens.
 */
#include "game/rendering/DoorImpactVignettesHandler.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/rendering/VignetteCircles.h"

namespace Tamsel::Racing {

void DoorImpactVignettesHandler::Initialize() {
    m_CopiedCircleMaterial = VignetteCircles::ShareCopyOfFirstMaterial(m_CircleVignettes);
    // Empty refs add no entry, so the list is packed: refs {A, none, C} give the scales {a, c}.
    for (const auto& ref : m_CircleVignettes)
        if (const Engine::Renderer* circle = ref.get())
            m_DefaultCircleScales.push_back(circle->transform()->localScale());
    SetAlpha(0.0f);
    SetRenderersActive(false);
}

void DoorImpactVignettesHandler::ShowDoorImpactCameraVignette() {
    // A tween left from an earlier show would write the same alpha and scales as the new one.
    KillTweens();
    m_FadeTween = Engine::Tweening::Tweens::To<float>(
        [this] { return m_CopiedCircleMaterial ? m_CopiedCircleMaterial->GetColor(COLOR_KEY).a : 0.0f; },
        [this](float value) { SetAlpha(value); }, 1.0f, FADE_DELAY);
    // Counts only live circles, matching the packed list; in {A, none, C}, C takes entry 1. The
    // rewind comes before the growth, which would otherwise start from enlarged circles.
    std::size_t scale = 0;
    for (const auto& ref : m_CircleVignettes)
        if (Engine::Renderer* circle = ref.get(); circle != nullptr && scale < m_DefaultCircleScales.size())
            circle->transform()->setLocalScale(m_DefaultCircleScales[scale++]);
    m_CircleResizeTween = VignetteCircles::GrowOneAfterAnother(m_CircleVignettes, MAX_CIRCLE_SIZE, CIRCLES_SCALE_DELAY,
                                                               DELAY_BETWEEN_CIRCLES);
    SetRenderersActive(true);
}

void DoorImpactVignettesHandler::HideDoorImpactCameraVignette() {
    KillTweens();
    SetRenderersActive(false);
}

bool DoorImpactVignettesHandler::IsBusy() const { return VignetteCircles::AnyEnabled(m_CircleVignettes); }

void DoorImpactVignettesHandler::SetAlpha(float value) {
    VignetteCircles::SetColorAlpha(m_CopiedCircleMaterial.get(), COLOR_KEY, value);
}

void DoorImpactVignettesHandler::KillTweens() {
    m_FadeTween.Kill();
    m_CircleResizeTween.Kill();
}

void DoorImpactVignettesHandler::SetRenderersActive(bool active) {
    VignetteCircles::SetEnabled(m_CircleVignettes, active);
}

void DoorImpactVignettesHandler::CleanUp() {
    // Initialize appends, so without this a second one would leave the old scales in front.
    m_DefaultCircleScales.clear();
    m_CopiedCircleMaterial.reset();
    KillTweens();
}

void DoorImpactVignettesHandler::DescribeFields(Engine::FieldTable<DoorImpactVignettesHandler>& fields) {
    fields.Field("m_CircleVignettes", &DoorImpactVignettesHandler::m_CircleVignettes);
}

}  // namespace Tamsel::Racing
