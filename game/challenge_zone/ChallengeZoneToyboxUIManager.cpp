/*
 * Stages the gift as a chain of callbacks: the service's answer places the visual, the end of the
 * fall starts the idle bounce, a tap starts the opening, and the end of the opening raises the
 * hidden event. Each link subscribes just before it starts the next step and unsubscribes once it
 * has run. A missing director does not break the chain, since the next handler is then called
 * directly with null. Listeners must subscribe before Initialize, because the hidden event can be
 * raised inside it. CleanUp can cut the chain at any link.
 */
#include "game/challenge_zone/ChallengeZoneToyboxUIManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/challenge_zone/ToyboxItemDataDataAsset.h"
#include "game/challenges/ToyboxManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/payoffs/Godrays.h"
#include "game/rendering/AssetVisual.h"
#include "game/tracks/utility/TrackPieceUtility.h"

namespace Tamsel::Racing {

namespace {
using Sound = Audio::ChallengeSelectionAudioEvents;

void PlayToyboxSound(Sound::eEventType type) { Sound::TriggerEvent(type); }
}  // namespace

// Ties each scene-set member to the name its data is stored under. The running state, such as
// m_ReplayIdle or m_ShownVisual, is left out because Initialize and the later handlers fill it.
void ChallengeZoneToyboxUIManager::DescribeFields(Engine::FieldTable<ChallengeZoneToyboxUIManager>& f) {
    f.Field("m_Toybox", &ChallengeZoneToyboxUIManager::m_Toybox);
    f.Field("m_ToyboxButton", &ChallengeZoneToyboxUIManager::m_ToyboxButton);
    f.Field("m_FallDirector", &ChallengeZoneToyboxUIManager::m_FallDirector);
    f.Field("m_IdleDirector", &ChallengeZoneToyboxUIManager::m_IdleDirector);
    f.Field("m_OpenDirector", &ChallengeZoneToyboxUIManager::m_OpenDirector);
    f.Field("m_ItemAnchor", &ChallengeZoneToyboxUIManager::m_ItemAnchor);
    f.Field("m_ItemRotation", &ChallengeZoneToyboxUIManager::m_ItemRotation);
    f.Field("m_ItemBounds", &ChallengeZoneToyboxUIManager::m_ItemBounds);
    f.Field("m_ItemDataAsset", &ChallengeZoneToyboxUIManager::m_ItemDataAsset);
    f.Field("m_Godrays", &ChallengeZoneToyboxUIManager::m_Godrays);
    f.Field("m_NameTitle", &ChallengeZoneToyboxUIManager::m_NameTitle);
}

// Everything is put in its resting state before the service is asked, so an early exit through
// Hidden leaves the toybox and rays inactive and the button disabled. The button is subscribed
// here but takes no taps until OnFallStopped enables it.
void ChallengeZoneToyboxUIManager::Initialize() {
    if (UI::UIButton* button = m_ToyboxButton.get())
        button->ButtonFiredResponse.Add({this, &ChallengeZoneToyboxUIManager::OnIdleTap});
    if (Engine::GameObject* toybox = m_Toybox.get()) toybox->SetActive(false);
    EnableToyboxButton(false);
    if (Godrays* rays = m_Godrays.get()) rays->gameObject()->SetActive(false);
    m_ToyboxService = RacingServices::Get<ToyboxManager>();
    if (m_ToyboxService == nullptr) {
        Hidden("there is no toybox service");
        return;
    }
    if (!m_ToyboxService->IsRewardAvailable()) {
        Hidden("no gift is due");
        return;
    }
    // Both answers are subscribed before the load is requested, so one that arrives during the
    // call is not missed.
    m_ToyboxService->OnToyboxAssetLoaded().Add({this, &ChallengeZoneToyboxUIManager::OnToyboxAssetLoaded});
    m_ToyboxService->OnToyboxAssetFailed().Add({this, &ChallengeZoneToyboxUIManager::OnToyboxAssetFailed});
    m_ToyboxService->LoadCurrentToyboxReward();
}

// The shared exit for a gift that cannot be shown. It raises the same event as a finished opening,
// so listeners need only one path; the reason goes only to the log.
void ChallengeZoneToyboxUIManager::Hidden(std::string_view reason) {
    Debugging::Detamsel::LogWarning("Toybox", std::string("The toybox popup closes: ").append(reason).append("."),
                                    this);
    m_OnToyboxHidden.Invoke();
}

// Only one answer is expected per load, so either answer drops both subscriptions. The service
// pointer is kept, as OnToyboxAssetLoaded still reads the visual and the id from it afterwards.
// The null check lets CleanUp run before Initialize or a second time.
void ChallengeZoneToyboxUIManager::UnsubscribeService() {
    if (m_ToyboxService == nullptr) return;
    m_ToyboxService->OnToyboxAssetLoaded().Remove({this, &ChallengeZoneToyboxUIManager::OnToyboxAssetLoaded});
    m_ToyboxService->OnToyboxAssetFailed().Remove({this, &ChallengeZoneToyboxUIManager::OnToyboxAssetFailed});
}

void ChallengeZoneToyboxUIManager::OnToyboxAssetFailed() {
    UnsubscribeService();
    Hidden("the gift's visual could not be made");
}

void ChallengeZoneToyboxUIManager::OnToyboxAssetLoaded() {
    UnsubscribeService();
    AssetVisual* visual = m_ToyboxService->LoadedToyboxItemVisual();
    if (visual == nullptr) {
        Hidden("the gift's visual is gone");
        return;
    }
    const std::string& itemId = m_ToyboxService->LoadedToyboxItemId();
    // The record is looked up before PlaceVisual, which takes the gift's rotation from it. Without
    // an asset or a matching record it is null, and the gift is shown unrotated, unnamed and
    // without voice-overs.
    m_ItemData = m_ItemDataAsset ? m_ItemDataAsset->GetToyboxItemData(itemId) : nullptr;
    if (m_ItemData == nullptr)
        Debugging::Detamsel::LogWarning(
            "Toybox", std::string("The gift ").append(itemId).append(" has no item record: shown without name."), this);
    PlaceVisual(visual);
    if (m_ItemData != nullptr && !m_ItemData->LocalizedTextKey.empty())
        if (auto* title = m_NameTitle.get()) title->SetKey(m_ItemData->LocalizedTextKey);
    ShowToybox();
}

// Hangs the visual on the anchor and sizes it there. The record's rotation goes on the anchor
// while the visual's own local position, rotation and scale are reset, so nothing left from its
// former place shows. Without an anchor the visual keeps its parent and gets only the reset.
void ChallengeZoneToyboxUIManager::PlaceVisual(AssetVisual* visual) {
    m_ShownVisual = visual;
    Engine::Transform* anchor = m_ItemAnchor.get();
    Engine::Transform* body = visual->transform();
    if (anchor != nullptr) {
        anchor->setLocalPosition(Engine::Vector3::zero);
        anchor->setLocalEulerAngles(m_ItemData != nullptr ? m_ItemData->Euler : Engine::Vector3::zero);
        body->SetParent(anchor, false);
    }
    body->setLocalPosition(Engine::Vector3::zero);
    body->setLocalRotation(Engine::Quaternion::identity);
    body->setLocalScale(Engine::Vector3::one);
    // Fitting comes after parenting and the reset, so it measures the gift in its final pose.
    if (anchor != nullptr) TrackPieceUtility::AutoScaleItem(m_ItemBounds.get(), anchor);
    // Set once more so that the visual ends at scale one whatever the fitting did to it; a size
    // that is to last must sit on the anchor.
    body->setLocalScale(Engine::Vector3::one);
    // Activated last, so the gift is not seen before it is placed and sized.
    visual->gameObject()->SetActive(true);
}

void ChallengeZoneToyboxUIManager::ShowToybox() {
    PlayToyboxSound(Sound::eEventType::BANNERS_DROP_DOWN);
    if (Engine::GameObject* toybox = m_Toybox.get()) toybox->SetActive(true);
    Engine::Director* fall = m_FallDirector.get();
    if (fall == nullptr) {
        // With no fall to wait for, the idle stage starts at once; null tells the handler there is
        // nothing to unsubscribe from.
        OnFallStopped(nullptr);
        return;
    }
    fall->stopped.Add({this, &ChallengeZoneToyboxUIManager::OnFallStopped});
    fall->Play();
}

// Ends the fall stage. Removing itself keeps a later stop of the same director from starting the
// idle stage again. The button is enabled even when there is no idle director, so the toybox can
// still be opened.
void ChallengeZoneToyboxUIManager::OnFallStopped(Engine::Director* director) {
    if (director != nullptr) director->stopped.Remove({this, &ChallengeZoneToyboxUIManager::OnFallStopped});
    m_ReplayIdle = true;
    if (Engine::Director* idle = m_IdleDirector.get()) {
        idle->stopped.Add({this, &ChallengeZoneToyboxUIManager::OnIdleStopped});
        idle->Play();
    }
    EnableToyboxButton(true);
}

// Loops the bounce by playing it again each time it stops. The subscription stays in place between
// rounds, and m_ReplayIdle is what ends the loop.
void ChallengeZoneToyboxUIManager::OnIdleStopped(Engine::Director* director) {
    if (m_ReplayIdle && director != nullptr) director->Play();
}

// The first tap. It swaps the button's handler, so the same button now means skip, then ends the
// bounce and starts the opening.
void ChallengeZoneToyboxUIManager::OnIdleTap() {
    if (UI::UIButton* button = m_ToyboxButton.get()) {
        button->ButtonFiredResponse.Remove({this, &ChallengeZoneToyboxUIManager::OnIdleTap});
        button->ButtonFiredResponse.Add({this, &ChallengeZoneToyboxUIManager::OnSkipTap});
    }
    // The flag is cleared and the handler removed before Stop, since stopping raises the event
    // that would otherwise play the bounce again.
    m_ReplayIdle = false;
    if (Engine::Director* idle = m_IdleDirector.get()) {
        idle->stopped.Remove({this, &ChallengeZoneToyboxUIManager::OnIdleStopped});
        idle->Stop();
    }
    m_Opening = true;
    if (Godrays* rays = m_Godrays.get()) {
        rays->gameObject()->SetActive(true);
        rays->Initialize();
    }
    PlayToyboxSound(Sound::eEventType::TOYBOX_OPEN);
    if (m_ItemData != nullptr) {
        // Name and description are queued in this order, and either may be empty on its own: a
        // record with only a description plays just that.
        if (!m_ItemData->VOName.empty()) VOController::PlayVoiceOverQueuedOnce(m_ItemData->VOName);
        if (!m_ItemData->VODescription.empty()) VOController::PlayVoiceOverQueuedOnce(m_ItemData->VODescription);
    }
    Engine::Director* open = m_OpenDirector.get();
    if (open == nullptr) {
        OnOpenStopped(nullptr);
        return;
    }
    open->stopped.Add({this, &ChallengeZoneToyboxUIManager::OnOpenStopped});
    open->Play();
}

// The second tap. It moves the opening to its end, 9.0 seconds, and turns the item upright, but
// raises nothing itself: the finish still goes through OnOpenStopped, and IsOpening stays true
// until then. The handler is removed and the button disabled, so a third tap does nothing.
void ChallengeZoneToyboxUIManager::OnSkipTap() {
    if (UI::UIButton* button = m_ToyboxButton.get())
        button->ButtonFiredResponse.Remove({this, &ChallengeZoneToyboxUIManager::OnSkipTap});
    if (Engine::Director* open = m_OpenDirector.get()) open->Evaluate(TOYBOX_OPEN_TIMELINE_FINAL_TIME);
    if (Engine::Transform* rotation = m_ItemRotation.get()) rotation->setRotation(Engine::Quaternion::identity);
    EnableToyboxButton(false);
}

void ChallengeZoneToyboxUIManager::OnOpenStopped(Engine::Director* director) {
    if (director != nullptr) director->stopped.Remove({this, &ChallengeZoneToyboxUIManager::OnOpenStopped});
    m_Opening = false;
    // The gift leaves the toybox before the hidden event is raised, because listeners may close
    // the popup in response. Without a flow manager it stays where it is.
    if (AssetVisual* visual = m_ShownVisual.get(); visual != nullptr && !Flow::FlowManager::IsInstanceNull())
        visual->transform()->SetParent(Flow::FlowManager::Instance()->transform(), true);
    if (Godrays* rays = m_Godrays.get()) {
        rays->Cleanup();
        rays->gameObject()->SetActive(false);
    }
    m_OnToyboxHidden.Invoke();
}

void ChallengeZoneToyboxUIManager::EnableToyboxButton(bool enabled) {
    if (UI::UIButton* button = m_ToyboxButton.get()) button->SetEnabled(enabled);
}

void ChallengeZoneToyboxUIManager::PlayToyboxTabsInSFX() { PlayToyboxSound(Sound::eEventType::TOYBOX_TABS_IN); }
void ChallengeZoneToyboxUIManager::PlayToyboxTabsOutSFX() { PlayToyboxSound(Sound::eEventType::TOYBOX_TABS_OUT); }

// Undoes the subscriptions of every stage, as the popup may close at any of them. It runs when the
// view closes and again from OnDestroy, so each step must bear repeating. The hidden event is
// cleared first, so nothing after it can reach a listener.
void ChallengeZoneToyboxUIManager::CleanUp() {
    m_OnToyboxHidden.Clear();
    m_ShownVisual = nullptr;
    if (UI::UIButton* button = m_ToyboxButton.get()) {
        // Which of the two is subscribed depends on whether the first tap has happened, so both
        // are removed.
        button->ButtonFiredResponse.Remove({this, &ChallengeZoneToyboxUIManager::OnIdleTap});
        button->ButtonFiredResponse.Remove({this, &ChallengeZoneToyboxUIManager::OnSkipTap});
    }
    UnsubscribeService();
    // Cleared only after UnsubscribeService, which needs the pointer.
    m_ToyboxService = nullptr;
    m_ReplayIdle = false;
    if (Engine::Director* d = m_FallDirector.get())
        d->stopped.Remove({this, &ChallengeZoneToyboxUIManager::OnFallStopped});
    if (Engine::Director* d = m_IdleDirector.get())
        d->stopped.Remove({this, &ChallengeZoneToyboxUIManager::OnIdleStopped});
    if (Engine::Director* d = m_OpenDirector.get())
        d->stopped.Remove({this, &ChallengeZoneToyboxUIManager::OnOpenStopped});
}

}  // namespace Tamsel::Racing
