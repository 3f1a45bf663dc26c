/*
 * Stages the show after building: a blimp flies in, the map name popup opens, and the name is then
 * presented in a title sequence with jets. Initialize comes first, since it stores the completion
 * callback, finds the builder context and starts the high-end loads. PlayBlimpTransition then
 * leads to the popup, and TriggerMapTitleAnimation shows the name the context holds by that time.
 * Timeline markers arrive in OnNotify and move the show on, while UpdatePayoff polls trigger
 * values for camera shakes. CleanUp drops the callback and the loaders, which also turns late load
 * callbacks into no-ops.
 */
#include "game/builder/BuilderModePayoff.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/components/BillboardVisualComponent.h"
#include "game/grid/files/StageDataManager.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/rendering/StageLight.h"
#include "game/rendering/StageLightManager.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(FlowAction, BuilderModePayoff::MAP_NAME_POPUP_ACTION);

namespace {

using BuilderSound = Audio::BuilderModeAudioEvents;

// Null when the effects service, its light manager or the light itself is absent; callers then
// leave the lighting alone.
StageLight* InGameLight() {
    const auto* effects = RacingServices::Get<VFXHandler>();
    const StageLightManager* lights = effects != nullptr ? effects->GetStageLightManager() : nullptr;
    return lights != nullptr ? lights->InGameLight() : nullptr;
}

// Lets a title without one of its three text fields go on with the others.
void SetText(UnsupportedLanguagesSwapper* text, const std::string& word) {
    if (text != nullptr) text->UpdateText(word);
}

/// The flame system of that name under the jet, or null.
Engine::ParticleSystem* FindFlames(Engine::GameObject* jet, std::string_view name) {
    // The first system with exactly this name wins. With no match the caller skips the colour and
    // the jet keeps the flames it came with.
    for (Engine::ParticleSystem* system : jet->GetComponentsInChildren<Engine::ParticleSystem>(true))
        if (system->gameObject()->name() == name) return system;
    return nullptr;
}

}  // namespace

// --- Set-up ----------------------------------------------------------------------------

void BuilderModePayoff::Initialize(std::function<void()> onPayoffDone, Engine::Transform* blimpTimelineAnchor) {
    m_OnPayoffDone = std::move(onPayoffDone);
    // Re-arms OnPayoffDone, which reports once per Initialize.
    m_IsDone = false;
    // Without an anchor the camera is given null to follow.
    if (Engine::Rig::VirtualCamera* camera = m_BlimpTransitionCamera.get()) camera->SetFollow(blimpTimelineAnchor);
    if (auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>())
        m_BuilderModeContext = wrapper->GetGameSceneContext<BuilderModeContext>();
    // The sequences' camera clips drive the builder's own virtual camera.
    if (m_BuilderModeContext != nullptr)
        if (BuilderModeCameraController* camera = m_BuilderModeContext->GetBuilderModeCameraController())
            if (DynamicCameraHandler* dynamic = camera->GetDynamicCameraHandler())
                if (Engine::Director* blimp = m_BlimpTransitionAnimation.get())
                    blimp->SetReferenceValue("VirtualCamera", dynamic->VirtualCamera());
    // On lower tiers nothing is loaded. PlayBlimpTransition tests the same switch, so those tiers
    // go straight to the end pose of the flight.
    if (TierManager::HighEndBuilderPayoffOn()) LoadHighEndAssets();
}

