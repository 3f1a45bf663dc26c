/*
 * Runs the endless mode's score, red-wheel progress and boost meter, and ties the mode's camera,
 * sounds and effects to them. Initialize loads the configuration and the saved high score;
 * CreateEndlessRunnerCamera then remembers the player's car and sets the chase camera on it. Score
 * changes go to the counter, the new-best reveal and the red-wheel meter, while coins go through
 * UpdateBoost, which either moves the meter or starts a boost. The meter's drain tween is the
 * boost's clock: its completion calls OnBoostAnimationComplete. PrepareRestart reuses these same
 * methods to return the running context to a fresh start.
 */
#include "game/endless/EndlessRunnerContext.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Director.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/IEndlessSFXPlayer.h"
#include "game/audio/VOController.h"
#include "game/endless/EndlessRunner3LaneController.h"
#include "game/endless/EndlessRunnerPlayState.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/rendering/RacingVignettesHandler.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehiclePickupEdgeVisual.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "game/vehicles/VehicleStateID.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Sound, "RXNA_ELD_UI_NewBest");
RALLUX_CONTENT_NAMES(Voiceover, "RX_VO_TRUNDAX_NEW_RECORD_SEQUENCE", "RX_VO_TRUNDAX_SPEED_BOOST_RANDOM");

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Sound = Audio::RacingAudioEvents::eEventType;

namespace {

constexpr std::string_view kFloodColor = "_FloodColor";

VehicleComponent* PlayerOneCar() { return EndlessRunnerState::PlayerCar(); }

void SetVehicleState(VehicleComponent* car, eVehicleStateID state) {
    // The state is requested by its enumerator's name as text, so renaming an enumerator also
    // changes the key that is asked for.
    if (car != nullptr && car->GetVehicleContext() != nullptr)
        car->GetVehicleContext()->TrySetState(Engine::EnumName(state));
}

Engine::Tweening::Tween SpriteAlpha(Sprites::TamselSprite* sprite, float alpha, float duration) {
    // The tween outlives this call, so it holds a Ref and tests it at each step; with the Ref
    // empty it reads 0 and writes nothing.
    Engine::Ref<Sprites::TamselSprite> target(sprite);
    return Tweens::To<float>([target] { return target ? target->Alpha() : 0.0f; },
                             [target](float value) {
                                 if (Sprites::TamselSprite* s = target.get()) s->SetAlpha(value);
                             },
                             alpha, duration);
}

/// Pulses: up to `up` in half of `duration` (in-sine), then down (out-sine).
template <typename MakeStep>
Engine::Tweening::Sequence Pulse(MakeStep step, float half) {
    // The step function runs only here, twice, while the sequence is built; afterwards the
    // sequence owns the two tweens. A half of 0.5 gives a pulse of one second.
    Engine::Tweening::Sequence sequence = Tweens::NewSequence();
    sequence.Append(step(true, half).SetEase(Ease::InSine));
    sequence.Append(step(false, half).SetEase(Ease::OutSine));
    return sequence;
}

}  // namespace

void EndlessRunnerContext::DescribeFields(Engine::FieldTable<EndlessRunnerContext>& f) {
    using C = EndlessRunnerContext;
    f.Field("m_EndlessRunnerCameraPrefab", &C::m_EndlessRunnerCameraPrefab);
    f.Field("m_ThreeLaneController", &C::m_ThreeLaneController);
    f.Field("m_TrackSpawner", &C::m_TrackSpawner);
    f.Field("m_PlayState", &C::m_PlayState);
    f.Field("m_EndlessSFXPlayer", &C::m_EndlessSFXPlayer);
    f.Field("m_ScorePanel", &C::m_ScorePanel);
    f.Field("m_ScoreCounter", &C::m_ScoreCounter);
    f.Field("m_HighScoreCounter", &C::m_HighScoreCounter);
    f.Field("m_NewBestSequence", &C::m_NewBestSequence);
    f.Field("m_SpriteTimelines", &C::m_SpriteTimelines);
    f.Field("m_NewBestText", &C::m_NewBestText);
    f.Field("m_HighScoreObject", &C::m_HighScoreObject);
    f.Field("m_BoostCounter", &C::m_BoostCounter);
    f.Field("m_LightningParticles", &C::m_LightningParticles);
    f.Field("m_FireParticles", &C::m_FireParticles);
    f.Field("m_DefaultFire", &C::m_DefaultFire);
    f.Field("m_FireGlow", &C::m_FireGlow);
    f.Field("m_CounterUpEffect", &C::m_CounterUpEffect);
    f.Field("m_BoostWheel", &C::m_BoostWheel);
    f.Field("m_CounterUpSpinAnchor", &C::m_CounterUpSpinAnchor);
    f.Field("m_VignettesHandler", &C::m_VignettesHandler);
    f.Field("m_PercentageShowLightning", &C::m_PercentageShowLightning);
}

