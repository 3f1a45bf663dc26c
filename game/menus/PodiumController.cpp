/*
 * Drives the podium's progress bar, wheel icon and platform by writing to materials and
 * transforms, either at once or through tweens. Initialize first gives the renderers their own
 * materials, then works out a ratio and hands it to SetBarRatio, which turns it into a cut-off and
 * a rotation. The bar and the wheel each keep one running tween, and a new move kills the old one
 * before it starts. OnDestroy stops both tweens before the source materials go back, because the
 * tweens write to the copies.
 */
#include "game/menus/PodiumController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/VOController.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, PodiumController::WHEEL_REQUIREMENT_VO);

using namespace Engine::Tweening;

void PodiumController::DescribeFields(Engine::FieldTable<PodiumController>& f) {
    // The string is the field's described name and is independent of the member's name, so the two
    // can only be kept in step by hand.
    f.Field("m_VehiclePlatformTransform", &PodiumController::m_VehiclePlatformTransform);
    f.Field("m_SequenceDirector", &PodiumController::m_SequenceDirector);
    f.Field("m_BarRenderer", &PodiumController::m_BarRenderer);
    f.Field("m_WheelRenderer", &PodiumController::m_WheelRenderer);
    f.Field("m_GoldFlashRenderers", &PodiumController::m_GoldFlashRenderers);
    f.Field("m_ParticleSystems", &PodiumController::m_ParticleSystems);
}

// Initialize and OnDestroy both walk this list, so the renderers that were given copies are the
// ones reverted, as long as the references stay the same. Empty references are skipped.
std::vector<Engine::Renderer*> PodiumController::DuplicatedRenderers() const {
    std::vector<Engine::Renderer*> renderers;
    if (Engine::Renderer* bar = m_BarRenderer.get()) renderers.push_back(bar);
    if (Engine::Renderer* wheel = m_WheelRenderer.get()) renderers.push_back(wheel);
    for (const auto& flash : m_GoldFlashRenderers)
        if (Engine::Renderer* renderer = flash.get()) renderers.push_back(renderer);
    return renderers;
}

// Gives null both for an empty reference and for a renderer without a material, so callers need a
// single check. The pointer is borrowed from the renderer.
Engine::Material* PodiumController::MaterialOf(const Engine::Ref<Engine::Renderer>& renderer) {
    Engine::Renderer* r = renderer.get();
    return r != nullptr ? r->sharedMaterial().get() : nullptr;
}

void PodiumController::Initialize(std::optional<float> forcedProgressionRatio) {
    if (!m_IsIntialized) {
        if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) {
            for (Engine::Renderer* renderer : DuplicatedRenderers()) duplicator->DuplicateRendererMaterials(renderer);
            // Set only on the duplicator's path, so OnDestroy does not ask the duplicator to
            // revert copies that it did not make.
            m_HasDuplicates = true;
        } else {
            // Without the shared duplicator each renderer takes its own copy.
            for (Engine::Renderer* renderer : DuplicatedRenderers())
                if (renderer->sharedMaterial()) renderer->setSharedMaterial(renderer->material());
        }
    }
    // With neither a forced ratio nor a challenge manager, the bar is set to the ratio it already
    // has.
    float ratio = m_Ratio;
    if (forcedProgressionRatio) {
        ratio = *forcedProgressionRatio;
    } else if (const auto* challenges = RacingServices::Get<ChallengeProgressionManager>()) {
        // With 3 wheels collected of 12 needed the ratio is 0.25; without the casts the integer
        // division would give 0.
        const int needed = challenges->WheelsToNewCar();
        // A reward that needs no wheels is as good as earned: a full bar, never a division by zero.
        ratio = needed > 0 ? static_cast<float>(challenges->CollectedWheelCount()) / static_cast<float>(needed) : 1.0f;
    }
    // The flag still tells whether an earlier call took place, so it must be set after this line;
    // otherwise the first call would animate as well.
    SetBarRatio(ratio, m_IsIntialized ? LATER_INITIALIZE_DURATION : 0.0f);
    m_IsIntialized = true;
}

