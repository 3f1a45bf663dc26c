/*
 * Plays the end-of-run score screen as a chain of tweens and timers. Initialize lays out the score
 * bars and settles whether the run is a new record; StartSequence then moves the marker, scrolls
 * the bars if the score lies further on, plays the chomp and, for a record, the celebration. The
 * end timer closes the jaw and then leaves through GoToNextScene, which a skip reaches directly.
 * Bars turn scores into positions and back, so they must be placed before either is asked for.
 */
#include "game/endless_screens/EndlessRunnerScoreSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/audio/VOController.h"
#include "game/endless/EndlessRunnerConfiguration.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/TrundaxJawUIController.h"
#include "game/endless_screens/ScoreBar.h"
#include "game/endless_screens/ScreenFlow.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/telemetry/EndlessRunnerTelemetry.h"

namespace Tamsel::Racing {

// These lists repeat the names held by the constants below, so a name has to be changed in both
// places.
RALLUX_CONTENT_NAMES(Sound, "RXNA_ELD_PO_DriveMeter", "RXNA_ELD_PO_TrundaxPass", "RXNA_ELD_NewHighScore");
RALLUX_CONTENT_NAMES(Voiceover, "RX_VO_GAMEOVER_HIGHSCORE_RANDOM");
RALLUX_CONTENT_NAMES(Music, "RXNA_Jingle_EOCPayoff_Intro", "RXNA_Jingle_EORPayoff_Main");
RALLUX_CONTENT_NAMES(FlowAction, EndlessRunnerScoreSequence::HIGHSCORE_PAYOFF_ACTION);

namespace {

using Actions = GameConstants::FlowManagerConstants::Actions;
using Parameters = GameConstants::FlowManagerConstants::Parameters;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

constexpr std::string_view kIntroJingle = "RXNA_Jingle_EOCPayoff_Intro";
constexpr std::string_view kMainJingle = "RXNA_Jingle_EORPayoff_Main";
constexpr std::string_view kDriveMeterSound = "RXNA_ELD_PO_DriveMeter";
constexpr std::string_view kTrundaxPassSound = "RXNA_ELD_PO_TrundaxPass";
constexpr std::string_view kNewHighScoreSound = "RXNA_ELD_NewHighScore";
constexpr std::string_view kNewRecordVoiceOver = "RX_VO_GAMEOVER_HIGHSCORE_RANDOM";
constexpr float kVoiceOverDelay = 0.5f;
constexpr float kFillBarLength = 990.0f;  // the fill bar's x scale reaches 1 at local x 0
constexpr float kTrundaxEndX = 1500.0f;
constexpr float kNewRecordSoundAt = 0.4f;
constexpr float kNewRecordSequenceAt = 0.5f;
const Engine::Color kNewRecordColor{247.0f / 255.0f, 234.0f / 255.0f, 29.0f / 255.0f, 1.0f};  // #F7EA1D

Tamsel::Audio::AudioManager* Sounds() {
    return Tamsel::Audio::AudioManager::IsInstanceNull() ? nullptr : Tamsel::Audio::AudioManager::Instance();
}

void PlaySound(std::string_view key) {
    Tamsel::Audio::AudioManager* audio = Sounds();
    if (audio == nullptr) return;
    if (const auto clip = Tamsel::Audio::AudioManager::LoadSFXClip(key)) audio->PlaySFX(clip, 0.0f, 1.0f);
}

void StopDriveMeterLoop() {
    if (Tamsel::Audio::AudioManager* audio = Sounds())
        audio->StopLoopingSFX(EndlessRunnerScoreSequence::DRIVE_METER_LOOP, true);
}

using EndlessScreens::TriggerFlowAction;

void Trigger(Engine::Animator* animator, std::string_view trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

// Share of the way from one value to the other, held within 0 and 1: 150 between 100 and 300 gives
// 0.25. Equal ends give 0 instead of a division by zero.
float Ratio(float value, float from, float to) {
    if (from == to) return 0.0f;
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

Saving::SaveManager* Saves() {
    return Saving::SaveManager::IsInstanceNull() ? nullptr : Saving::SaveManager::Instance();
}

}  // namespace

EndlessRunnerScoreSequence::EndlessRunnerScoreSequence() : m_EndTimer(END_TIME), m_AudioTimer(0.0f) {}
EndlessRunnerScoreSequence::~EndlessRunnerScoreSequence() = default;

// The strings are the fields' names in the table; the scores, tweens and timers worked out at run
// time are not among them.
void EndlessRunnerScoreSequence::DescribeFields(Engine::FieldTable<EndlessRunnerScoreSequence>& f) {
    using S = EndlessRunnerScoreSequence;
    f.Field("m_CounterParent", &S::m_CounterParent);
    f.Field("m_FillBar", &S::m_FillBar);
    f.Field("m_PlayerPosition", &S::m_PlayerPosition);
    f.Field("m_RecordFlagPosition", &S::m_RecordFlagPosition);
    f.Field("m_FirstScoreBar", &S::m_FirstScoreBar);
    f.Field("m_ScoreBarsAnchor", &S::m_ScoreBarsAnchor);
    f.Field("m_ScoreText", &S::m_ScoreText);
    f.Field("m_ScoreText2", &S::m_ScoreText2);
    f.Field("m_Mask", &S::m_Mask);
    f.Field("m_MaskStart", &S::m_MaskStart);
    f.Field("m_MaskEnd", &S::m_MaskEnd);
    f.Field("m_NewRecordSticker", &S::m_NewRecordSticker);
    f.Field("m_RecordTextTransform", &S::m_RecordTextTransform);
    f.Field("m_RecordText", &S::m_RecordText);
    f.Field("m_PunchScaleAdd", &S::m_PunchScaleAdd);
    f.Field("m_NewTextTransform", &S::m_NewTextTransform);
    f.Field("m_LocalNewTextEndX", &S::m_LocalNewTextEndX);
    f.Field("m_BestTextTransform", &S::m_BestTextTransform);
    f.Field("m_LocalBestTextEndX", &S::m_LocalBestTextEndX);
    f.Field("m_MotionLines", &S::m_MotionLines);
    f.Field("m_MotionLineScaleX", &S::m_MotionLineScaleX);
    f.Field("m_CarAnimator", &S::m_CarAnimator);
    f.Field("m_TrundaxAnimator", &S::m_TrundaxAnimator);
    f.Field("m_TrundaxExplosionAnimator", &S::m_TrundaxExplosionAnimator);
    f.Field("m_FlagAnimator", &S::m_FlagAnimator);
    f.Field("m_JawUI", &S::m_JawUI);
    f.Field("m_Trundax", &S::m_Trundax);
    f.Field("m_SkipButton", &S::m_SkipButton);
}

// --- Set-up -------------------------------------------------------------------------------------------

void EndlessRunnerScoreSequence::Initialize() {
    m_HasLeft = false;
    m_EndlessRunnerContext = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>();
    // Without an endless context the step, the wheel scores and the score keep the values they
    // had.
    if (const EndlessRunnerContext* context = m_EndlessRunnerContext.get()) {
        const EndlessRunnerConfiguration& configuration = context->Configuration();
        // The step divides the scores below: one that is not above 0 keeps the screen's own.
        m_PointsBetweenSteps = configuration.EndlessFlagPerExtraDistance > 0 ? configuration.EndlessFlagPerExtraDistance
                                                                             : DEFAULT_POINTS_BETWEEN_STEPS;
        m_ConfigScoreNeededRedWheels = configuration.ScoreNeededToRedWheel;
        m_Score = context->Score();
    }

    // The end timer serves twice: it first closes the jaw, then CloseJaw gives it a new callback
    // for leaving. Setting it here also puts it back for another showing.
    m_EndTimer.OnDone = [this] { CloseJaw(); };
    m_AudioTimer.OnDone = [this] { PlayMainAudio(); };
    m_EndTimer.SetIsHandlingPauseManager(true);
    m_AudioTimer.SetIsHandlingPauseManager(true);
    if (UI::UIButton* skip = m_SkipButton.get())
        skip->ButtonFiredResponse.Add({this, &EndlessRunnerScoreSequence::OnSkip});

    // Also sets m_ShowingScore to 0, the value the first counter tween starts from.
    SetScoreText(0);

    const int increments = static_cast<int>(m_ConfigScoreNeededRedWheels.size());
    int sum = 0;
    // The configured values are increments, so their sum is the score at which the last red wheel
    // is won.
    for (int increment : m_ConfigScoreNeededRedWheels) sum += increment;
    const int step = m_PointsBetweenSteps;
    Saving::SaveManager* saves = Saves();
    const int best = saves != nullptr ? saves->Load(NEW_RECORD_SAVE_KEY, 0) : 0;
    // Counts the steps in the score only when it comes within five steps of the last wheel or
    // passes it; a lower score already lies among the configured bars.
    const int scoreSteps = m_Score + 5 * step < sum ? 0 : m_Score / step;
    // Enough bars to reach past both the score and the best. With increments 100, 200 and 300, a
    // step of 50, a score of 700 and a best of 400, the score gives 14 steps and the best 8, so 5
    // + 14 = 19 extra bars are made and the last stands at 600 + 19 * 50 = 1550. There are never
    // fewer than 5.
    const int extraBars = std::max(std::max(6 - increments, 0), 5 + std::max(best / step, scoreSteps));

    m_ScoreBars.clear();
    ScoreBar* first = m_FirstScoreBar.get();
    // Without the first bar there is nothing to copy, the list stays empty and the lookups below
    // return 0.
    if (first != nullptr) {
        first->Initialize();
        first->SetText(0);
        first->SetWheelPanelActive(false);
        m_ScoreBars.emplace_back(first);
        const Engine::Vector3 origin = first->transform()->localPosition();
        Engine::Transform* anchor = m_ScoreBarsAnchor.get();
        // Places a copy by its index counted from the first bar, which is index 0. The order of
        // m_ScoreBars is therefore the order along x, and GetScoreFromX and GetXPositionFromScore
        // rely on it when they take neighbours.
        auto copy = [&](int index) {
            ScoreBar* bar = Engine::Instantiate(first, anchor);
            bar->transform()->setLocalPosition({origin.x + DISTANCE_BETWEEN_BARS * index, origin.y, origin.z});
            bar->SetWheelPanelActive(true);
            m_ScoreBars.emplace_back(bar);
            return bar;
        };
        // Each bar shows the running total, not the increment: 100, 200 and 300 give bars at 100,
        // 300 and 600 with wheel numbers 1, 2 and 3.
        int total = 0;
        for (int i = 1; i <= increments; ++i) {
            total += m_ConfigScoreNeededRedWheels[i - 1];
            ScoreBar* bar = copy(i);
            bar->SetText(total);
            bar->SetWheelText(i);
        }
        // Goes on from the last bar's score in even steps and keeps the wheel number, since no
        // further wheels are won. Without configured increments it goes on from the first bar, so
        // the list is not empty here.
        for (int j = 0; j < extraBars; ++j) {
            const int previous = m_ScoreBars.back()->Score();
            ScoreBar* bar = copy(increments + 1 + j);
            bar->SetText(previous + step);
            bar->SetWheelText(increments);
        }
    }

    // The score under world x 0, where the marker's first move may end. It has to be read after
    // the bars are placed and before they scroll.
    m_MiddleScore = GetScoreFromX(0.0f);
    if (Engine::Transform* mask = m_Mask.get())
        if (const Engine::Transform* start = m_MaskStart.get()) mask->setPosition(start->position());
    if (Engine::GameObject* sticker = m_NewRecordSticker.get()) sticker->SetActive(false);

    // A best of 0 counts as no record yet, so the first run is a record whatever its score. The
    // save below does not touch the local best, so the text and the flag still show the old record
    // until the celebration replaces it.
    m_IsNewRecord = best == 0 || best < m_Score;
    if (m_IsNewRecord) {
        if (saves != nullptr) saves->Save(NEW_RECORD_SAVE_KEY, m_Score, true);
        // The material is fetched only for a record, since nothing else fades the lines.
        if (Engine::Renderer* lines = m_MotionLines.get()) m_MotionLinesMaterial = lines->material();
    }

    if (best > 0) {
        if (UI::Components::Text::BoundedText* record = m_RecordText.get()) record->UpdateText(std::to_string(best));
    } else if (Engine::Transform* flag = m_RecordFlagPosition.get()) {
        // Without an earlier record there is nothing to mark; TryNewRecordSequence turns the flag
        // on again.
        flag->gameObject()->SetActive(false);
    }
    if (Engine::Transform* flag = m_RecordFlagPosition.get()) {
        Engine::Vector3 position = flag->localPosition();
        position.x = GetXPositionFromScore(static_cast<float>(best));
        flag->setLocalPosition(position);
    }
}

// --- Scores and positions -----------------------------------------------------------------------------

ScoreBar* EndlessRunnerScoreSequence::Bar(int index) const {
    // Null on either side of the list lets callers ask for a neighbour without checking the range
    // first.
    if (index < 0 || index >= static_cast<int>(m_ScoreBars.size())) return nullptr;
    return m_ScoreBars[static_cast<std::size_t>(index)].get();
}

// Nearest bar to a world x; ahead tells whether that bar lies to the right of x. At equal distance
// the earlier bar wins.
int EndlessRunnerScoreSequence::ScoreBarIndexForX(float x, bool& ahead) const {
    int nearest = 0;
    float nearestDistance = 0.0f;
    ahead = false;
    for (int i = 0; i < static_cast<int>(m_ScoreBars.size()); ++i) {
        const ScoreBar* bar = Bar(i);
        if (bar == nullptr) continue;
        const float barX = bar->transform()->position().x;
        const float distance = std::fabs(barX - x);
        if (i == 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
            ahead = x < barX;
        }
    }
    return nearest;
}

// The last bar strictly below the score, or 0. A score equal to a bar's gives the bar before it,
// and GetXPositionFromScore then goes the whole way to the next bar, which is the same place.
int EndlessRunnerScoreSequence::ScoreBarIndexForScore(float score) const {
    int index = 0;
    for (int i = 0; i < static_cast<int>(m_ScoreBars.size()); ++i)
        if (const ScoreBar* bar = Bar(i); bar != nullptr && static_cast<float>(bar->Score()) < score) index = i;
    return index;
}

// Reads the score between two bars. When the nearest bar lies ahead, the stretch starts one bar
// earlier. With bars of 100 at x 0 and 300 at x 200, an x of 150 is nearest to the second, so it
// counts from the first: 100 + 0.75 * 200 = 250. Left of the first bar the ratio stays at 0 and
// gives that bar's score.
int EndlessRunnerScoreSequence::GetScoreFromX(float x) const {
    bool ahead = false;
    const int nearest = ScoreBarIndexForX(x, ahead);
    const int from = nearest > 0 && ahead ? nearest - 1 : nearest;
    const ScoreBar* a = Bar(from);
    const ScoreBar* b = Bar(from + 1);
    if (a == nullptr) return 0;
    if (b == nullptr) return a->Score();  // beyond the last bar
    const float t = Ratio(x, a->transform()->position().x, b->transform()->position().x);
    return static_cast<int>(static_cast<float>(a->Score()) + t * static_cast<float>(b->Score() - a->Score()));
}

// The reverse of GetScoreFromX, but in the bars' local x, which does not change while their anchor
// scrolls. A score beyond the last bar gets that bar's place.
float EndlessRunnerScoreSequence::GetXPositionFromScore(float score) const {
    const int index = ScoreBarIndexForScore(score);
    const ScoreBar* a = Bar(index);
    const ScoreBar* b = Bar(index + 1);
    if (a == nullptr) return 0.0f;
    const float ax = a->transform()->localPosition().x;
    if (b == nullptr) return ax;
    const float t = Ratio(score, static_cast<float>(a->Score()), static_cast<float>(b->Score()));
    return ax + t * (b->transform()->localPosition().x - ax);
}

// Keeps m_ShowingScore in step with the text, because CounterTween starts from it.
void EndlessRunnerScoreSequence::SetScoreText(int score) {
    const std::string text = std::to_string(score);
    for (UI::Components::Text::BoundedText* shown : {m_ScoreText.get(), m_ScoreText2.get()})
        if (shown != nullptr) shown->UpdateText(text);
    m_ShowingScore = score;
}

// The shown number comes from where the marker stands over the bars, not from the tween's value,
// so the text agrees with the picture whichever of the two is moving.
void EndlessRunnerScoreSequence::SetXScoreText(int /*ignored*/) {
    const Engine::Transform* marker = m_PlayerPosition.get();
    SetScoreText(GetScoreFromX(marker != nullptr ? marker->position().x : 0.0f));
}

// Works as a tick on each tween step: its value goes to SetXScoreText, which reads the marker's
// place instead. Both lambdas hold this object, so the tween has to be killed before the object
// goes; KillTweens does that through the sequence it was joined to.
Engine::Tweening::Tween EndlessRunnerScoreSequence::CounterTween(float to, float duration) {
    m_CounterValue = static_cast<float>(m_ShowingScore);
    return Tweens::To<float>([this] { return m_CounterValue; },
                             [this](float value) {
                                 m_CounterValue = value;
                                 SetXScoreText(static_cast<int>(value));
                             },
                             to, duration);
}

// --- The presentation ---------------------------------------------------------------------------------

void EndlessRunnerScoreSequence::StartSequence() {
    if (Tamsel::Audio::AudioManager* audio = Sounds()) {
        audio->SetMusicAsLooping(false);
        audio->PlayMusic(kIntroJingle, false);
        const std::shared_ptr<Engine::AudioClip> playing = audio->PlayingMusicClip();
        // The main jingle follows once the intro has played for its length.
        m_AudioTimer.Start(playing ? playing->length() : 0.0f);
        // Has to come before the drive-meter loop is started below, or it would stop that one too.
        audio->StopAllLoopingSFX();
    }
    if (TrundaxJawUIController* jaw = m_JawUI.get()) jaw->TriggerJawOpen();
    if (Tamsel::Audio::AudioManager* audio = Sounds()) audio->PlayLoopingSFX(DRIVE_METER_LOOP, kDriveMeterSound, 1.0f);
    // Scores up to the middle are reached by the marker alone. With a middle score of 500, a score
    // of 800 first takes the marker to x 0 and then scrolls the bars under it, while 300 stops the
    // marker at its own bar position.
    if (m_MiddleScore < m_Score)
        PlayerToPosition(0.0f, true);
    else
        PlayerToPosition(GetXPositionFromScore(static_cast<float>(m_Score)), false);
}

// First stage: marker, counter and fill bar move together. It runs evenly when scrolling follows,
// so that the movement does not slow down in between, and eases out when the marker stops here for
// good.
void EndlessRunnerScoreSequence::PlayerToPosition(float x, bool continueSequence) {
    m_PlayerMoveTween.Kill();
    Engine::Tweening::Sequence sequence = Tweens::NewSequence();
    const Ease ease = continueSequence ? Ease::Linear : Ease::OutQuart;
    if (Engine::Transform* marker = m_PlayerPosition.get())
        sequence.Join(Engine::Tweening::DOLocalMoveX(marker, x, FIRST_PART_TIME).SetEase(ease));
    sequence.Join(
        CounterTween(static_cast<float>(continueSequence ? m_MiddleScore : m_Score), FIRST_PART_TIME).SetEase(ease));
    if (Engine::Transform* fill = m_FillBar.get()) {
        // A target of -495 fills half the bar, -990 or less leaves it empty, and 0 or more fills
        // it.
        const float scaleX = continueSequence ? 1.0f : std::clamp((x + kFillBarLength) / kFillBarLength, 0.0f, 1.0f);
        sequence.Join(
            Engine::Tweening::DOScale(fill, Engine::Vector3{scaleX, 1.0f, 1.0f}, FIRST_PART_TIME).SetEase(ease));
    }
    sequence.OnComplete([this, continueSequence] {
        if (continueSequence)
            MovePillarsSequence();
        else
            DoChompSequence();
    });
    // One handle holds whichever stage is running, so a single Kill stops the marker, the scroll
    // or the chomp.
    m_PlayerMoveTween = sequence;
}

// Second stage: the marker stays and the bars slide left until the score's place is under it. The
// time grows with the distance, so the speed is the same for every score; a distance of 600 takes
// the anchor to a local x of -600.
void EndlessRunnerScoreSequence::MovePillarsSequence() {
    const float distance = GetXPositionFromScore(static_cast<float>(m_Score));
    const float duration = distance * SCROLL_TIME_PER_UNIT;
    m_PlayerMoveTween.Kill();
    Engine::Tweening::Sequence sequence = Tweens::NewSequence();
    if (Engine::Transform* anchor = m_ScoreBarsAnchor.get())
        sequence.Join(Engine::Tweening::DOLocalMoveX(anchor, -distance, duration).SetEase(Ease::Linear));
    sequence.Join(CounterTween(static_cast<float>(m_Score), duration).SetEase(Ease::Linear));
    sequence.OnComplete([this] { DoChompSequence(); });
    m_PlayerMoveTween = sequence;
}

void EndlessRunnerScoreSequence::TriggerChompAnimations() {
    Trigger(m_CarAnimator.get(), CHOMP_TRIGGER);
    Trigger(m_TrundaxAnimator.get(), CHOMP_TRIGGER);
    Trigger(m_TrundaxExplosionAnimator.get(), EXPLOSION_TRIGGER);
}

// Third stage, reached from either of the first two. The drive-meter loop ends here because the
// marker has come to rest.
void EndlessRunnerScoreSequence::DoChompSequence() {
    TriggerChompAnimations();
    StopDriveMeterLoop();
    PlaySound(kTrundaxPassSound);
    m_PlayerMoveTween.Kill();
    Engine::Tweening::Sequence sequence = Tweens::NewSequence();
    if (Engine::Transform* truck = m_Trundax.get())
        sequence.Join(Engine::Tweening::DOLocalMoveX(truck, kTrundaxEndX, EAT_CAR_TIME).SetEase(Ease::Linear));
    else
        sequence.AppendInterval(EAT_CAR_TIME);
    // The callbacks sit on the same sequence, so a skip that kills it also drops the record sound
    // and the celebration if they have not come yet.
    sequence.InsertCallback(kNewRecordSoundAt, [this] { TryNewRecordSFX(); });
    sequence.InsertCallback(kNewRecordSequenceAt, [this] { TryNewRecordSequence(); });
    m_PlayerMoveTween = sequence;
}

void EndlessRunnerScoreSequence::TryNewRecordSFX() {
    if (m_IsNewRecord) PlaySound(kNewHighScoreSound);
}

// Changes the alpha alone and keeps the material's colour. It does nothing unless Initialize found
// a new record and fetched the material.
void EndlessRunnerScoreSequence::UpdateMaterialColor(float alpha) {
    if (Engine::Material* material = m_MotionLinesMaterial.get()) {
        Engine::Color color = material->color();
        color.a = alpha;
        material->setColor(color);
    }
}

// Runs for every score, record or not, because it also starts the end timer; without that the
// screen would stay until skipped. A record gets its own, separate duration.
void EndlessRunnerScoreSequence::TryNewRecordSequence() {
    if (!m_IsNewRecord) {
        m_EndTimer.Start(END_TIME);
        return;
    }
    VOController::PlayVoiceOver(kNewRecordVoiceOver, {}, kVoiceOverDelay);
    if (UI::Components::Text::BoundedText* score = m_ScoreText.get()) score->SetTextColor(kNewRecordColor, true);
    if (Engine::GameObject* sticker = m_NewRecordSticker.get()) sticker->SetActive(true);
    if (Engine::Transform* flag = m_RecordFlagPosition.get()) {
        // Turned on again here, since Initialize hides it when there was no earlier record, then
        // moved from the old best to the new score.
        flag->gameObject()->SetActive(true);
        Engine::Vector3 position = flag->localPosition();
        position.x = GetXPositionFromScore(static_cast<float>(m_Score));
        flag->setLocalPosition(position);
    }
    Trigger(m_FlagAnimator.get(), FLAG_TRIGGER);

    m_NewRecordSequence.Kill();
    Engine::Tweening::Sequence sequence = Tweens::NewSequence();
    if (Engine::Transform* word = m_NewTextTransform.get())
        sequence.Insert(0.0f, Engine::Tweening::DOLocalMoveX(word, m_LocalNewTextEndX, 0.5f).SetEase(Ease::OutBounce));
    if (Engine::Transform* word = m_BestTextTransform.get())
        sequence.Insert(0.0f, Engine::Tweening::DOLocalMoveX(word, m_LocalBestTextEndX, 0.5f).SetEase(Ease::OutBounce));
    if (Engine::Renderer* lines = m_MotionLines.get()) {
        sequence.Insert(0.0f, Engine::Tweening::DOScaleX(lines->transform(), m_MotionLineScaleX, 0.35f));
        float alpha = 0.0f;
        if (const Engine::Material* material = m_MotionLinesMaterial.get()) alpha = material->color().a;
        // Shared by both fades and by their getters and setters, which outlive this call. The
        // second fade thus starts from the value the first one left: up to 0.7 from 0 to 0.2
        // seconds, then down to 0 from 0.35 to 0.55.
        auto lineAlpha = std::make_shared<float>(alpha);
        auto get = [lineAlpha] { return *lineAlpha; };
        auto set = [this, lineAlpha](float value) {
            *lineAlpha = value;
            UpdateMaterialColor(value);
        };
        sequence.Insert(0.0f, Tweens::To<float>(get, set, 0.7f, 0.2f));
        sequence.Insert(0.35f, Tweens::To<float>(get, set, 0.0f, 0.2f));
    }
    if (Engine::Transform* counter = m_CounterParent.get()) {
        // Read once before the move, so the three parts end where they began: 40 down until 0.1
        // seconds, 10 above the start until 0.25, and back at 0.35.
        const float y = counter->localPosition().y;
        sequence.Insert(0.0f, Engine::Tweening::DOLocalMoveY(counter, y - 40.0f, 0.1f).SetEase(Ease::InSine));
        sequence.Insert(0.1f, Engine::Tweening::DOLocalMoveY(counter, y + 10.0f, 0.15f).SetEase(Ease::OutBack));
        sequence.Insert(0.25f, Engine::Tweening::DOLocalMoveY(counter, y, 0.1f).SetEase(Ease::OutBack));
    }
    // The old best gives way to the new one just before the punch at 0.41 draws the eye to it.
    sequence.InsertCallback(0.4f, [this] {
        if (UI::Components::Text::BoundedText* record = m_RecordText.get()) record->UpdateText(std::to_string(m_Score));
    });
    if (Engine::Transform* record = m_RecordTextTransform.get())
        sequence.Insert(0.41f, Engine::Tweening::DOPunchScale(record, m_PunchScaleAdd, 0.2f, 15, 1.0f));
    if (Engine::Transform* mask = m_Mask.get())
        if (const Engine::Transform* end = m_MaskEnd.get())
            sequence.Insert(0.61f, Engine::Tweening::DOMove(mask, end->position(), 1.0f));
    // Kept apart from m_PlayerMoveTween, whose chomp sequence may still be running and whose
    // callback started this one.
    m_NewRecordSequence = sequence;

    m_EndTimer.Start(END_TIME_NEW_RECORD);
}

// Gives the end timer its second task, leaving the screen, and starts it again for the time the
// jaw needs.
void EndlessRunnerScoreSequence::CloseJaw() {
    if (TrundaxJawUIController* jaw = m_JawUI.get()) jaw->TriggerJawClosed();
    m_EndTimer.OnDone = [this] { GoToNextScene(); };
    m_EndTimer.Start(CLOSE_JAW_TIME);
}

// Leaves the screen in a fixed order: close, send the report, then open the next screen. It is
// reached from the end timer or from OnSkip.
void EndlessRunnerScoreSequence::GoToNextScene() {
    // A skip and a pending timer or tween must not close the screen and open the payoff twice.
    if (m_HasLeft) return;
    m_HasLeft = true;
    StopDriveMeterLoop();
    // Read before "CLOSE": closing the screen cleans it up, and the context with it.
    const int wheels = m_EndlessRunnerContext != nullptr ? m_EndlessRunnerContext->NumberOfRedWheelsWon() : 0;
    TriggerFlowAction(Actions::CLOSE);
    // The run's report goes out here on either way on: the red-wheel payoff opens once the run's scene
    // has gone, so it could not read the run any more.
    if (!Flow::FlowManager::IsInstanceNull())
        Events::EndlessRunnerTelemetry(Flow::FlowManager::Instance()->CurrentView()).SendTelemetry();
    // No red wheel won: the new-record flag set in Initialize picks the way on.
    if (wheels < 1) {
        // A run that beat the best score stops at the high-score payoff, over the run's scene (it reads the
        // run's score there); any other run without a wheel goes on to the challenge zone.
        TriggerFlowAction(m_IsNewRecord ? HIGHSCORE_PAYOFF_ACTION : Actions::GO_TO_CHALLENGE_ZONE);
        return;
    }
    // The count is stored as an int inside std::any, so the reader has to ask for exactly that
    // type.
    Flow::ParameterDictionary parameters;
    parameters.insert_or_assign(std::string(Parameters::TOTAL_RED_WHEELS), std::any(wheels));
    TriggerFlowAction(Actions::GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE, &parameters);
}

void EndlessRunnerScoreSequence::PlayMainAudio() {
    if (Tamsel::Audio::AudioManager* audio = Sounds()) audio->PlayMusic(kMainJingle);
}

// Marks the run as skipped while the context is still held, then stops the tweens and the end
// timer, so that neither carries on the presentation after the screen is left.
void EndlessRunnerScoreSequence::OnSkip() {
    if (m_HasLeft) return;
    if (m_EndlessRunnerContext != nullptr) m_EndlessRunnerContext->SetSkippedEndscreen(true);
    KillTweens();
    m_EndTimer.Stop();
    GoToNextScene();
}

// --- Frames and clean-up ------------------------------------------------------------------------------

void EndlessRunnerScoreSequence::Update() {
    // The timers advance only here, so the main jingle and the way on wait while this component is
    // not updated.
    m_EndTimer.Update();
    m_AudioTimer.Update();
}

void EndlessRunnerScoreSequence::KillTweens() {
    m_PlayerMoveTween.Kill();
    m_NewRecordSequence.Kill();
}

// Drops whatever could still call back into this object: the button handler, both timers and their
// callbacks, and the tweens. It also runs from OnDestroy, so it has to bear being called twice.
// After it the context is gone, which is why GoToNextScene reads the wheels first.
void EndlessRunnerScoreSequence::CleanUp() {
    m_MotionLinesMaterial.reset();  // the copy made on a new record
    if (UI::UIButton* skip = m_SkipButton.get()) skip->ButtonFiredResponse.RemoveTarget(this);
    m_EndTimer.Stop();
    m_AudioTimer.Stop();
    m_EndTimer.OnDone = nullptr;
    m_AudioTimer.OnDone = nullptr;
    KillTweens();
    m_EndlessRunnerContext.reset();
}

void EndlessRunnerScoreSequence::OnDestroy() {
    // Done before the base class, while the button and the timers can still be reached.
    CleanUp();
    Engine::Behaviour::OnDestroy();
}

}  // namespace Tamsel::Racing