void EndlessRunnerContext::Initialize(const ParameterDictionary& parameters) {
    // A repeated call must stop here, or it would load a second configuration and start a second
    // endless spin over the first.
    if (IsInitialized()) return;
    GameSceneContext::Initialize(parameters);
    m_HasRestarted = !Flow::FlowManager::IsInstanceNull() &&
                     Flow::FlowManager::Instance()->LastActiveViewKey() == RESTART_FROM_LAST_SCENE;
    auto configuration = Configurations::DynamicConfiguration::Create<EndlessRunnerConfiguration>();
    configuration->Load();
    // Loading comes first because UseConfiguration copies the red-wheel list out of the record;
    // values read into the record afterwards would not reach that copy.
    UseConfiguration(std::move(configuration));
    // A turn of -360 degrees ends at the angle it started from, so it needs FastBeyond360 to be
    // made at all. Linear easing hides the seam between loops, each lasting 3 seconds at 120
    // degrees a second. The loop has no end of its own; Cleanup kills it.
    if (Engine::Transform* anchor = m_CounterUpSpinAnchor.get())
        m_EndlessSpin = Engine::Tweening::DOLocalRotate(anchor, {0.0f, 0.0f, -360.0f}, 3.0f,
                                                        Engine::Tweening::RotateMode::FastBeyond360)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, Engine::Tweening::LoopType::Restart);
    if (Sprites::TamselSprite* effect = m_CounterUpEffect.get()) effect->SetAlpha(0.0f);
    if (RacingVignettesHandler* vignettes = m_VignettesHandler.get()) vignettes->Initialize();
    UpdateScoreUI(std::string(NO_SCORE_TEXT));
    Saving::SaveManager* saves = Saving::SaveManager::IsInstanceNull() ? nullptr : Saving::SaveManager::Instance();
    m_HighScore = saves != nullptr ? saves->Load(ENDLESS_NEW_RECORD_SAVE_KEY, 0) : 0;
    // With no earlier record there is nothing to beat, so the new-best reveal is switched off for
    // the first run. The placeholder has to be written before the flag drops, because
    // UpdateHighScoreUI ignores every call once m_UpdateHighScore is false.
    if (m_HighScore < 1) {
        UpdateHighScoreUI(std::string(NO_SCORE_TEXT), false);
        m_UpdateHighScore = false;
    } else {
        UpdateHighScoreUI(std::to_string(m_HighScore), false);
    }
    m_EntryPoint = "challenge_screen";
    if (Engine::GameObject* newBest = m_NewBestText.get()) newBest->SetActive(false);
}

void EndlessRunnerContext::UseConfiguration(std::shared_ptr<EndlessRunnerConfiguration> configuration) {
    // Null leaves the present configuration in place. After a swap, a red-wheel increment already
    // under way keeps its old size, since m_TotalScoreForRedWheel is read from the list only at
    // the start and at a win.
    if (configuration == nullptr) return;
    m_ConfigHelper = std::move(configuration);
    m_RedWheelIncrementProgression = m_ConfigHelper->ScoreNeededToRedWheel;
}

void EndlessRunnerContext::UpdateContext(float deltaTime) {
    GameSceneContext::UpdateContext(deltaTime);
    if (RacingVignettesHandler* vignettes = m_VignettesHandler.get()) vignettes->UpdateHandler(deltaTime);
    if (Audio::IEndlessSFXPlayer* sfx = SFXPlayer()) sfx->UpdateEndlessSFX(deltaTime);
    for (const Engine::Ref<TamselSpriteTimeline>& timeline : m_SpriteTimelines)
        if (TamselSpriteTimeline* t = timeline.get()) t->UpdateTamselSprite();
}

