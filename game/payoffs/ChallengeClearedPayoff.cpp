/*
 * Stages the end of one challenge: it reads the wheel count that is already saved, picks the
 * reward and one of four keyframed sequences from it, and lets that sequence drive the rest.
 * Initialize loads the reward and starts the sequence; the sequence's markers come back through
 * OnNotify to the handlers that play sounds, move the podium bar and shake the camera. When the
 * sequence stops, by itself or through a skip, OnSequenceStopped leads to Close, which gives the
 * visual back and triggers the next flow action. CleanUp lets go of the events and tweens and does
 * not navigate.
 */
#include "game/payoffs/ChallengeClearedPayoff.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/audio/VOController.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/text/MeshTextLocalizedText.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/menus/PodiumController.h"
#include "game/payoffs/PayoffAudio.h"
#include "game/payoffs/PayoffColorSwap.h"
#include "game/payoffs/PayoffRewardTexts.h"
#include "game/payoffs/PayoffStaging.h"
#include "game/rendering/AssetVisual.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "PRIZE_DECO_UNLOCK_GENERIC_RANDOM", "PRIZE_UNLOCK_GENERIC_RANDOM");
RALLUX_CONTENT_NAMES(Sound, "RXNA_PO_WheelSpin", "RXNA_PO_WheelFly", "RXNA_PO_WheelSlam", "RXNA_PO_CarLand",
                     "RXNA_PO_CarZoomOut");
RALLUX_CONTENT_NAMES(Voiceover, "RED_WHEEL_REWARD_RANDOM", "CHALLENGE_CLEARED", "WINNING_PEL_MARO_1");
RALLUX_CONTENT_NAMES(Music, "RXNA_Jingle_Payoff");
RALLUX_CONTENT_NAMES(Sound, "RXNA_PO_Flares");
RALLUX_CONTENT_NAMES(Music, "RXNA_Jingle_EORPayoff_Main");

RALLUX_CONTENT_NAMES(FlowAction, "GO_TO_GARAGE");

namespace {
constexpr float kClearedBarDuration = 0.5f;
}  // namespace

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. Steps without an entry have no opening line.
const std::map<int, std::string>& ChallengeClearedPayoff::FTUX_STEP_VO_MAP() {
    static const std::map<int, std::string> s_Map = {
        {FIRST_PUZZLE_RACE_PAYOFF, "ONBOARDING_PUZZLERACE_PAYOFF1_REACTION"}};
    return s_Map;
}

ChallengeClearedPayoff::ChallengeClearedPayoff() : WHEEL_360_ROTATION(-360.0f, 0.0f, 0.0f) {}

// Ties the names used in the scene to the members it fills. The run-time state, such as the chosen
// reward and the flags, is left out on purpose of the table and starts from the header's defaults.
void ChallengeClearedPayoff::DescribeFields(Engine::FieldTable<ChallengeClearedPayoff>& f) {
    f.Field("m_Podium", &ChallengeClearedPayoff::m_Podium);
    f.Field("m_DriftParticles", &ChallengeClearedPayoff::m_DriftParticles);
    f.Field("m_CarClearedSequence", &ChallengeClearedPayoff::m_CarClearedSequence);
    f.Field("m_CarUnlockSequence", &ChallengeClearedPayoff::m_CarUnlockSequence);
    f.Field("m_TrackClearedSequence", &ChallengeClearedPayoff::m_TrackClearedSequence);
    f.Field("m_TrackUnlockSequence", &ChallengeClearedPayoff::m_TrackUnlockSequence);
    f.Field("m_CarAnchor", &ChallengeClearedPayoff::m_CarAnchor);
    f.Field("m_TrackAnchor", &ChallengeClearedPayoff::m_TrackAnchor);
    f.Field("m_PodiumBounds", &ChallengeClearedPayoff::m_PodiumBounds);
    f.Field("m_CameraAnchor", &ChallengeClearedPayoff::m_CameraAnchor);
    f.Field("m_BackgroundColorSwap", &ChallengeClearedPayoff::m_BackgroundColorSwap);
    f.Field("m_SkipButton", &ChallengeClearedPayoff::m_SkipButton);
    f.Field("m_CustomLoadingScreen", &ChallengeClearedPayoff::m_CustomLoadingScreen);
    f.Field("m_RewardNameText", &ChallengeClearedPayoff::m_RewardNameText);
    f.Field("m_LabelText", &ChallengeClearedPayoff::m_LabelText);
    f.Field("m_BannerLineText", &ChallengeClearedPayoff::m_BannerLineText);
    f.Field("m_BannerLineMeshText", &ChallengeClearedPayoff::m_BannerLineMeshText);
    f.Field("m_ChallengeClearedText", &ChallengeClearedPayoff::m_ChallengeClearedText);
}

