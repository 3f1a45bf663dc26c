/*
 * Pays out the wheels won in an endless run, as a chain of tween sequences in which the last
 * callback of one step starts the next. After a tap the wheels fly off, a podium slides in, and
 * WheelsIntoSockets drops in as many as the current reward still needs. OnWheelSlotted counts and
 * saves them one by one. A filled podium shows its banner and, if wheels remain, makes room for
 * the next; HideDone decides between another batch, the garage tour and a plain exit. The ways out
 * end in Close, and CleanUp must run afterwards to release the visuals and stop the sequences.
 */
#include "game/payoffs/EndlessRunnerPayoff.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/audio/VOController.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/text/MeshTextLocalizedText.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/menus/PodiumController.h"
#include "game/menus/SeasonalService.h"
#include "game/payoffs/PayoffAudio.h"
#include "game/payoffs/PayoffRewardTexts.h"
#include "game/payoffs/PayoffStaging.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "PRIZE_UNLOCK_GENERIC_RANDOM");
RALLUX_CONTENT_NAMES(Voiceover, "RX_VO_TRUNDAX_REDWHEEL_EARNED_RANDOM", "CHALLENGE_CLEARED");
RALLUX_CONTENT_NAMES(Music, "RXNA_Jingle_Payoff");
RALLUX_CONTENT_NAMES(Sound, "RXNA_ELD_PO_WheelsFly", "RXNA_PO_CarZoomOut", "RXNA_PO_CarLand",
                     "RXNA_ELD_PO_Wheel2Socket", "RXNA_ELD_PO_CarMeter", "RXNA_ELD_PO_FlaresNewCar",
                     "RXNA_ELD_PO_GarageScroll", "RXNA_ELD_PO_NewCarShine");
RALLUX_CONTENT_NAMES(Sound, "RXNA_PO_Flares");
RALLUX_CONTENT_NAMES(Music, "RXNA_Jingle_EORPayoff_Main");

RALLUX_CONTENT_NAMES(FlowAction, "GO_TO_CHALLENGE_ZONE");

namespace {
using namespace Engine::Tweening;

// Ending a sequence also drops its pending callbacks, which point back to the payoff. The handle
// is emptied so that it can be filled anew, and calling this on one that never started does
// nothing.
void KillSequence(Sequence& sequence) {
    if (sequence.IsActive()) sequence.Kill();
    sequence = {};
}

void PlayParticles(const std::vector<Engine::Ref<Engine::ParticleSystem>>& particles, bool play) {
    for (const auto& p : particles)
        if (Engine::ParticleSystem* system = p.get()) play ? system->Play(true) : system->Stop(true);
}

// Gives null for an index past either end as well as for an empty slot, so callers make one check.
// The running indices below count on this, since they may pass the end of their lists.
template <typename T>
T* SlotAt(const std::vector<Engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}
}  // namespace

// Describes one entry of m_PodiumsDatas, so the scene can fill a whole podium with its anchors and
// particles as a unit.
void EndlessRunnerPayoff::PodiumsData::DescribeFields(Engine::FieldTable<PodiumsData>& f) {
    f.Field("m_PodiumController", &PodiumsData::m_PodiumController);
    f.Field("m_PodiumBounds", &PodiumsData::m_PodiumBounds);
    f.Field("m_CarAnchor", &PodiumsData::m_CarAnchor);
    f.Field("m_TrackAnchor", &PodiumsData::m_TrackAnchor);
    f.Field("m_RedWheelAnchor", &PodiumsData::m_RedWheelAnchor);
    f.Field("m_UnlockParticles", &PodiumsData::m_UnlockParticles);
}

