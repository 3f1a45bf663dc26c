/*
 * Turns each update of the race configuration into a gauge ratio from 0 to 1 and lets tweens carry
 * the visuals there. OnRaceConfigurationUpdated compares the wanted ratio with the one shown now
 * and starts a rise or a fall. When the gauge tween ends, OnGaugeTweenDone either fades the glow
 * or calls ShowReady; a fall from a full gauge begins with ShowUnready. Initialize has to run
 * first, since it makes the private material copies that the tweens write to. The tween callbacks
 * capture this, so CleanUp must run before the controller goes away.
 */
#include "game/builder/RaceStartButtonController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/services/RacingServices.h"
#include "game/tracks/finish/FinishLineManager.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
}  // namespace

// --- The gauge -------------------------------------------------------------------------

void TrackLengthIndicator::SetFillMeterRenderer(Engine::Renderer* renderer) { m_FillMeterRenderer = renderer; }

void TrackLengthIndicator::Initialize() {
    if (m_HasInitialized) return;
    m_HasInitialized = true;
    // Without a renderer or a material no copy is made, yet the gauge counts as initialised, so a
    // renderer set later is picked up only after a CleanUp. The copy keeps the cutoff away from
    // other renderers that share the source material.
    if (Engine::Renderer* renderer = m_FillMeterRenderer.get(); renderer != nullptr && renderer->sharedMaterial()) {
        m_MaterialCopy = std::make_shared<Engine::Material>(*renderer->sharedMaterial());
        renderer->setSharedMaterial(m_MaterialCopy);
    }
    SetRatio(MIN_RATIO);
}

void TrackLengthIndicator::SetRatio(float ratio) {
    // Before Initialize and after CleanUp there is no copy, so CurrentRatio keeps its old value.
    // With a copy, 1.3 is stored and shown as 1, and -0.2 as 0.
    if (!m_MaterialCopy) return;
    m_CurrentRatio = std::clamp(ratio, MIN_RATIO, MAX_RATIO);
    m_MaterialCopy->SetFloat(SHADER_CUTOFF_KEYWORD, m_CurrentRatio);
}

void TrackLengthIndicator::CleanUp() {
    // Clearing the flag lets Initialize run again. The renderer still holds the copy, so a second
    // Initialize copies that copy and sets it back to 0.
    m_HasInitialized = false;
    m_MaterialCopy.reset();
}

void TrackLengthIndicator::DescribeFields(Engine::FieldTable<TrackLengthIndicator>& f) {
    f.Field("m_FillMeterRenderer", &TrackLengthIndicator::m_FillMeterRenderer);
}

// --- The button --------------------------------------------------------------------------

void RaceStartButtonController::SetParts(TrackLengthIndicator* indicator, UI::UIButton* button) {
    // Initialize reads both parts to start the gauge and disable the button, so they have to be
    // set before it.
    m_TrackLengthIndicator = indicator;
    m_RaceStartButton = button;
}

// Gives null when the renderer or its material is missing; SetAlpha and the Show methods accept
// that and leave the effect out. Alpha 0 hides the effect until a tween raises it.
std::shared_ptr<Engine::Material> RaceStartButtonController::CopyMaterial(Engine::Renderer* renderer) {
    if (renderer == nullptr || !renderer->sharedMaterial()) return nullptr;
    auto copy = std::make_shared<Engine::Material>(*renderer->sharedMaterial());
    renderer->setSharedMaterial(copy);
    SetAlpha(copy, 0.0f);
    return copy;
}

void RaceStartButtonController::SetAlpha(const std::shared_ptr<Engine::Material>& material, float alpha) {
    if (!material) return;
    Engine::Color color = material->color();
    color.a = alpha;
    material->setColor(color);
}