// Returned as a float so that the callers' ratios keep their fraction instead of being cut to 0 by
// integer division. Without the service the answer is 1, which keeps those divisions away from
// zero.
float ChallengeClearedPayoff::WheelsNeeded() const {
    const auto* service = RacingServices::Get<ChallengeProgressionManager>();
    return service != nullptr ? static_cast<float>(service->WheelsToNewCar()) : 1.0f;
}

// Expects the wheel to have been counted already: a count of 0 is read as "this wheel filled the
// sockets and they were emptied", not as "no wheel yet". The choice of reward, sequence and bar
// position below rests on that reading.
void ChallengeClearedPayoff::Initialize() {
    m_Ftux = RacingServices::Get<IFtuxProgress>();
    m_Closed = false;
    m_WasSkipped = false;
    const auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    const int collected = challenges != nullptr ? challenges->CollectedWheelCount() : 0;
    const float needed = WheelsNeeded();
    // The bar starts one wheel behind so that OnWheelSlotted can move it forward. With 5 wheels
    // needed and 2 collected it starts at (2 - 1) / 5 = 0.2 and later goes to 0.4. With 0
    // collected the count is taken as 5, so it starts at 0.8 and later goes to 1.
    const float before = collected == 0 ? needed : static_cast<float>(collected);
    if (PodiumController* podium = m_Podium.get()) podium->Initialize((before - 1.0f) / needed);

    auto* rewards = RacingServices::Get<VehicleProgressionManager>();
    if (rewards != nullptr) {
        // While wheels are still being gathered the podium shows the reward they lead to. After
        // the sockets were emptied that reward is already unlocked, so it is looked up by the last
        // unlocked ID instead.
        if (collected > 0) {
            m_Reward = rewards->GetNextRewardToUnlock();
        } else {
            m_IsRewardJustWon = true;
            m_Reward = rewards->GetRewardDefinition(rewards->LastUnlockedID());
        }
    }
    // This is also false when there is no reward at all, in which case one of the two track
    // sequences plays with an empty podium.
    const bool isCar = std::dynamic_pointer_cast<VehicleDefinition>(m_Reward) != nullptr;
    if (rewards != nullptr && m_Reward) {
        if (auto car = std::dynamic_pointer_cast<VehicleDefinition>(m_Reward)) {
            rewards->LoadVehicle(car, [this](AssetVisual* visual) { OnRewardLoaded(visual); });
        } else if (auto track = std::dynamic_pointer_cast<TrackDefinition>(m_Reward)) {
            rewards->LoadTrack(track, [this](AssetVisual* visual) { OnRewardLoaded(visual); });
            // The drift effect belongs to cars, so a track hides it by scale, and both forms of
            // the banner line switch to the build wording.
            if (Engine::Transform* drift = m_DriftParticles.get()) drift->setLocalScale(Engine::Vector3::zero);
            if (auto* line = m_BannerLineText.get()) line->SetKey(std::string(BUILD_BANNER));
            if (auto* line = m_BannerLineMeshText.get()) line->SetKey(std::string(BUILD_BANNER));
        }
    }

    Engine::Director* sequence = isCar ? (collected == 0 ? m_CarUnlockSequence.get() : m_CarClearedSequence.get())
                                       : (collected == 0 ? m_TrackUnlockSequence.get() : m_TrackClearedSequence.get());
    m_PlayingSequence = sequence;
    if (sequence != nullptr) {
        // The handler is added before Play, so a stop that comes early still reaches Close.
        sequence->stopped.Add({this, &ChallengeClearedPayoff::OnSequenceStopped});
        sequence->Play();
    }
    PayoffAudio::PlaySound("RXNA_PO_WheelSpin");

    if (m_Reward) PayoffRewardTexts::Apply(*m_Reward, m_RewardNameText.get(), m_LabelText.get());
    if (UI::UIButton* skip = m_SkipButton.get())
        skip->ButtonFiredResponse.Add({this, &ChallengeClearedPayoff::SkipPayoff});
    // The opening line depends on the step number at this moment, so the caller must not move the
    // onboarding on before Initialize has run.
    if (m_Ftux != nullptr) {
        const auto& map = FTUX_STEP_VO_MAP();
        if (auto found = map.find(m_Ftux->CurrentFtuxStepNumber()); found != map.end())
            VOController::PlayVoiceOverQueuedOnce(found->second);
    }
}