// Lists what the scene sets. The counters, loaded rewards and sequences used while the payoff runs
// are not part of it.
void EndlessRunnerPayoff::DescribeFields(Engine::FieldTable<EndlessRunnerPayoff>& f) {
    f.Field("m_PodiumsDatas", &EndlessRunnerPayoff::m_PodiumsDatas);
    f.Field("m_RedWheels", &EndlessRunnerPayoff::m_RedWheels);
    f.Field("m_RedWheelAnchor", &EndlessRunnerPayoff::m_RedWheelAnchor);
    f.Field("m_RedWheelBackground", &EndlessRunnerPayoff::m_RedWheelBackground);
    f.Field("m_PodiumAnchor", &EndlessRunnerPayoff::m_PodiumAnchor);
    f.Field("m_CameraAnchor", &EndlessRunnerPayoff::m_CameraAnchor);
    f.Field("m_DriftParticles", &EndlessRunnerPayoff::m_DriftParticles);
    f.Field("m_TapHint", &EndlessRunnerPayoff::m_TapHint);
    f.Field("m_TapHintPulse", &EndlessRunnerPayoff::m_TapHintPulse);
    f.Field("m_SceneButton", &EndlessRunnerPayoff::m_SceneButton);
    f.Field("m_CarBannerAnchor", &EndlessRunnerPayoff::m_CarBannerAnchor);
    f.Field("m_RewardNameText", &EndlessRunnerPayoff::m_RewardNameText);
    f.Field("m_LabelText", &EndlessRunnerPayoff::m_LabelText);
    f.Field("m_BannerLine", &EndlessRunnerPayoff::m_BannerLine);
    f.Field("m_BannerLineText", &EndlessRunnerPayoff::m_BannerLineText);
    f.Field("m_BannerLineMeshText", &EndlessRunnerPayoff::m_BannerLineMeshText);
    f.Field("m_Garage", &EndlessRunnerPayoff::m_Garage);
    f.Field("m_GarageBackground", &EndlessRunnerPayoff::m_GarageBackground);
    f.Field("m_GarageFloorsAnchor", &EndlessRunnerPayoff::m_GarageFloorsAnchor);
    f.Field("m_RewardAnchors", &EndlessRunnerPayoff::m_RewardAnchors);
    f.Field("m_PropCars", &EndlessRunnerPayoff::m_PropCars);
    f.Field("m_NewCarParticles", &EndlessRunnerPayoff::m_NewCarParticles);
}

EndlessRunnerPayoff::EndlessRunnerPayoff()
    : RED_WHEELS_POSITION_FOR_PAYOFF(1800.0f, 400.0f, 0.0f),
      BANNER_POSITION_OFF_SCREEN(0.0f, 500.0f, 0.0f),
      TAP_HINT_SCALE_UP(0.1f, 0.1f, 0.1f) {}

// The index is held to the last podium, so with 2 podiums an index of 3 still gives the second.
// The empty list is handled first because size() - 1 would wrap around to a huge number.
const EndlessRunnerPayoff::PodiumsData* EndlessRunnerPayoff::CurrentPodium() const {
    if (m_PodiumsDatas.empty()) return nullptr;
    return &m_PodiumsDatas[std::min<std::size_t>(m_CurrentPodiumIndex, m_PodiumsDatas.size() - 1)];
}

// Takes the number of wheels won in the run, which are not yet in the saved count. With none there
// is nothing to show: it marks the payoff closed, so Close cannot trigger the action a second
// time, and goes straight to the challenge zone without subscribing to the button.
void EndlessRunnerPayoff::Initialize(int totalRedWheels) {
    m_SpokeChallengeCleared = false;
    m_Closed = false;
    m_TotalWheels = totalRedWheels;
    if (totalRedWheels < 1) {
        m_Closed = true;
        if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("GO_TO_CHALLENGE_ZONE");
        return;
    }
    VOController::PlayVoiceOver("RX_VO_TRUNDAX_REDWHEEL_EARNED_RANDOM", {}, PayoffAudio::VOICE_OVER_DELAY);
    m_Challenges = RacingServices::Get<ChallengeProgressionManager>();
    m_Rewards = RacingServices::Get<VehicleProgressionManager>();

    KillSequence(m_WheelsWonSequence);
    m_WheelsWonSequence = Tweens::NewSequence();
    // Shows as many wheels as were won, up to those in the scene. With 5 in the scene and 3 won,
    // wheels 0 to 2 shake and 3 and 4 are hidden; with 7 won all 5 shake, and the other 2 are
    // still counted in WheelsIntoSockets.
    for (int i = 0; i < static_cast<int>(m_RedWheels.size()); ++i) {
        Engine::Transform* wheel = m_RedWheels[i].get();
        if (wheel == nullptr) continue;
        if (i < totalRedWheels)
            m_WheelsWonSequence.Join(DOShakePosition(wheel, 1.0f, Engine::Vector3(2.0f, 2.0f, 2.0f), 2, 90.0f));
        else
            wheel->gameObject()->SetActive(false);
    }
    m_WheelsWonSequence.SetLoops(-1, LoopType::Yoyo);

    KillSequence(m_HandHintSequence);
    m_HandHintSequence = Tweens::NewSequence();
    // One round is the pulse, a 0.25 second punch of the hint and 1.5 seconds of rest, so it
    // repeats every 1.75 seconds until the tap ends it.
    m_HandHintSequence.AppendCallback([this] {
        if (Engine::ParticleSystem* pulse = m_TapHintPulse.get()) pulse->Play(true);
    });
    if (Engine::Transform* hint = m_TapHint.get())
        m_HandHintSequence.Append(DOPunchScale(hint, TAP_HINT_SCALE_UP, 0.25f, 10, 1.0f));
    m_HandHintSequence.AppendInterval(1.5f).SetLoops(-1, LoopType::Restart);

    PayoffAudio::PlayJingle("RXNA_Jingle_Payoff");
    if (UI::UIButton* button = m_SceneButton.get()) {
        button->ButtonFiredResponse.Add({this, &EndlessRunnerPayoff::OnSceneButtonFired});
        // Remembers that a handler is attached, so that CleanUp knows whether it has one to
        // remove.
        m_Subscribed = true;
    }
}