void BuilderModePayoff::LoadHighEndAssets() {
    AssetLoader::HandleCallback onJet(this, [this](Assets::IAssetHandle<Engine::GameObject>&) {
        // Load may run this callback before it has returned, while m_JetLoader is still null. That
        // call does nothing, and the IsLoaded check below picks the finished load up. After
        // CleanUp the loader is null again, so a late callback is ignored too.
        if (m_JetLoader != nullptr) OnJetLoaded();
    });
    m_JetLoader = AssetLoaderExtension::Load(this, JET_ASSET_KEY, onJet);
    if (m_JetLoader != nullptr && m_JetLoader->IsLoaded()) OnJetLoaded();

    // The instantiations finish later, so their callbacks hold a Ref and ask it for the payoff
    // first instead of trusting a plain pointer.
    Engine::Ref<BuilderModePayoff> self(this);
    // Shared by the load callback and the IsLoaded check, like the jets' two routes. It does
    // nothing without a loader or when a blimp is already in place.
    auto instantiateBlimp = [this, self] {
        if (m_BlimpLoader == nullptr || m_Blimp) return;
        AssetLoaderExtension::InstantiateAssetAsync(this, m_BlimpLoader, [self](Engine::GameObject* node, const auto&) {
            if (BuilderModePayoff* payoff = self.get()) payoff->OnBlimpInstantiated(node);
        });
    };
    AssetLoader::HandleCallback onBlimp(
        this, [instantiateBlimp](Assets::IAssetHandle<Engine::GameObject>&) { instantiateBlimp(); });
    m_BlimpLoader = AssetLoaderExtension::Load(this, BLIMP_ASSET_KEY, onBlimp);
    if (m_BlimpLoader != nullptr && m_BlimpLoader->IsLoaded()) instantiateBlimp();
}

void BuilderModePayoff::OnJetLoaded() {
    // A load reported twice (at once and through the callback) makes its jets once.
    if (m_InstantiatedJetIndex != -1 || !m_Jets.empty()) return;
    m_InstantiatedJetIndex = -1;
    Engine::Ref<BuilderModePayoff> self(this);
    // Requests one jet per anchor. The requests carry no index, because OnJetInstantiated hands
    // out anchors in the order the jets arrive.
    for (std::size_t i = 0; i < m_JetAnchors.size(); ++i)
        AssetLoaderExtension::InstantiateAssetAsync(this, m_JetLoader, [self](Engine::GameObject* node, const auto&) {
            if (BuilderModePayoff* payoff = self.get()) payoff->OnJetInstantiated(node);
        });
}

void BuilderModePayoff::OnJetInstantiated(Engine::GameObject* jet) {
    if (jet == nullptr) return;
    // Caps the jets at one per anchor. With two anchors the index goes from -1 to 0 and then 1; a
    // third jet finds 1 + 1 >= 2 and is destroyed. A jet without an AssetVisual is destroyed as
    // well, and since the index has not moved yet it uses up no anchor.
    if (m_InstantiatedJetIndex + 1 >= static_cast<int>(m_JetAnchors.size()) ||
        jet->GetComponent<AssetVisual>() == nullptr) {
        Engine::Object::Destroy(jet);
        return;
    }
    const PayoffJetAnchor& anchor = m_JetAnchors[static_cast<std::size_t>(++m_InstantiatedJetIndex)];
    // An anchor entry without a transform still counts: its jet is coloured and kept, but stays
    // where it was instantiated.
    if (Engine::Transform* place = anchor.m_Anchor.get()) {
        jet->transform()->SetParent(place, false);
        // Zeroed after parenting, so the jet sits exactly on its anchor and follows it whatever
        // offset the asset was saved with.
        jet->transform()->setLocalPosition(Engine::Vector3::zero);
        jet->transform()->setLocalRotation(Engine::Quaternion::identity);
    }
    // Both flame colours come from the anchor, so jets made from one asset can look different by
    // position.
    if (Engine::ParticleSystem* blended = FindFlames(jet, JET_BLENDED_FLAMES))
        blended->main().startColor = anchor.m_AlphaBlendedColor;
    if (Engine::ParticleSystem* additive = FindFlames(jet, JET_ADDITIVE_FLAMES))
        additive->main().startColor = anchor.m_AdditiveColor;
    m_Jets.emplace_back(jet);
}