// Receives the visual from either loader. A failed load passes null and leaves m_LoadedVisual
// empty; the payoff then runs on without a model, and SpinRearWheels and Close check for that.
void ChallengeClearedPayoff::OnRewardLoaded(AssetVisual* visual) {
    if (visual == nullptr) return;
    m_LoadedVisual = visual;
    const bool isCar = std::dynamic_pointer_cast<VehicleDefinition>(m_Reward) != nullptr;
    PayoffStaging::PlaceReward(visual, isCar, m_CarAnchor.get(), m_TrackAnchor.get(), m_PodiumBounds.get());
}

void ChallengeClearedPayoff::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                      const Engine::Marker& marker) {
    using Handler = void (ChallengeClearedPayoff::*)();
    // Marker names are matched by text, so a marker renamed in a sequence has to be renamed here
    // too. A name without an entry is ignored, and a new handler is called only once it is added
    // to this table.
    static const std::map<std::string, Handler, std::less<>> s_Handlers = {
        {"OnWheelFly", &ChallengeClearedPayoff::OnWheelFly},
        {"OnWheelGoingToSocket", &ChallengeClearedPayoff::OnWheelGoingToSocket},
        {"OnWheelSlotted", &ChallengeClearedPayoff::OnWheelSlotted},
        {"OnWheelDiscarded", &ChallengeClearedPayoff::OnWheelDiscarded},
        {"OnFakeWheelSwitchToReal", &ChallengeClearedPayoff::OnFakeWheelSwitchToReal},
        {"OnCarLand", &ChallengeClearedPayoff::OnCarLand},
        {"OnCarUnlock", &ChallengeClearedPayoff::OnCarUnlock},
        {"OnCarZoomOut", &ChallengeClearedPayoff::OnCarZoomOut},
    };
    if (auto found = s_Handlers.find(marker.name); found != s_Handlers.end()) (this->*found->second)();
}

void ChallengeClearedPayoff::OnWheelFly() { PayoffAudio::PlaySound("RXNA_PO_WheelFly"); }
void ChallengeClearedPayoff::OnWheelGoingToSocket() { PayoffAudio::PlaySound("RXNA_PO_WheelSlam"); }
void ChallengeClearedPayoff::OnCarLand() { PayoffAudio::PlaySound("RXNA_PO_CarLand"); }
void ChallengeClearedPayoff::OnCarZoomOut() { PayoffAudio::PlaySound("RXNA_PO_CarZoomOut"); }

void ChallengeClearedPayoff::OnFakeWheelSwitchToReal() {
    const auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    // Speaks about the wheel only while the sockets are still filling. When they were just
    // emptied, OnCarUnlock has its own line for the reward.
    if (challenges != nullptr && challenges->CollectedWheelCount() > 0)
        VOController::PlayVoiceOver("RED_WHEEL_REWARD_RANDOM", {}, PayoffAudio::VOICE_OVER_DELAY);
}

// The moment the wheel lands. It finishes the bar movement that Initialize prepared, using the
// same rule for a count of 0: 2 of 5 ends at 0.4, and 0 stands for a full 5 of 5. The counters are
// only read here, so running the marker again would not add a wheel.
void ChallengeClearedPayoff::OnWheelSlotted() {
    const auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    const float needed = WheelsNeeded();
    const int collected = challenges != nullptr ? challenges->CollectedWheelCount() : 0;
    const float after = collected == 0 ? needed : static_cast<float>(collected);
    if (PodiumController* podium = m_Podium.get()) {
        podium->SetBarRatio(after / needed, kClearedBarDuration);
        podium->SetWheelRatio(1.0f, kClearedBarDuration);
    }
    // Skipping opens up from this marker on, and not at all while an onboarding is still running.
    // Before it, SkipPayoff ignores the button.
    if (m_Ftux == nullptr || m_Ftux->IsFtuxCompleted()) m_AllowSkipPayoff = true;
    ShakeCamera(Engine::Vector3(5.0f, 5.0f, 0.0f), false);
    SpinRearWheels();
    if (PayoffColorSwap* swap = m_BackgroundColorSwap.get()) swap->SwapColors(true);
    VOController::PlayVoiceOverQueuedOnce("CHALLENGE_CLEARED");
    PayoffAudio::PlayJingle("RXNA_Jingle_EORPayoff_Main");
}