// The variant without wheels: the same button gets another handler, and the tap goes straight to
// Close. It is an alternative to Initialize, since both attach to that button.
void EndlessRunnerPayoff::WaitForTapToLeave() {
    m_TotalWheels = 0;
    m_Closed = false;
    if (UI::UIButton* button = m_SceneButton.get()) {
        button->ButtonFiredResponse.Add({this, &EndlessRunnerPayoff::OnLeaveTap});
        m_Subscribed = true;
    }
}

// The handler is removed before closing, so a second tap finds nothing to call.
void EndlessRunnerPayoff::OnLeaveTap() {
    if (UI::UIButton* button = m_SceneButton.get())
        button->ButtonFiredResponse.Remove({this, &EndlessRunnerPayoff::OnLeaveTap});
    m_Subscribed = false;
    Close();
}

// The tap that starts the payout. The handler is removed and the button switched off at once,
// because a second tap during the flight would start the whole chain again.
void EndlessRunnerPayoff::OnSceneButtonFired() {
    if (UI::UIButton* button = m_SceneButton.get()) {
        button->ButtonFiredResponse.Remove({this, &EndlessRunnerPayoff::OnSceneButtonFired});
        button->gameObject()->SetActive(false);
    }
    m_Subscribed = false;
    KillSequence(m_WheelsWonSequence);
    KillSequence(m_HandHintSequence);
    if (Engine::Transform* hint = m_TapHint.get()) hint->gameObject()->SetActive(false);
    if (Engine::ParticleSystem* pulse = m_TapHintPulse.get()) pulse->Stop(true);
    PayoffAudio::PlaySound("RXNA_ELD_PO_WheelsFly");
    KillSequence(m_WheelsTapSequence);
    m_WheelsTapSequence = Tweens::NewSequence();
    // The shared anchor is moved, so the wheels fly as one group while making half a turn, both
    // within half a second.
    if (Engine::Transform* anchor = m_RedWheelAnchor.get()) {
        m_WheelsTapSequence.Append(DOLocalMove(anchor, Engine::Vector3(0.0f, -15.0f, -2000.0f), 0.5f));
        m_WheelsTapSequence.Join(DOLocalRotate(anchor, Engine::Vector3(0.0f, 0.0f, 180.0f), 0.5f));
    }
    // Appended outside the check, so the payout goes on even when the scene has no anchor to move.
    m_WheelsTapSequence.AppendCallback([this] { LoadPayoff(); });
}

// Runs while the wheels are out of sight. The podiums start empty, then the current one fills
// within a second to the saved progress: 2 wheels of 5 give 0.4. The counts are turned into floats
// first, since 2 / 5 as integers would be 0.
void EndlessRunnerPayoff::LoadPayoff() {
    for (const PodiumsData& podium : m_PodiumsDatas)
        if (PodiumController* controller = podium.m_PodiumController.get()) controller->Initialize(0.0f);
    if (const PodiumsData* podium = CurrentPodium();
        podium != nullptr && podium->m_PodiumController.get() != nullptr && m_Challenges != nullptr)
        podium->m_PodiumController->SetBarRatio(static_cast<float>(m_Challenges->CollectedWheelCount()) /
                                                    static_cast<float>(m_Challenges->WheelsToNewCar()),
                                                1.0f);
    // Sets the wheels up beside the podium for their way into the sockets. Those that Initialize
    // hid come back too, and the single offsets left by the shaking are cleared, so the anchor
    // alone decides where they are.
    if (Engine::Transform* anchor = m_RedWheelAnchor.get()) anchor->setLocalPosition(RED_WHEELS_POSITION_FOR_PAYOFF);
    for (const auto& wheel : m_RedWheels) {
        if (wheel.get() == nullptr) continue;
        wheel->gameObject()->SetActive(true);
        wheel->setLocalPosition(Engine::Vector3::zero);
    }
    ShowPodium();
}