void BuilderModePayoff::OnBlimpInstantiated(Engine::GameObject* blimp) {
    if (blimp == nullptr) return;
    // Two requests can be under way before the first blimp arrives, so the check in
    // LoadHighEndAssets is repeated here and the later one is destroyed.
    if (m_Blimp) {
        Engine::Object::Destroy(blimp);
        return;
    }
    // The blimp hangs under the holder object, so when TriggerMapTitleAnimation moves the holder
    // the blimp goes with it, even if it arrives after that move.
    if (Engine::GameObject* holder = m_BlimpObject.get()) blimp->transform()->SetParent(holder->transform(), false);
    m_Blimp = blimp;
}

// --- The arrival -----------------------------------------------------------------------

void BuilderModePayoff::PlayBlimpTransition() {
    // Raised on all tiers, because the shorter route below also shows the end of the flight
    // through this camera. OnMapNamePopupDone lowers it again.
    if (Engine::Rig::VirtualCamera* camera = m_BlimpTransitionCamera.get()) camera->SetPriority(ACTIVE_CAMERA_PRIORITY);
    Engine::Director* blimp = m_BlimpTransitionAnimation.get();
    if (TierManager::HighEndBuilderPayoffOn() && blimp != nullptr && blimp->playableAsset()) {
        BuilderSound::TriggerEvent(BuilderSound::eEventType::ZEPPLIN_FLY_IN);
        // The start time is set before Play, so the flight begins at its first frame even if the
        // director was used before.
        blimp->setInitialTime(0.0);
        blimp->Play();
        return;  // its "OnBlimpTransitionDone" signal leads on
    }
    // Without playback the director is put straight into its last pose, and the next step is
    // called by hand because no marker will lead there. The return above keeps the played route
    // from also doing this and opening the popup twice.
    if (blimp != nullptr && blimp->playableAsset()) blimp->Evaluate(blimp->duration());
    OnBlimpTransitionDone();
}

void BuilderModePayoff::OnBlimpTransitionDone() {
    // The name reels draw their themed words from the themes the track uses.
    if (m_BuilderModeContext != nullptr) m_BuilderModeContext->SetThemesUsed();
    // The popup is loaded additively, so the builder scene stays loaded behind it. The themes are
    // set above, before the reels that draw from them can exist.
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(MAP_NAME_POPUP_ACTION, nullptr, {},
                                                     Engine::LoadSceneMode::Additive);
    // The popup needs the player's touches for its buttons, so handling is switched on here
    // whatever its state was.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
}

// The name argument is not used: the title reads MapName from the context, which therefore has to
// hold the chosen name before TriggerMapTitleAnimation runs. The light reset undoes SetBlimpLight.
void BuilderModePayoff::OnMapNamePopupDone(const std::string& /*mapName*/) {
    if (StageLight* light = InGameLight()) light->ResetToDefaultRotation();
    if (Engine::Rig::VirtualCamera* camera = m_BlimpTransitionCamera.get()) camera->SetPriority(IDLE_CAMERA_PRIORITY);
}

void BuilderModePayoff::OnJetFlyBy() { BuilderSound::TriggerEvent(BuilderSound::eEventType::JETS_FLY_BY); }

// Turns the shared in-game light for the blimp shot. The rotation lasts until OnMapNamePopupDone
// resets it, so this marker has to come before the popup is done.
void BuilderModePayoff::SetBlimpLight() {
    if (StageLight* light = InGameLight()) light->transform()->setLocalEulerAngles(BLIMP_LIGHT());
}

// --- The title -------------------------------------------------------------------------