void RaceStartButtonController::Initialize() {
    if (TrackLengthIndicator* indicator = m_TrackLengthIndicator.get()) indicator->Initialize();
    m_GreenGlowDuplicateMaterial = CopyMaterial(m_GreenGlow.get());
    m_PinkGlowDuplicateMaterial = CopyMaterial(m_PinkGlow.get());
    m_WhiteGlowDuplicateMaterial = CopyMaterial(m_WhiteGlow.get());
    m_PulseEffectDuplicateMaterial = CopyMaterial(m_PulseEffect.get());
    m_CurrentTrackRatio = 0.0f;
    m_CurrentGlowRatio = 0.0f;
    m_IsReady = false;
    // This only subscribes. The configuration is not read here, so the gauge stays at 0 until the
    // first update arrives or OnRaceConfigurationUpdated is called directly.
    if (auto* race = RacingServices::Get<RaceConfigurationManager>()) {
        race->OnRaceConfigurationUpdated().Add({this, &RaceStartButtonController::OnRaceConfigurationUpdated});
        m_IsListening = true;
    }
    if (UI::UIButton* button = m_RaceStartButton.get()) button->SetEnabled(false);
}

void RaceStartButtonController::CleanUp() {
    // The flag is set only after an Add, so a CleanUp without a subscription, or a second CleanUp,
    // removes nothing.
    if (m_IsListening)
        if (auto* race = RacingServices::Get<RaceConfigurationManager>())
            race->OnRaceConfigurationUpdated().Remove({this, &RaceStartButtonController::OnRaceConfigurationUpdated});
    m_IsListening = false;
    if (TrackLengthIndicator* indicator = m_TrackLengthIndicator.get()) indicator->CleanUp();
    // Killed rather than completed: completing the gauge tween could run OnGaugeTweenDone and
    // start new tweens in the middle of the teardown.
    m_TrackLengthTweener.Kill();
    m_ButtonScaleSequence.Kill();
    m_GlowEffectTweener.Kill();
    m_GreenGlowDuplicateMaterial.reset();
    m_PinkGlowDuplicateMaterial.reset();
    m_WhiteGlowDuplicateMaterial.reset();
    m_PulseEffectDuplicateMaterial.reset();
}

// The gauge comes first because its completion can start a glow tween or the ready sequence, and
// the next two lines then finish those as well. In another order a freshly started effect would be
// left running.
void RaceStartButtonController::CompleteAllTweens() {
    m_TrackLengthTweener.Complete(true);
    m_GlowEffectTweener.Complete(true);
    m_ButtonScaleSequence.Complete(true);
    m_TrackLengthTweener = {};
    m_GlowEffectTweener = {};
    m_ButtonScaleSequence = {};
}

// A valid or looping race fills the gauge whatever its length. Otherwise the path length is used
// directly as the ratio: 0.35 gives 0.35 and 1.4 is cut to 1. No manager or no path gives 0.
float RaceStartButtonController::TargetRatio() {
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    if (race == nullptr) return 0.0f;
    if (race->IsRaceValid() || race->IsTrackLooping()) return TRACK_LENGTH_MAX_RATIO;
    const RacePath* path = race->ValidRacePath();
    return path != nullptr ? std::min(path->PathLength(), TRACK_LENGTH_MAX_RATIO) : 0.0f;
}

void RaceStartButtonController::OnRaceConfigurationUpdated() {
    // The target is compared with the ratio on show, which may be in the middle of a tween, not
    // with the last target. With the gauge passing 0.5 on its way to 0.8, a new target of 0.6
    // still rises and 0.4 turns it round. An equal target moves nothing, but the track may have
    // changed, so the finish line is placed again.
    const float target = TargetRatio();
    if (target > m_CurrentTrackRatio)
        IncreaseRatio(target);
    else if (target < m_CurrentTrackRatio)
        DecreaseRatio(target);
    else
        PlaceFinishLine();
}

void RaceStartButtonController::IncreaseRatio(float ratio) {
    SetGaugeTarget(ratio);
    SetGlowTarget(GLOW_MAX_RATIO);
}

void RaceStartButtonController::DecreaseRatio(float ratio) {
    // Only a full gauge has the ready look to undo. The check must come before the new tween,
    // which moves the ratio away from 1.
    if (m_CurrentTrackRatio == TRACK_LENGTH_MAX_RATIO) ShowUnready();
    SetGaugeTarget(ratio);
}