void PodiumController::SetBarRatio(float ratio, float duration) {
    // A move still running would go on writing the same cut-off and rotation and fight the new
    // one.
    if (m_BarSequence.IsActive()) m_BarSequence.Kill();
    const float shown = std::clamp(ratio, 0.0f, 1.0f);
    // A ratio of 0.5 gives a cut-off of 0.1 + 0.9 * 0.5 = 0.55 and a turn of 39 degrees, halfway
    // between 78 and 0.
    const float cutoff = CUTOFF_RANGE_MIN + (CUTOFF_RANGE_MAX - CUTOFF_RANGE_MIN) * shown;
    const Engine::Vector3 rotation = Engine::Vector3::Lerp(EMPTY_ROTATION, FULL_ROTATION, shown);
    Engine::Material* material = MaterialOf(m_BarRenderer);
    Engine::Transform* bar = m_BarRenderer.get() != nullptr ? m_BarRenderer->transform() : nullptr;
    if (duration > 0.0f) {
        m_BarSequence = Tweens::NewSequence();
        if (material != nullptr) m_BarSequence.Join(DOFloat(material, cutoff, CUTOFF, duration).SetEase(Ease::InSine));
        m_BarSequence.Join(
            Tweens::To<float>([this] { return m_Ratio; }, [this](float value) { m_Ratio = value; }, ratio, duration)
                .SetEase(Ease::InSine));
        if (bar != nullptr) m_BarSequence.Join(DOLocalRotate(bar, rotation, duration).SetEase(Ease::InSine));
    } else {
        if (material != nullptr) material->SetFloat(CUTOFF, cutoff);
        if (bar != nullptr) bar->setLocalEulerAngles(rotation);
    }
    m_Ratio = ratio;
    // The exact comparison holds for a full count, since 12 / 12 divides to exactly 1. The
    // particles start together with the move, not at its end.
    if (ratio == 1.0f)
        for (const auto& particles : m_ParticleSystems)
            if (Engine::ParticleSystem* system = particles.get()) system->Play(true);
}

void PodiumController::SetFTUXBarRatio() {
    SetBarRatio(1.0f, FTUX_RATIO_DURATION);
    SetWheelRatio(1.0f, FTUX_RATIO_DURATION);
}

void PodiumController::SetWheelRatio(float ratio, float duration) {
    // The old tween is stopped before the material check, so it ends even when there is nothing
    // new to write to.
    if (m_WheelTweener.IsActive()) m_WheelTweener.Kill();
    Engine::Material* material = MaterialOf(m_WheelRenderer);
    if (material == nullptr) return;
    if (duration > 0.0f)
        m_WheelTweener = DOFloat(material, ratio, GREYSCALE, duration);
    else
        material->SetFloat(GREYSCALE, ratio);
}

void PodiumController::HideVehiclePlatform() {
    if (Engine::Transform* platform = m_VehiclePlatformTransform.get())
        platform->setLocalPosition(VEHICLE_PLATFORM_HIDE_LOCAL_POSITION);
}

// Hiding comes first so that the sequence starts with the platform already lowered. Without a
// director, the platform just stays where it was put.
void PodiumController::PlayShowVehicleSequence(bool hideVehiclePlatformBefore) {
    if (hideVehiclePlatformBefore) HideVehiclePlatform();
    if (Engine::Director* director = m_SequenceDirector.get()) director->Play();
}

void PodiumController::PlayWheelRequirementVO() { VOController::PlayVoiceOverQueuedOnce(WHEEL_REQUIREMENT_VO); }

// Leaves the wheel's tween running; only OnDestroy stops that one.
void PodiumController::CleanUp() {
    if (m_BarSequence.IsActive()) m_BarSequence.Kill();
}

void PodiumController::OnDestroy() {
    // The bar's tween captures this object, so it must not outlive it.
    CleanUp();
    if (m_WheelTweener.IsActive()) m_WheelTweener.Kill();
    if (!m_HasDuplicates) return;
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (Engine::Renderer* renderer : DuplicatedRenderers()) duplicator->RevertRenderer(renderer);
    m_HasDuplicates = false;
}

void PodiumController::ScalePodiumVisualToBound(const Engine::BoxCollider* box, AssetVisual* visual) {
    if (box == nullptr || visual == nullptr) return;
    // Including the origin makes the box grow when the visual sits off-centre: bounds from 1 to 3
    // on an axis count as a size of 3, not 2.
    const Engine::Vector3 min = Engine::Vector3::Min(Engine::Vector3::zero, visual->LocalMin());
    const Engine::Vector3 max = Engine::Vector3::Max(Engine::Vector3::zero, visual->LocalMax());
    const Engine::Vector3 size = max - min;
    const Engine::Vector3 boxSize = box->size();
    float factor = std::numeric_limits<float>::infinity();
    // The tightest axis decides. A visual of 3 x 2 x 4 in a box of 6 x 4 x 6 allows 2, 2 and 1.5,
    // so it is scaled by 1.5. Flat axes are left out to avoid dividing by almost zero.
    for (int axis = 0; axis < 3; ++axis)
        if (size[axis] > 1e-6f) factor = std::min(factor, std::abs(boxSize[axis]) / size[axis]);
    if (!std::isfinite(factor)) return;  // a visual without extent keeps its scale
    visual->transform()->setLocalScale({factor, factor, factor});
}

}  // namespace Tamsel::Racing