void EndlessRunnerContext::Cleanup() {
    if (HasDoneCleanup()) return;
    GameSceneContext::Cleanup();
    // The boost meter's completion callback captures this context, so the tween must not run on
    // past cleanup.
    KillMeterTweens();
    m_EndlessSpin.Kill();
    if (EndlessRunner3LaneController* lanes = m_ThreeLaneController.get()) lanes->CleanUp();
    if (EndlessRunnerCamera* camera = m_ChaseCamera.get()) camera->CleanUp();
    if (RacingVignettesHandler* vignettes = m_VignettesHandler.get()) vignettes->CleanUp();
}

// Kills without completing, so OnBoostAnimationComplete is not triggered from here. The endless
// spin is not part of the meter and is killed separately in Cleanup.
void EndlessRunnerContext::KillMeterTweens() {
    m_BoostMeterTween.Kill();
    m_GlowSequence.Kill();
    m_WheelPunch.Kill();
    m_CounterUpFlash.Kill();
    m_MeterGlowSequence.Kill();
    m_FireGlowFade.Kill();
}

Audio::IEndlessSFXPlayer* EndlessRunnerContext::SFXPlayer() const {
    // Gives null both when the field is unset and when the object does not implement the
    // interface, so callers test the result.
    return dynamic_cast<Audio::IEndlessSFXPlayer*>(m_EndlessSFXPlayer.get());
}

void EndlessRunnerContext::CreateEndlessRunnerCamera() {
    // Remembered before the prefab test, so the car is known to the score and coin sounds even if
    // there is no camera to create.
    m_PlayerVehicle = PlayerOneCar();
    const Engine::GameObject* prefab = m_EndlessRunnerCameraPrefab.get();
    if (prefab == nullptr) return;
    Engine::GameObject* camera = Engine::Instantiate(prefab, transform(), false);
    m_EndlessRunnerCam = camera;
    m_EndlessCam = camera->GetComponentInChildren<Engine::Camera>(true);
    if (m_EndlessCam && !Input::TouchManager::IsInstanceNull())
        Input::TouchManager::Instance()->AddCamera(m_EndlessCam.get());
    m_ChaseCamera = camera->GetComponentInChildren<EndlessRunnerCamera>(true);
    // The target is the car's visual and not the car itself, because the visual is what glides
    // sideways in a lane change. Without a car or a visual, following does not begin.
    if (EndlessRunnerCamera* follower = m_ChaseCamera.get())
        if (VehicleComponent* car = m_PlayerVehicle.get())
            if (Engine::GameObject* visual = car->Visual()) follower->StartFollow(visual->transform());
}

// --- Score ---------------------------------------------------------------------------------------

void EndlessRunnerContext::SetScore(float score) {
    // The meter takes differences, so this must run before m_Score is overwritten: going from 200
    // to 250 feeds it 50. A lower score feeds it a negative amount.
    UpdateRedWheelMeter(score - m_Score);
    m_Score = score;
    OnScoreChanged();
}

void EndlessRunnerContext::AddScore(float value) {
    m_Score += value;
    OnScoreChanged();
    UpdateRedWheelMeter(value);
}

void EndlessRunnerContext::OnScoreChanged() {
    char text[32];
    // One decimal is shown, so 12.34 becomes "12.3". The size passed to snprintf keeps the text
    // within the buffer and terminated, cutting off a number too long for it.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(m_Score));
    m_ScoreText.assign(text);
    UpdateScoreUI(m_ScoreText);
    // A tie is not a record. m_HighScore keeps the value loaded in Initialize, so this passes on
    // each change above it; the flags below limit the reveal and the voice line to one time each.
    // PrepareRestart does not clear those flags, so they also hold across restarts.
    if (m_Score <= static_cast<float>(m_HighScore)) return;
    UpdateHighScoreUI({}, true);
    if (m_HighScore > 0 && !m_DidHighScoreVO) {
        VOController::PlayVoiceOver("RX_VO_TRUNDAX_NEW_RECORD_SEQUENCE", {}, EndlessRunnerState::VOICE_OVER_DELAY);
        m_DidHighScoreVO = true;
    }
}

void EndlessRunnerContext::UpdateScoreUI(const std::string& text) {
    if (Engine::TextMesh* counter = m_ScoreCounter.get())
        if (counter->text() != text) counter->setText(text);
}