// The reward is requested before the podium moves, to give it the length of the slide to load. The
// wheels wait for the end of the movement.
void EndlessRunnerPayoff::ShowPodium() {
    LoadReward();
    MovePodiums([this] { WheelsIntoSockets(); });
}

// Slides the current podium to the centre, sends the banner away and moves the previous podium
// aside, all in one sequence. The given step runs as its last callback, after the landing sound,
// so it can rely on the podium being in place.
void EndlessRunnerPayoff::MovePodiums(std::function<void()> then) {
    PayoffAudio::PlaySound("RXNA_PO_CarZoomOut");
    KillSequence(m_MovePodiumSequence);
    m_MovePodiumSequence = Tweens::NewSequence();
    const PodiumsData* current = CurrentPodium();
    if (current != nullptr && current->m_PodiumController.get() != nullptr)
        m_MovePodiumSequence.Append(DOLocalMove(current->m_PodiumController->transform(), Engine::Vector3::zero, 0.5f));
    if (Engine::Transform* banner = m_CarBannerAnchor.get())
        m_MovePodiumSequence.Join(DOLocalMove(banner, BANNER_POSITION_OFF_SCREEN, 0.25f));
    // At index 0 there is no previous podium, and the check keeps -1 from being used as an index.
    const int previous = m_CurrentPodiumIndex - 1;
    if (previous >= 0 && previous < static_cast<int>(m_PodiumsDatas.size()) - 1)
        if (PodiumController* podium = m_PodiumsDatas[previous].m_PodiumController.get())
            m_MovePodiumSequence.Join(
                DOLocalMove(podium->transform(), Engine::Vector3(PODIUM_MOVE_OFFSET, 0.5f, 0.0f), 0.5f));
    m_MovePodiumSequence.AppendCallback([] { PayoffAudio::PlaySound("RXNA_PO_CarLand"); });
    m_MovePodiumSequence.AppendCallback(std::move(then));
}

// Asks for the next reward not yet unlocked, so after a win it must run only once
// UnlockCurrentReward has been called; otherwise the same reward could come up again.
void EndlessRunnerPayoff::LoadReward() {
    if (m_Rewards == nullptr) return;
    std::shared_ptr<RewardDefinition> reward = m_Rewards->GetNextReward();
    if (!reward) return;  // nothing more to offer: the previous reward stays shown
    m_CurrentReward = reward;
    // The index and the reward are copied into the callback, because the payoff may already be at
    // the next podium when a slow load finishes.
    const int podiumIndex = m_CurrentPodiumIndex;
    if (auto car = std::dynamic_pointer_cast<VehicleDefinition>(reward)) {
        m_Rewards->LoadVehicle(car,
                               [this, reward, podiumIndex](AssetVisual* v) { PlaceVisual(v, reward, podiumIndex); });
    } else if (auto track = std::dynamic_pointer_cast<TrackDefinition>(reward)) {
        m_Rewards->LoadTrack(track,
                             [this, reward, podiumIndex](AssetVisual* v) { PlaceVisual(v, reward, podiumIndex); });
        if (Engine::Transform* drift = m_DriftParticles.get()) drift->setLocalScale(Engine::Vector3::zero);
        if (auto* line = m_BannerLineText.get()) line->SetKey(std::string(BUILD_BANNER));
        if (auto* line = m_BannerLineMeshText.get()) line->SetKey(std::string(BUILD_BANNER));
    }
    SetBannerTexts();
}

void EndlessRunnerPayoff::SetBannerTexts() {
    if (m_CurrentReward) PayoffRewardTexts::Apply(*m_CurrentReward, m_RewardNameText.get(), m_LabelText.get());
}

// Places the visual on the podium it was requested for, with the same limit to the last podium as
// CurrentPodium. Its kind is read from the reward passed in, not from m_CurrentReward, which may
// have moved on.
void EndlessRunnerPayoff::PlaceVisual(AssetVisual* visual, const std::shared_ptr<RewardDefinition>& reward,
                                      int podiumIndex) {
    if (visual == nullptr || m_PodiumsDatas.empty()) return;
    const PodiumsData& podium =
        m_PodiumsDatas[std::min<std::size_t>(static_cast<std::size_t>(podiumIndex), m_PodiumsDatas.size() - 1)];
    const bool isCar = std::dynamic_pointer_cast<VehicleDefinition>(reward) != nullptr;
    PayoffStaging::PlaceReward(visual, isCar, podium.m_CarAnchor.get(), podium.m_TrackAnchor.get(),
                               podium.m_PodiumBounds.get());
    // This list is what MoveRewardsIntoGarage shows and what CleanUp releases, so a visual placed
    // without an entry would never be given back.
    m_LoadedRewards.push_back({Engine::Ref<AssetVisual>(visual), reward});
}