void BuilderModePayoff::TriggerMapTitleAnimation() {
    if (Engine::GameObject* holder = m_BlimpObject.get())
        if (Engine::Transform* target = m_MapTitlePayoffBlimpTargetPosition.get()) {
            // The holder moves to the title's target and is zeroed there, so whatever position the
            // flight left it in has no effect on the title shot.
            holder->transform()->SetParent(target, false);
            holder->transform()->setLocalPosition(Engine::Vector3::zero);
            holder->transform()->setLocalRotation(Engine::Quaternion::identity);
        }
    if (Engine::Rig::VirtualCamera* camera = m_MapTitleCameraWithFOV.get()) camera->SetPriority(ACTIVE_CAMERA_PRIORITY);
    // Without a context the name is empty, and SplitName is still called with it, so all three
    // texts go through the same path.
    const std::string mapName = m_BuilderModeContext != nullptr
                                    ? Grids::StageDataManager::MapNameInsertWhiteSpaces(m_BuilderModeContext->MapName())
                                    : std::string();
    BuilderModeSaveMapState::SplitName(mapName, m_FirstWordText, m_MiddleWordText, m_LastWordText);
    SetText(m_FirstWord.get(), m_FirstWordText);
    SetText(m_MiddleWord.get(), m_MiddleWordText);
    SetText(m_LastWord.get(), m_LastWordText);
    // Current values and triggers go back to zero together. If a current value stayed at 3 from an
    // earlier title, new cues 1 to 3 would not exceed it and would be lost.
    m_CurrentCameraShake = 0.0f;
    m_CurrentVO = 0;
    m_TriggerCameraShake = 0.0f;
    m_TriggerVO = 0;
    // With pre-saved maps enabled neither the fly-out sound nor the title sequence starts here,
    // while the camera, the words and the billboards are still set.
    if (!Utilities::FileSaveLoadHandler::IsPreSavedMapsEnabled()) {
        BuilderSound::TriggerEvent(BuilderSound::eEventType::ZEPPLIN_FLY_OUT);
        if (Engine::Director* title = m_MapTitleAnimation.get()) {
            // The title's object is activated before the director plays, so it may be left
            // inactive until the title is due.
            title->gameObject()->SetActive(true);
            title->setInitialTime(0.0);
            title->Play();
            title->setSpeed(m_AnimationSpeed);
        }
    }
    HideStartAndFinishBillboards();
}

void BuilderModePayoff::HideStartAndFinishBillboards() {
    const auto* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr) return;
    // Only the billboard objects are switched off; the start and finish pieces stay on the grid. A
    // track without one of them is passed over.
    for (GridObject* piece : {manager->GetStartPiece(), manager->GetFinishLine()})
        if (piece != nullptr)
            if (auto* billboard = piece->GetGridObjectComponent<Grids::Component::BillboardVisualComponent>())
                billboard->gameObject()->SetActive(false);
}

// Jumps to the final pose for a player who skips. Because no end signal follows, OnPayoffDone does
// not run from here and the code that skips has to carry the flow on.
void BuilderModePayoff::OnMapTitleAnimationSkipped() {
    Engine::Director* title = m_MapTitleAnimation.get();
    if (title == nullptr || !title->playableAsset()) return;
    title->Evaluate(title->duration());
    title->Pause();  // held on its last frame; its end signal is not sent
}

bool BuilderModePayoff::IsTitleShowing() const {
    const Engine::Director* title = m_MapTitleAnimation.get();
    return title != nullptr && title->isPlaying();
}

void BuilderModePayoff::UpdatePayoff() {
    // Cues count only while the title director plays, so trigger values that change at other times
    // cause no shake.
    if (!IsTitleShowing()) return;
    // Fires on a rise, not on a level. When the trigger goes from 0 to 1 the test 1 > 0 shakes
    // once and stores 1; on later frames 1 > 1 fails, and the next shake needs a higher value such
    // as 2. A value that climbs smoothly would shake on every frame, so cues should rise in steps.
    if (m_TriggerCameraShake > m_CurrentCameraShake) {
        m_CurrentCameraShake = m_TriggerCameraShake;
        ++m_CameraShakesTriggered;
        if (m_BuilderModeContext != nullptr)
            if (BuilderModeCameraController* camera = m_BuilderModeContext->GetBuilderModeCameraController())
                camera->TriggerCameraShake(CAMERA_SHAKE_DURATION);
    }
    if (m_TriggerVO > m_CurrentVO) m_CurrentVO = m_TriggerVO;  // a cue only: no voice-over plays
}

void BuilderModePayoff::OnPayoffDone() {
    if (m_IsDone) return;
    // Set before the callback runs, so a call that comes back here from inside it returns at once.
    m_IsDone = true;
    if (m_OnPayoffDone) m_OnPayoffDone();
}