void EndlessRunnerContext::UpdateHighScoreUI(const std::string& highscore, bool showNewHighScore) {
    if (!m_UpdateHighScore) return;
    if (!showNewHighScore) {
        if (Engine::TextMesh* counter = m_HighScoreCounter.get()) counter->setText(highscore);
        return;
    }
    Audio::RacingAudioEvents::TriggerVehicleEvent(Sound::SHOW_HIGH_SCORE, m_PlayerVehicle.get());
    // Dropped at the first reveal, which makes it happen once and also blocks later writes to the
    // high-score counter.
    m_UpdateHighScore = false;
    if (Engine::Director* reveal = m_NewBestSequence.get()) {
        // Rewound first, so the reveal plays from its beginning wherever the director stood.
        reveal->setTime(0.0);
        reveal->Play();
    }
    EndlessRunnerState::PlayFlat("RXNA_ELD_UI_NewBest");
}

void EndlessRunnerContext::RevealNewBestText() {
    if (Engine::GameObject* best = m_HighScoreObject.get()) best->SetActive(false);
    if (Engine::GameObject* newBest = m_NewBestText.get()) newBest->SetActive(true);
}

void EndlessRunnerContext::TriggerUIPanel(bool enabled) {
    UI::UIPanel* panel = m_ScorePanel.get();
    if (panel == nullptr) return;
    if (enabled)
        panel->Show(true, true, false);
    else
        panel->Hide(true, true, false);
}

// --- Red wheels -------------------------------------------------------------------------------------

void EndlessRunnerContext::UpdateRedWheelMeter(float value) {
    if (m_WonAllRedWheels) return;
    const int increments = static_cast<int>(m_RedWheelIncrementProgression.size());
    // The count is capped by the list: past its end there is nothing to win (nor an increment to read).
    if (increments == 0 || m_NumberOfRedWheelsWon >= increments) {
        // An exhausted list sets the flag and ends the meter for good, while an empty one leaves
        // it false, so a list supplied later through UseConfiguration can still start it.
        m_WonAllRedWheels = increments > 0;
        return;
    }
    // The total is 0 or less until the first increment has been read; reading it here also guards
    // the division below.
    if (m_TotalScoreForRedWheel <= 0) m_TotalScoreForRedWheel = m_RedWheelIncrementProgression[m_NumberOfRedWheelsWon];
    m_CurrentScoreForRedWheel += value;
    if (m_CurrentScoreForRedWheel / static_cast<float>(m_TotalScoreForRedWheel) < 1.0f) return;
    ++m_NumberOfRedWheelsWon;
    if (m_NumberOfRedWheelsWon < increments) {
        // The surplus counts toward the next wheel. With increments {100, 200} and a gain of 120,
        // the first wheel is won, 20 is carried over and the next total is 200. At most one wheel
        // is won per call.
        m_CurrentScoreForRedWheel -= static_cast<float>(m_TotalScoreForRedWheel);
        m_TotalScoreForRedWheel = m_RedWheelIncrementProgression[m_NumberOfRedWheelsWon];
    } else {
        // After the last wheel the score and total stay as they are, so their ratio remains at 1
        // or above.
        m_WonAllRedWheels = true;
    }
}

// --- Coins and the boost meter ----------------------------------------------------------------------

void EndlessRunnerContext::CoinCollected() {
    ++m_CoinsCollected;
    Audio::RacingAudioEvents::TriggerVehicleEvent(Sound::COLLECT_COIN, m_PlayerVehicle.get());
    UpdateBoost(1);
}