void EndlessRunnerPayoff::WheelsIntoSockets() {
    const int needed = m_Challenges != nullptr ? m_Challenges->WheelsToNewCar() : 1;
    const int collected = m_Challenges != nullptr ? m_Challenges->CollectedWheelCount() : 0;
    // A batch stops at the wheel that fills the sockets. With 5 needed, 3 collected and 4 won, n
    // is min(2, 4) = 2 and 2 wheels are left; after the reward the count is 0, and the next batch
    // takes min(5, 2) = 2. The lower limit keeps n from going negative.
    const int n = std::max(0, std::min(needed - collected, m_TotalWheels));
    // The batch is taken off right away, so from here on m_TotalWheels means the wheels still
    // waiting for a later batch. AfterUnlockBanner and HideDone decide by it.
    m_TotalWheels -= n;
    KillSequence(m_WheelsToPodiumSequence);
    m_WheelsToPodiumSequence = Tweens::NewSequence();
    const PodiumsData* podium = CurrentPodium();
    Engine::Transform* socket = podium != nullptr ? podium->m_RedWheelAnchor.get() : nullptr;
    bool first = true;
    for (int k = 0; k < n; ++k) {
        // The index is not reset between batches, so a wheel already used on one podium is not
        // taken again for the next.
        Engine::Transform* wheel = SlotAt(m_RedWheels, m_NextWheelIndex++);
        if (wheel == nullptr) {  // beyond the scene's wheels: counted all the same
            m_WheelsToPodiumSequence.AppendCallback([this] { OnWheelSlotted(); });
            continue;
        }
        // With the socket as parent, local zero is the socket itself, which is where the moves
        // below lead.
        if (socket != nullptr) wheel->SetParent(socket, true);
        Tween slide = DOLocalMoveX(wheel, 1.0f, 0.5f);
        // The first slide opens the sequence. A later one is joined to the shrinking of the wheel
        // before it, so the next wheel comes in while the last one disappears.
        if (first)
            m_WheelsToPodiumSequence.Append(slide);
        else
            m_WheelsToPodiumSequence.Join(slide);
        first = false;
        m_WheelsToPodiumSequence.AppendCallback([] { PayoffAudio::PlaySound("RXNA_ELD_PO_Wheel2Socket"); });
        m_WheelsToPodiumSequence.Append(DOLocalMove(wheel, Engine::Vector3::zero, 0.25f));
        m_WheelsToPodiumSequence.Join(DOScale(wheel, Engine::Vector3::one, 0.25f));
        m_WheelsToPodiumSequence.Join(DOLocalRotate(wheel, Engine::Vector3(90.0f, 0.0f, 0.0f), 0.25f));
        m_WheelsToPodiumSequence.AppendCallback([this] { OnWheelSlotted(); });
        // A wheel shrinks to make room for its successor. The last one of the batch has none, so
        // it keeps its size and stays in the socket.
        if (k < n - 1) m_WheelsToPodiumSequence.Append(DOScale(wheel, Engine::Vector3::zero, 0.1f));
    }
    // Added after the loop, so the chain continues even if the batch had no wheel to animate.
    m_WheelsToPodiumSequence.AppendCallback([this] { AfterBatch(); });
}