// The tween is kept in m_CameraShake so that StopMotion can end a shake still running when the
// screen goes away.
void ChallengeClearedPayoff::ShakeCamera(Engine::Vector3 strength, bool outQuad) {
    PayoffStaging::ShakeCamera(m_CameraShake, m_CameraAnchor.get(), strength, outQuad);
}

// Needs a loaded visual that carries wheel data. A track, or a car whose visual has not arrived,
// leaves without starting anything, and a car with just one rear wheel set spins that one.
void ChallengeClearedPayoff::SpinRearWheels() {
    using namespace Engine::Tweening;
    AssetVisual* visual = m_LoadedVisual.get();
    if (visual == nullptr) return;
    auto* elements = visual->GetComponentInChildren<VehicleVisualElementsAccessor>(true);
    if (elements == nullptr) return;
    const CarWheelsData::CarWheels& wheels = elements->CarWheels();
    Engine::Transform* rearLeft = wheels.m_RearLeftWheel.m_WheelRotation.get();
    Engine::Transform* rearRight = wheels.m_RearRightWheel.m_WheelRotation.get();
    if (rearLeft == nullptr && rearRight == nullptr) return;
    // An earlier spin is ended first, since two endless spins on the same wheels would add up and
    // the older one could no longer be reached through m_WheelSpin.
    if (m_WheelSpin.IsActive()) m_WheelSpin.Kill();
    m_WheelSpin = Tweens::NewSequence();
    for (Engine::Transform* wheel : {rearLeft, rearRight}) {
        if (wheel == nullptr) continue;
        // The turn is relative and linear, and the loop adds each turn to the one before, so the
        // wheels run on without a jump or a change of speed. One turn takes 0.25 seconds, which
        // makes four turns a second. Both wheels are joined and turn in step.
        m_WheelSpin.Join(
            DOLocalRotate(wheel, WHEEL_360_ROTATION, WHEEL_360_ROTATION_DURATION, RotateMode::FastBeyond360)
                .SetRelative(true)
                .SetEase(Ease::Linear));
    }
    m_WheelSpin.SetLoops(-1, LoopType::Incremental);
}

void ChallengeClearedPayoff::OnWheelDiscarded() { StopMotion(); }

void ChallengeClearedPayoff::OnCarUnlock() {
    ShakeCamera(Engine::Vector3(20.0f, 20.0f, 0.0f), true);
    if (PayoffColorSwap* swap = m_BackgroundColorSwap.get()) swap->SwapColors(false);
    // The line is chosen in order: a running onboarding has a fixed one, otherwise the reward's
    // own line is used, and a reward without one falls back to a general line for decorations or
    // for other prizes. Without a reward nothing is spoken.
    if (m_Ftux != nullptr && !m_Ftux->IsFtuxCompleted()) {
        VOController::PlayVoiceOver("WINNING_PEL_MARO_1", {}, PayoffAudio::VOICE_OVER_DELAY);
    } else if (m_Reward) {
        std::string line = m_Reward->RewardUnlockVoiceOver();
        if (line.empty())
            line = PayoffRewardTexts::IsDecoration(m_Reward->ID()) ? "PRIZE_DECO_UNLOCK_GENERIC_RANDOM"
                                                                   : "PRIZE_UNLOCK_GENERIC_RANDOM";
        VOController::PlayVoiceOver(line, {}, PayoffAudio::VOICE_OVER_DELAY);
    }
    PayoffAudio::PlayJingle("RXNA_Jingle_Payoff");
    PayoffAudio::PlaySound("RXNA_PO_Flares");
}

// Does not close by itself: stopping the sequence raises its stopped event, and OnSequenceStopped
// then calls Close. The skipped flag is set first so that code reached through that event already
// sees it.
void ChallengeClearedPayoff::SkipPayoff() {
    if (!m_AllowSkipPayoff) return;
    m_WasSkipped = true;
    if (Engine::Director* sequence = m_PlayingSequence.get()) sequence->Stop();
    if (PodiumController* podium = m_Podium.get()) podium->gameObject()->SetActive(false);
    if (Engine::GameObject* text = m_ChallengeClearedText.get()) text->SetActive(false);
}