// Markers are told apart by name alone, whichever director sent them, so the signal names must be
// distinct across both sequences. A name that matches none of these does nothing.
void BuilderModePayoff::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                 const Engine::Marker& marker) {
    if (marker.name == BLIMP_TRANSITION_DONE_SIGNAL)
        OnBlimpTransitionDone();
    else if (marker.name == PAYOFF_DONE_SIGNAL)
        OnPayoffDone();
    else if (marker.name == JET_FLY_BY_SIGNAL)
        OnJetFlyBy();
    else if (marker.name == BLIMP_LIGHT_SIGNAL)
        SetBlimpLight();
    else if (marker.name == TRIGGER_VO_SIGNAL)
        TriggerVO();
}

void BuilderModePayoff::CleanUp() {
    m_BuilderModeContext = nullptr;
    // Dropped before the directors are stopped, so a done signal raised by stopping them has no
    // callback left to run.
    m_OnPayoffDone = nullptr;
    if (Engine::Director* title = m_MapTitleAnimation.get()) title->Stop();
    if (Engine::Director* blimp = m_BlimpTransitionAnimation.get()) blimp->Stop();
    if (m_JetLoader != nullptr) AssetLoaderExtension::Unload(this, m_JetLoader);
    if (m_BlimpLoader != nullptr) AssetLoaderExtension::Unload(this, m_BlimpLoader);
    // Cleared after the unload, which still needs the loaders. Null here is also what the load
    // callbacks test before they instantiate anything.
    m_JetLoader = nullptr;
    m_BlimpLoader = nullptr;
}

// Describes one entry of the m_JetAnchors list; the number of entries sets how many jets are
// requested.
void BuilderModePayoff::PayoffJetAnchor::DescribeFields(Engine::FieldTable<PayoffJetAnchor>& f) {
    f.Field("m_Anchor", &PayoffJetAnchor::m_Anchor);
    f.Field("m_AlphaBlendedColor", &PayoffJetAnchor::m_AlphaBlendedColor);
    f.Field("m_AdditiveColor", &PayoffJetAnchor::m_AdditiveColor);
}

// The strings are the names the fields are bound under and must stay in step with the content.
// Run-time state such as the loaders, the jets and the current cue values is not described.
void BuilderModePayoff::DescribeFields(Engine::FieldTable<BuilderModePayoff>& fields) {
    fields.Field("m_MapTitleAnimation", &BuilderModePayoff::m_MapTitleAnimation);
    fields.Field("m_AnimationSpeed", &BuilderModePayoff::m_AnimationSpeed);
    fields.Field("m_FirstWord", &BuilderModePayoff::m_FirstWord);
    fields.Field("m_MiddleWord", &BuilderModePayoff::m_MiddleWord);
    fields.Field("m_LastWord", &BuilderModePayoff::m_LastWord);
    fields.Field("m_BlimpTransitionAnimation", &BuilderModePayoff::m_BlimpTransitionAnimation);
    fields.Field("m_BlimpTransitionCamera", &BuilderModePayoff::m_BlimpTransitionCamera);
    fields.Field("m_MapTitleCameraWithFOV", &BuilderModePayoff::m_MapTitleCameraWithFOV);
    fields.Field("m_BlimpObject", &BuilderModePayoff::m_BlimpObject);
    fields.Field("m_MapTitlePayoffBlimpTargetPosition", &BuilderModePayoff::m_MapTitlePayoffBlimpTargetPosition);
    fields.Field("m_JetAnchors", &BuilderModePayoff::m_JetAnchors);
    fields.Field("m_TriggerVO", &BuilderModePayoff::m_TriggerVO);
    // The methods above compare this trigger and reset it to zero, so its rising values have to be
    // written from outside them.
    fields.Field("m_TriggerCameraShake", &BuilderModePayoff::m_TriggerCameraShake);
}

}  // namespace Tamsel::Racing