// Counts one wheel. The ratio is taken before the count is reset, so that the filling wheel shows
// a full bar: with 4 of 5 saved, collected is 5 and the ratio 1, while 0 is what gets stored.
// Without the challenge service nothing is counted or shown.
void EndlessRunnerPayoff::OnWheelSlotted() {
    if (m_Challenges == nullptr) return;
    const int needed = m_Challenges->WheelsToNewCar();
    const int collected = m_Challenges->CollectedWheelCount() + 1;
    const float ratio = static_cast<float>(collected) / static_cast<float>(needed);
    if (collected >= needed) {
        // The reward is won with the wheel that fills the sockets, before the
        // counters are saved: stopping the app now keeps both.
        if (m_Rewards != nullptr) m_Rewards->UnlockCurrentReward();
        m_Challenges->SetCollectedWheelCount(0);
        m_Challenges->SetNewRewardsUnlocked(m_Challenges->NewRewardsUnlocked() + 1);
    } else {
        m_Challenges->SetCollectedWheelCount(collected);
    }
    // Saved per wheel and not per batch, so leaving in the middle of the animation keeps the
    // wheels that have already landed.
    m_Challenges->SaveProgression();
    PayoffAudio::PlaySound("RXNA_ELD_PO_CarMeter");
    if (const PodiumsData* podium = CurrentPodium())
        if (PodiumController* controller = podium->m_PodiumController.get()) {
            controller->SetBarRatio(ratio, 0.5f);
            controller->SetWheelRatio(1.0f, 0.5f);
        }
    ShakeCamera(Engine::Vector3(5.0f, 5.0f, 0.0f), false);
    // Two records of the same win: the flag tells AfterBatch to celebrate this batch and is
    // cleared before the next, while the count grows over the whole payoff and sets the length of
    // the garage tour.
    if (ratio >= 1.0f) {
        m_BatchWonReward = true;
        ++m_RewardsWon;
    }
}

void EndlessRunnerPayoff::ShakeCamera(Engine::Vector3 strength, bool outQuad) {
    PayoffStaging::ShakeCamera(m_CameraShake, m_CameraAnchor.get(), strength, outQuad);
}

// Called when the last wheel of a batch has landed. Without a win it passes straight on to
// HideDone; with one it shows the banner for 1.5 seconds and continues in AfterUnlockBanner.
void EndlessRunnerPayoff::AfterBatch() {
    if (!m_BatchWonReward) {
        HideDone();
        return;
    }
    ShakeCamera(Engine::Vector3(20.0f, 20.0f, 0.0f), true);
    // The reward's own line is preferred, and an empty one, or no reward, falls back to the
    // general prize line.
    std::string line = m_CurrentReward ? m_CurrentReward->RewardUnlockVoiceOver() : std::string();
    VOController::PlayVoiceOver(line.empty() ? "PRIZE_UNLOCK_GENERIC_RANDOM" : line, {}, PayoffAudio::VOICE_OVER_DELAY);
    PayoffAudio::PlaySound("RXNA_PO_Flares");
    PayoffAudio::PlaySound("RXNA_ELD_PO_FlaresNewCar");
    if (Engine::GameObject* banner = m_BannerLine.get()) banner->SetActive(true);
    KillSequence(m_ShowBannerSequence);
    m_ShowBannerSequence = Tweens::NewSequence();
    if (Engine::Transform* anchor = m_CarBannerAnchor.get())
        m_ShowBannerSequence.Append(DOLocalMove(anchor, Engine::Vector3::zero, 0.25f));
    m_ShowBannerSequence.AppendInterval(1.5f).AppendCallback([this] { AfterUnlockBanner(); });
    if (const PodiumsData* podium = CurrentPodium()) PlayParticles(podium->m_UnlockParticles, true);
    // Several rewards can be won in one payoff, but this line is spoken for the first alone;
    // Initialize clears the flag.
    if (!m_SpokeChallengeCleared) {
        m_SpokeChallengeCleared = true;
        VOController::PlayVoiceOverQueuedOnce("CHALLENGE_CLEARED");
    }
    PayoffAudio::PlayJingle("RXNA_Jingle_EORPayoff_Main");
}

// With no wheels left the payoff goes on to its end. Otherwise it brings in the next podium and
// reward, shows the name banner for a moment and lets HideDone start the next batch.
void EndlessRunnerPayoff::AfterUnlockBanner() {
    if (const PodiumsData* podium = CurrentPodium()) PlayParticles(podium->m_UnlockParticles, false);
    if (m_TotalWheels <= 0) {
        HideDone();
        return;
    }
    // On the last podium the index stays where it is, so further rewards are shown there.
    if (m_CurrentPodiumIndex + 1 < static_cast<int>(m_PodiumsDatas.size())) ++m_CurrentPodiumIndex;
    LoadReward();
    MovePodiums([this] {
        // The extra banner line belongs to an unlock, and the reward now being introduced has
        // still to be won, so it is switched off before the banner returns.
        if (Engine::GameObject* banner = m_BannerLine.get()) banner->SetActive(false);
        KillSequence(m_ShowBannerSequence);
        m_ShowBannerSequence = Tweens::NewSequence();
        Engine::Transform* anchor = m_CarBannerAnchor.get();
        if (anchor != nullptr) m_ShowBannerSequence.Append(DOLocalMove(anchor, Engine::Vector3::zero, 0.25f));
        m_ShowBannerSequence.AppendInterval(1.5f);
        if (anchor != nullptr) m_ShowBannerSequence.Append(DOLocalMove(anchor, BANNER_POSITION_OFF_SCREEN, 0.25f));
        m_ShowBannerSequence.AppendCallback([this] { HideDone(); });
    });
}