void RaceStartButtonController::SetGaugeTarget(float ratio) {
    // The old tween has to go first, or two tweens would write the same ratio. The new one reads
    // the current ratio as its start, so the gauge does not jump. Being speed based, the 1.0f is
    // ratio per second: from 0.2 to 0.7 takes half a second.
    m_TrackLengthTweener.Kill();
    m_TrackLengthTweener = Tweens::To<float>([this] { return m_CurrentTrackRatio; },
                                             [this](float value) {
                                                 m_CurrentTrackRatio = value;
                                                 if (TrackLengthIndicator* indicator = m_TrackLengthIndicator.get())
                                                     indicator->SetRatio(value);
                                             },
                                             ratio, 1.0f)
                               .SetSpeedBased()
                               .SetEase(Ease::InSine)
                               .OnComplete([this] { OnGaugeTweenDone(); });
}

void RaceStartButtonController::OnGaugeTweenDone() {
    // Runs after rises and falls alike. A gauge that stops short loses its glow; a full one keeps
    // the glow that IncreaseRatio started.
    if (m_CurrentTrackRatio < TRACK_LENGTH_MAX_RATIO)
        SetGlowTarget(GLOW_MIN_RATIO);
    else
        ShowReady();
}

void RaceStartButtonController::SetGlowTarget(float ratio) {
    // Pink and green share one ratio and so one tween. The fade lasts 0.25 seconds whatever the
    // distance, unlike the gauge.
    m_GlowEffectTweener.Kill();
    m_GlowEffectTweener = Tweens::To<float>([this] { return m_CurrentGlowRatio; },
                                            [this](float value) {
                                                m_CurrentGlowRatio = value;
                                                SetAlpha(m_PinkGlowDuplicateMaterial, value);
                                                SetAlpha(m_GreenGlowDuplicateMaterial, value);
                                            },
                                            ratio, 0.25f);
}

void RaceStartButtonController::PlaceFinishLine() {
    if (auto* finish = RacingServices::Get<FinishLineManager>())
        finish->TryPlaceFinishLineAccordingToRaceConfiguration(false);
}

void RaceStartButtonController::SetButtonLook(std::string_view sprite, std::string_view icon) {
    UI::UIButton* button = m_RaceStartButton.get();
    if (button == nullptr) return;
    // Up and down get the same sprite name, so the button has one look for both states.
    button->ButtonUpSpriteName = std::string(sprite);
    button->ButtonDownSpriteName = std::string(sprite);
    button->SwitchSprite(sprite);
    button->SwitchIconSprite(icon);
}

static Engine::Tweening::Tween MaterialAlpha(const std::shared_ptr<Engine::Material>& material, float alpha,
                                             float duration) {
    // The tween holds the material weakly, so it does not keep a copy alive after CleanUp has
    // dropped it. Once the material is gone it reads 0 and writes nothing.
    std::weak_ptr<Engine::Material> weak = material;
    return Tweens::To<float>(
        [weak] {
            auto m = weak.lock();
            return m ? m->color().a : 0.0f;
        },
        [weak](float value) {
            if (auto m = weak.lock()) {
                Engine::Color color = m->color();
                color.a = value;
                m->setColor(color);
            }
        },
        alpha, duration);
}

void RaceStartButtonController::ShowReady() {
    m_IsReady = true;
    if (UI::UIButton* button = m_RaceStartButton.get()) button->SetEnabled(true);
    PlaceFinishLine();
    // An unready sequence may still be scaling the button and the pulse, so it is stopped before
    // the pulse goes back to its small size; an earlier run can have left it at 700.
    m_ButtonScaleSequence.Kill();
    Engine::Transform* pulse = m_PulseEffect ? m_PulseEffect->transform() : nullptr;
    if (pulse != nullptr) pulse->setLocalScale({INITIAL_PULSE_SCALE, INITIAL_PULSE_SCALE, 1.0f});
    Engine::Transform* buttonTransform = m_RaceStartButton ? m_RaceStartButton->transform() : nullptr;
    auto sequence = Tweens::NewSequence();
    if (buttonTransform != nullptr)
        sequence.Append(Engine::Tweening::DOScale(buttonTransform, 0.75f, 0.1f).SetEase(Ease::OutCirc));
    // The look changes at 0.1 seconds, when the button is at its smallest. Without a button
    // transform nothing is appended before it and the callback sits at 0.
    sequence.AppendCallback([this] { SetButtonLook(START_RACE_BUTTON_ON, START_RACE_ICON_ON); });
    if (buttonTransform != nullptr)
        sequence.Append(Engine::Tweening::DOScale(buttonTransform, 1.15f, 0.25f).SetEase(Ease::OutBack));
    // Two yoyo loops of 0.3 seconds go up to 1 and back to the starting alpha, so the flash ends
    // at 0.6 seconds, after the button has settled.
    if (m_WhiteGlowDuplicateMaterial)
        sequence.Insert(0.0f, MaterialAlpha(m_WhiteGlowDuplicateMaterial, 1.0f, 0.3f)
                                  .SetEase(Ease::InOutCirc)
                                  .SetLoops(2, Engine::Tweening::LoopType::Yoyo));
    if (pulse != nullptr)
        sequence.Insert(
            0.0f,
            Engine::Tweening::DOScale(pulse, {END_PULSE_SCALE, END_PULSE_SCALE, 1.0f}, 0.4f).SetEase(Ease::Linear));
    if (m_PulseEffectDuplicateMaterial) {
        // The ring fades in from 0 to 0.15 seconds, holds, and fades out from 0.25 to 0.4, just as
        // its growth ends.
        sequence.Insert(0.0f, MaterialAlpha(m_PulseEffectDuplicateMaterial, 1.0f, 0.15f).SetEase(Ease::Linear));
        sequence.Insert(0.25f, MaterialAlpha(m_PulseEffectDuplicateMaterial, 0.0f, 0.15f).SetEase(Ease::Linear));
    }
    m_ButtonScaleSequence = sequence;
}