void ChallengeClearedPayoff::StopMotion() {
    if (m_WheelSpin.IsActive()) m_WheelSpin.Kill();
    if (m_CameraShake.IsActive()) m_CameraShake.Kill();
}

// Takes back both handlers added in Initialize. They hold a pointer to this object, so leaving one
// behind would let the button or the sequence call into a payoff that is gone.
void ChallengeClearedPayoff::Unsubscribe() {
    if (UI::UIButton* skip = m_SkipButton.get())
        skip->ButtonFiredResponse.Remove({this, &ChallengeClearedPayoff::SkipPayoff});
    if (Engine::Director* sequence = m_PlayingSequence.get())
        sequence->stopped.Remove({this, &ChallengeClearedPayoff::OnSequenceStopped});
}

// Reached from the view's closing and again from OnDestroy, so whatever is added here must bear
// running twice. The handlers go first, so a sequence that stops afterwards no longer leads to
// Close and its flow action.
void ChallengeClearedPayoff::CleanUp() {
    m_AllowSkipPayoff = false;
    Unsubscribe();
    if (PodiumController* podium = m_Podium.get()) podium->CleanUp();
    StopMotion();
}

void ChallengeClearedPayoff::OnDestroy() { CleanUp(); }

// The common end of a sequence that played out and one that was skipped. The handler removes
// itself before closing, so a later stop of the same director does not come back here.
void ChallengeClearedPayoff::OnSequenceStopped(Engine::Director* director) {
    if (director != nullptr) director->stopped.Remove({this, &ChallengeClearedPayoff::OnSequenceStopped});
    Close();
}

// Runs its body once; m_Closed stays set until the next Initialize. The visual is returned before
// any flow action is triggered, because the action may take this scene away.
void ChallengeClearedPayoff::Close() {
    if (m_Closed) return;
    m_Closed = true;
    // A reward won during the onboarding takes a different way out: it changes the argument to
    // HideReward here and selects the garage instead of the usual actions below.
    const bool wonDuringOnboarding = m_IsRewardJustWon && m_Ftux != nullptr && !m_Ftux->IsFtuxCompleted();
    if (auto* rewards = RacingServices::Get<VehicleProgressionManager>()) {
        AssetVisual* visual = m_LoadedVisual.get();
        // Copies are handed to the service, so m_Reward, and with it ShownReward, keeps its value
        // after the release.
        std::shared_ptr<RewardDefinition> reward = m_Reward;
        if (visual != nullptr) rewards->ReleaseReward(visual, reward);
        rewards->HideReward(!wonDuringOnboarding);
    }
    // The visual now belongs to the reward service again, so the reference is dropped to keep
    // LoadedVisual from handing it out.
    m_LoadedVisual = nullptr;
    Flow::ParameterDictionary parameters;
    // The flow's loading screen takes the custom screen as the loading screen it is.
    if (auto* loading = dynamic_cast<Flow::LoadingScreens::LoadingScreen*>(m_CustomLoadingScreen.get()))
        parameters.insert_or_assign("CustomLoadingScreen", std::any(loading));
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager& flow = *Flow::FlowManager::Instance();
    // The usual exits: a reward just won closes the screen, and mere progress goes to the
    // challenge zone. Both carry the custom loading screen when one is set.
    if (!wonDuringOnboarding) {
        flow.TriggerAction(m_IsRewardJustWon ? "CLOSE" : "GO_TO_CHALLENGE_ZONE", parameters);
        return;
    }
    // The garage path sets the podium full with no duration, so nothing is left half-filled, and
    // switches this object off before the garage opens. The two flags tell the garage that it is
    // entered from a payoff.
    if (PodiumController* podium = m_Podium.get()) {
        podium->SetBarRatio(1.0f, 0.0f);
        podium->SetWheelRatio(1.0f, 0.0f);
    }
    gameObject()->SetActive(false);
    parameters.insert_or_assign("MM_CAR_WON_PAYOFF", std::any(true));
    parameters.insert_or_assign("IS_PAYOFF", std::any(true));
    flow.TriggerAction("GO_TO_GARAGE", parameters);
}

}  // namespace Tamsel::Racing