void EndlessRunnerContext::UpdateBoost(int value) {
    m_BoostCount += value;
    // Coins are counted before this return, so those picked up during a boost are kept for the
    // next meter; OnBoostAnimationComplete shows them when the boost ends.
    if (m_IsBoosting) return;
    const int coinsToBoost = Configuration().CoinsToBoost;
    if (coinsToBoost <= 0) return;  // a configuration without a meter size has no boost
    const float fill = static_cast<float>(m_BoostCount) / static_cast<float>(coinsToBoost);
    Engine::Renderer* meterRenderer = m_BoostCounter.get();
    std::shared_ptr<Engine::Material> meter = meterRenderer != nullptr ? meterRenderer->material() : nullptr;
    if (fill >= 1.0f) {
        VOController::PlayVoiceOver("RX_VO_TRUNDAX_SPEED_BOOST_RANDOM", {}, EndlessRunnerState::VOICE_OVER_DELAY);
        // Starts the next meter from zero, so coins caught during the boost count toward the
        // following one. Any excess over the meter's size is not carried: 25 coins at a size of 20
        // start one boost and leave 0.
        m_BoostCount = 0;
        VehicleComponent* car = m_PlayerVehicle ? m_PlayerVehicle.get() : PlayerOneCar();
        SetVehicleState(car, eVehicleStateID::ENDLESS_BOOST);
        if (Engine::ParticleSystem* fire = m_FireParticles.get()) fire->Play();
        if (Engine::GameObject* defaultFire = m_DefaultFire.get()) defaultFire->SetActive(false);
        if (Sprites::TamselSprite* glow = m_FireGlow.get()) {
            glow->gameObject()->SetActive(true);
            glow->SetAlpha(0.0f);
            m_GlowSequence.Kill();
            m_GlowSequence = Pulse([glow](bool up, float d) { return SpriteAlpha(glow, up ? 1.0f : 0.0f, d); }, 0.5f)
                                 .SetLoops(-1, Engine::Tweening::LoopType::Restart);
        }
        // Without a car the duration is 0, and the drain completes as soon as the tween runs.
        const float duration = car != nullptr ? car->GetVehicleStatsHandler().GetBoostDuration() : 0.0f;
        m_BoostMeterTween.Kill();
        // Without a meter on screen the drain is timed all the same.
        m_BoostMeterTween = meter != nullptr ? Engine::Tweening::DOOffset(meter.get(), {0.0f, 1.0f}, duration)
                                             : Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, duration);
        // The completion callback is what ends the boost in normal play; killing this tween
        // without calling OnBoostAnimationComplete would leave m_IsBoosting set and the meter
        // ignoring coins.
        m_BoostMeterTween.SetEase(Ease::Linear).OnComplete([this] { OnBoostAnimationComplete(); });
        m_IsBoosting = true;
        if (Engine::Transform* wheel = m_BoostWheel.get()) {
            // Completed rather than just stopped, so the wheel is back at its resting scale before
            // the next punch. Otherwise the new punch would take a half-punched scale as its base.
            m_WheelPunch.Kill(true);
            m_WheelPunch =
                Engine::Tweening::DOPunchScale(wheel, {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f}, 0.75f, 1, 1.0f);
        }
        if (Sprites::TamselSprite* flash = m_CounterUpEffect.get()) {
            m_CounterUpFlash.Kill();
            m_CounterUpFlash =
                Pulse([flash](bool up, float d) { return SpriteAlpha(flash, up ? 1.0f : 0.0f, d); }, 0.25f);
        }
        if (Engine::ParticleSystem* lightning = m_LightningParticles.get())
            lightning->emission().setRateOverTimeMultiplier(20.0f);
        if (RacingVignettesHandler* vignettes = m_VignettesHandler.get()) vignettes->ShowBoostVignettes(false);
        return;
    }
    if (fill >= m_PercentageShowLightning)
        if (Engine::ParticleSystem* lightning = m_LightningParticles.get()) {
            // A quarter of the emission used during the boost, as a hint that the meter is nearly
            // full.
            lightning->emission().setRateOverTimeMultiplier(5.0f);
            lightning->Play();
        }
    if (meter == nullptr) return;
    Engine::Material* material = meter.get();
    // Coins can arrive faster than the one-second flash lasts; the old flash is killed so that two
    // do not write the same colour.
    m_MeterGlowSequence.Kill();
    m_MeterGlowSequence = Pulse(
        [material](bool up, float d) {
            return Engine::Tweening::DOColor(material, up ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 1),
                                             kFloodColor, d);
        },
        0.5f);
    m_BoostMeterTween.Kill();
    // The offset runs opposite to the fill: y is 1 for an empty meter and 0 for a full one. With 5
    // of 20 coins the fill is 0.25 and the offset moves to 0.75.
    m_BoostMeterTween = Engine::Tweening::DOOffset(material, {0.0f, 1.0f - fill}, 0.25f);
}

void EndlessRunnerContext::OnBoostAnimationComplete() {
    // A restart can call this in the middle of a boost; the kill keeps the old drain from
    // completing later and ending a boost of the new run.
    m_BoostMeterTween.Kill();
    m_IsBoosting = false;
    // Set directly because the drain may have been cut short, leaving the offset somewhere between
    // full and empty.
    if (Engine::Renderer* meterRenderer = m_BoostCounter.get())
        if (std::shared_ptr<Engine::Material> meter = meterRenderer->material())
            meter->setMainTextureOffset({0.0f, 1.0f});
    if (Engine::GameObject* defaultFire = m_DefaultFire.get()) defaultFire->SetActive(true);
    if (Engine::ParticleSystem* fire = m_FireParticles.get()) fire->Stop();
    if (Engine::ParticleSystem* lightning = m_LightningParticles.get()) lightning->Stop();
    // The pulse loops forever and writes the same alpha as the fade below, so it has to stop
    // before the fade begins.
    m_GlowSequence.Kill();
    m_FireGlowFade.Kill();
    if (Sprites::TamselSprite* glow = m_FireGlow.get()) m_FireGlowFade = SpriteAlpha(glow, 0.0f, 0.5f);
    if (RacingVignettesHandler* vignettes = m_VignettesHandler.get()) vignettes->HideBoostVignettes();
    // Adding 0 redraws the meter for coins caught during the boost, and starts another boost at
    // once if they already fill it. This works only because m_IsBoosting was cleared above.
    if (m_BoostCount > 0) UpdateBoost(0);
}