// The junction after a batch: wheels left mean another batch, a reward won means the garage, and
// neither means a short wait and then Close.
void EndlessRunnerPayoff::HideDone() {
    if (m_TotalWheels > 0) {
        // Must be cleared before the next batch, or a batch that leaves the sockets partly filled
        // would be celebrated like the one before it.
        m_BatchWonReward = false;
        WheelsIntoSockets();
        return;
    }
    if (m_RewardsWon > 0) {
        ShowGarage();
        return;
    }
    KillSequence(m_NoUnlocksSequence);
    m_NoUnlocksSequence = Tweens::NewSequence();
    m_NoUnlocksSequence.AppendInterval(1.0f).AppendCallback([this] {
        // Backgrounds are swapped by scale, one to full size and the other to zero, so both
        // objects stay active.
        if (Engine::Transform* background = m_GarageBackground.get()) background->setLocalScale(Engine::Vector3::one);
        if (Engine::Transform* background = m_RedWheelBackground.get())
            background->setLocalScale(Engine::Vector3::zero);
        if (Engine::Transform* podiums = m_PodiumAnchor.get()) {
            Engine::Vector3 position = podiums->position();
            position.z = PODIUM_MOVE_OFF_SCREEN;
            podiums->setPosition(position);
        }
        Close();
    });
}

// Builds the whole tour as one sequence: podiums and banner leave, the rewards change places, the
// garage slides in, and the won rewards are revealed one after another before Close.
void EndlessRunnerPayoff::ShowGarage() {
    SeasonalService::PlaySeasonalMainMenuMusic();
    KillSequence(m_ShowGarageSequence);
    m_ShowGarageSequence = Tweens::NewSequence();
    m_ShowGarageSequence.AppendInterval(1.0f).AppendCallback(
        [] { PayoffAudio::PlaySound("RXNA_ELD_PO_GarageScroll"); });
    if (Engine::Transform* podiums = m_PodiumAnchor.get())
        m_ShowGarageSequence.Append(DOLocalMoveY(podiums, podiums->localPosition().y - PODIUM_MOVE_OFF_SCREEN, 0.25f));
    if (Engine::Transform* banner = m_CarBannerAnchor.get())
        m_ShowGarageSequence.Join(DOLocalMove(banner, BANNER_POSITION_OFF_SCREEN, 0.25f));
    // Stands between the podiums leaving and the garage arriving, so the models change places
    // while neither is in view.
    m_ShowGarageSequence.AppendCallback([this] { MoveRewardsIntoGarage(); });
    if (Engine::Transform* garage = m_Garage.get())
        m_ShowGarageSequence.Append(DOLocalMove(garage, Engine::Vector3::zero, 0.5f));
    m_ShowGarageSequence.AppendCallback([this] {
        if (Engine::Transform* background = m_GarageBackground.get()) background->setLocalScale(Engine::Vector3::one);
        if (Engine::Transform* background = m_RedWheelBackground.get())
            background->setLocalScale(Engine::Vector3::zero);
    });
    m_ShowGarageSequence.AppendInterval(0.5f).AppendCallback([this] { SwitchNextPropCar(); }).AppendInterval(1.0f);
    Engine::Transform* floors = m_GarageFloorsAnchor.get();
    // The start is read once while building, and the targets are measured from it. For 3 rewards
    // the loop runs for 1 and 2, lowering the floors by one and then two offsets; the first reward
    // was already revealed above and needs no scroll.
    const Engine::Vector3 floorsStart = floors != nullptr ? floors->localPosition() : Engine::Vector3::zero;
    for (int i = 1; i < m_RewardsWon; ++i) {
        m_ShowGarageSequence.AppendCallback([] { PayoffAudio::PlaySound("RXNA_ELD_PO_GarageScroll"); });
        if (floors != nullptr)
            m_ShowGarageSequence.Append(DOLocalMove(
                floors, floorsStart - Engine::Vector3(0.0f, static_cast<float>(i) * GARAGE_FLOOR_OFFSET, 0.0f), 1.0f));
        m_ShowGarageSequence.AppendCallback([this] { SwitchNextPropCar(); }).AppendInterval(1.0f);
    }
    m_ShowGarageSequence.AppendCallback([this] { Close(); });
}