// Undoes ShowReady in the same shape: the button swells to 1.35, changes its look at 0.1 seconds
// and settles at 1.0, down from the 1.15 of the ready state. Pulse and flash are driven to alpha
// 0, since killing the ready sequence can leave them half visible.
void RaceStartButtonController::ShowUnready() {
    m_IsReady = false;
    if (UI::UIButton* button = m_RaceStartButton.get()) button->SetEnabled(false);
    PlaceFinishLine();
    SetGlowTarget(GLOW_MIN_RATIO);
    m_ButtonScaleSequence.Kill();
    Engine::Transform* pulse = m_PulseEffect ? m_PulseEffect->transform() : nullptr;
    Engine::Transform* buttonTransform = m_RaceStartButton ? m_RaceStartButton->transform() : nullptr;
    auto sequence = Tweens::NewSequence();
    if (buttonTransform != nullptr)
        sequence.Append(Engine::Tweening::DOScale(buttonTransform, 1.35f, 0.1f).SetEase(Ease::OutCirc));
    sequence.AppendCallback([this] { SetButtonLook(START_RACE_BUTTON_OFF, START_RACE_ICON_OFF); });
    if (buttonTransform != nullptr)
        sequence.Append(Engine::Tweening::DOScale(buttonTransform, 1.0f, 0.25f).SetEase(Ease::OutBack));
    if (pulse != nullptr)
        sequence.Insert(
            0.0f,
            Engine::Tweening::DOScale(pulse, {END_PULSE_SCALE, END_PULSE_SCALE, 1.0f}, 0.15f).SetEase(Ease::Linear));
    if (m_PulseEffectDuplicateMaterial)
        sequence.Insert(0.0f, MaterialAlpha(m_PulseEffectDuplicateMaterial, 0.0f, 0.15f).SetEase(Ease::Linear));
    if (m_WhiteGlowDuplicateMaterial)
        sequence.Insert(0.1f, MaterialAlpha(m_WhiteGlowDuplicateMaterial, 0.0f, 0.1f).SetEase(Ease::OutExpo));
    m_ButtonScaleSequence = sequence;
}

// Only the references to parts are listed. Material copies, tweens and ratios are run-time state
// that Initialize and the updates build.
void RaceStartButtonController::DescribeFields(Engine::FieldTable<RaceStartButtonController>& f) {
    f.Field("m_TrackLengthIndicator", &RaceStartButtonController::m_TrackLengthIndicator);
    f.Field("m_RaceStartButton", &RaceStartButtonController::m_RaceStartButton);
    f.Field("m_GreenGlow", &RaceStartButtonController::m_GreenGlow);
    f.Field("m_PinkGlow", &RaceStartButtonController::m_PinkGlow);
    f.Field("m_WhiteGlow", &RaceStartButtonController::m_WhiteGlow);
    f.Field("m_PulseEffect", &RaceStartButtonController::m_PulseEffect);
}

}  // namespace Tamsel::Racing