// --- Restart and pause ------------------------------------------------------------------------------

void EndlessRunnerContext::NoteRestartFromPause() {
    ++m_TimesRestarted;
    m_ExitReason = "pause_restart";
}

void EndlessRunnerContext::PrepareRestart() {
    if (EndlessRunnerPlayState* play = m_PlayState.get()) play->OnRestart();
    m_IsBoosting = false;
    m_WonAllRedWheels = false;
    m_CoinsCollected = 0;
    // Zeroed before SetScore(0) below, so that call sees no difference and the red-wheel meter is
    // not charged with the whole lost score. The number of wheels won is kept for the next run, so
    // a finished list soon sets m_WonAllRedWheels again.
    m_Score = 0.0f;
    m_BoostCount = 0;
    m_CurrentScoreForRedWheel = 0.0f;
    VehicleComponent* car = m_PlayerVehicle ? m_PlayerVehicle.get() : PlayerOneCar();
    if (car != nullptr) {
        car->ResetVehicleState();
        if (VehiclePickupHandler* pickups = car->PickupHandler()) pickups->OnRaceRestarted();
        if (VehicleAnimationController* animation = car->GetVehicleAnimationController())
            if (VehiclePickupEdgeVisual* edge = animation->ShieldEffectVisual()) edge->HideVisual();
        // Comes after ResetVehicleState and the pickup reset, so that STOP is the last state
        // requested for the car here.
        SetVehicleState(car, eVehicleStateID::STOP);
    }
    SetScore(0.0f);
    // Clears the boost's visuals whether or not one was running. m_BoostCount is already 0, so it
    // does not go on to refill the meter.
    OnBoostAnimationComplete();
    if (Audio::IEndlessSFXPlayer* sfx = SFXPlayer()) sfx->OnEndlessRestarted();
    EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get();
    // Must precede the PreviousStartPiece query below, so that the car is placed on the track as
    // the spawner prepared it.
    if (spawner != nullptr) spawner->PrepareRaceRestart();
    if (car != nullptr) {
        car->transform()->setRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        if (EndlessRunner3LaneController* lanes = m_ThreeLaneController.get())
            if (spawner != nullptr)
                if (GridObject* previous = spawner->PreviousStartPiece()) {
                    // Attaching uses whichever lane the car was last in. The snap to the centre
                    // follows and keeps the follower's ratio, so the car starts a quarter of the
                    // way along the piece in the middle lane.
                    lanes->AttachToTrack(previous, 0.25f);
                    lanes->SnapToLane(eLaneType::CENTER);
                }
    }
    TrySetState(eEndlessRunnerModeID::ONBOARDING_POPUP);
    m_EntryPoint = "restart";
    // Left to the end, so the stage resumes only after the car, track and score have been reset.
    if (IModeStage* stage = EndlessRunnerState::ModeStage(); stage != nullptr && stage->IsPaused())
        stage->SetIsPaused(false, false);
}

void EndlessRunnerContext::OnGamePause() {
    // TogglePause flips the state, so a second pause call without this test would set the tweens
    // running again.
    if (m_IsPaused) return;
    m_IsPaused = true;
    m_BoostMeterTween.TogglePause();
    m_CounterUpFlash.TogglePause();
    m_MeterGlowSequence.TogglePause();
}

void EndlessRunnerContext::OnGameResume() {
    // The same flip in reverse: a resume with no pause before it would freeze the meter, and with
    // it the end of the boost.
    if (!m_IsPaused) return;
    m_IsPaused = false;
    m_BoostMeterTween.TogglePause();
    m_CounterUpFlash.TogglePause();
    m_MeterGlowSequence.TogglePause();
}

}  // namespace Tamsel::Racing