// Moves as many visuals as rewards were won, not as many as were loaded: when wheels run out on a
// later podium, the reward waiting there is loaded too but not yet won, and it must stay out of
// the garage.
void EndlessRunnerPayoff::MoveRewardsIntoGarage() {
    for (int i = 0; i < m_RewardsWon; ++i) {
        if (m_NextGarageReward >= static_cast<int>(m_LoadedRewards.size())) return;
        AssetVisual* visual = m_LoadedRewards[m_NextGarageReward].m_LoadedVisual.get();
        Engine::Transform* slot = SlotAt(m_RewardAnchors, m_NextGarageSlot);
        if (visual == nullptr || slot == nullptr) return;  // beyond the garage's slots: shown no more
        PayoffStaging::PlaceAtIdentity(visual->transform(), slot);
        ++m_NextGarageSlot;
        ++m_NextGarageReward;
    }
}

// Reveals one garage slot by replacing its prop with the reward placed there. The three lists are
// read with one index and must be in the same order; the index moves on even if an entry is empty,
// so they stay in step.
void EndlessRunnerPayoff::SwitchNextPropCar() {
    PayoffAudio::PlaySound("RXNA_ELD_PO_NewCarShine");
    if (Engine::GameObject* prop = SlotAt(m_PropCars, m_NextPropSlot)) prop->SetActive(false);
    if (Engine::Transform* slot = SlotAt(m_RewardAnchors, m_NextPropSlot)) slot->gameObject()->SetActive(true);
    if (Engine::ParticleSystem* particles = SlotAt(m_NewCarParticles, m_NextPropSlot)) particles->Play(true);
    ++m_NextPropSlot;
}

// Leaves once, however many paths lead here. The garage goes back to its distant place and the
// podium is set full without animation before the challenge zone is opened.
void EndlessRunnerPayoff::Close() {
    if (m_Closed) return;
    m_Closed = true;
    if (Engine::Transform* garage = m_Garage.get()) garage->setLocalPosition(Engine::Vector3(0.0f, 0.0f, 1500.0f));
    if (const PodiumsData* podium = CurrentPodium())
        if (PodiumController* controller = podium->m_PodiumController.get()) {
            controller->SetBarRatio(1.0f, 0.0f);
            controller->SetWheelRatio(1.0f, 0.0f);
        }
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("GO_TO_CHALLENGE_ZONE");
}

// Callbacks in these sequences use this object, so none may outlive it. A sequence added to the
// class has to be added to this list as well; the camera shake is a single tween and is ended
// separately.
void EndlessRunnerPayoff::KillAll() {
    for (Sequence* sequence :
         {&m_WheelsWonSequence, &m_HandHintSequence, &m_WheelsTapSequence, &m_WheelsToPodiumSequence,
          &m_MovePodiumSequence, &m_ShowGarageSequence, &m_ShowBannerSequence, &m_NoUnlocksSequence})
        KillSequence(*sequence);
    if (m_CameraShake.IsActive()) m_CameraShake.Kill();
}

void EndlessRunnerPayoff::CleanUp() {
    if (m_Subscribed)
        if (UI::UIButton* button = m_SceneButton.get()) {
            // m_Subscribed does not say which of the two handlers is attached, so both are
            // removed.
            button->ButtonFiredResponse.Remove({this, &EndlessRunnerPayoff::OnSceneButtonFired});
            button->ButtonFiredResponse.Remove({this, &EndlessRunnerPayoff::OnLeaveTap});
        }
    m_Subscribed = false;
    for (const PodiumsData& podium : m_PodiumsDatas)
        if (PodiumController* controller = podium.m_PodiumController.get()) controller->CleanUp();
    // The service is null if Initialize left early or never ran, and after a first CleanUp, so the
    // release is not repeated.
    if (m_Rewards != nullptr) {
        for (RewardData& data : m_LoadedRewards) {
            AssetVisual* visual = data.m_LoadedVisual.get();
            if (visual == nullptr) continue;
            std::shared_ptr<RewardDefinition> reward = data.m_RewardData;
            // The service gets its own copies of the pointers, so visual still names the object
            // for Destroy, whatever the call does with its arguments. The release has to come
            // first, while the object still exists.
            AssetVisual* handed = visual;
            m_Rewards->ReleaseReward(handed, reward);
            Engine::Object::Destroy(visual);
        }
    }
    m_LoadedRewards.clear();
    m_Challenges = nullptr;
    m_Rewards = nullptr;
    KillAll();
}

}  // namespace Tamsel::Racing
