// The score screen's presentation after an endless run's game over: a track
// of score bars (one per red-wheel increment, each marked with the wheels
// earned there, then bars at a fixed step until both the run's score and the
// best score are passed), a marker that drives to the run's score with a
// counter that always shows the score under it, a scroll of the bars when the
// score lies beyond the middle, the truck driving through and eating the car,
// the new-record celebration (saved as "ENDLESS_NEW_RECORD_SAVE_KEY"), the jaw
// closing, and the way on: the red-wheel payoff with the wheels won, or the
// challenge zone without one. A skip leaves at once; the screen leaves once.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"

namespace Engine {
class Animator;
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace Engine
namespace Tamsel::UI {
class UIButton;
namespace Components::Text {
class BoundedText;
}
}  // namespace Tamsel::UI

namespace Tamsel::Racing {

class EndlessRunnerContext;
class ScoreBar;
class TrundaxJawUIController;

class EndlessRunnerScoreSequence : public Engine::Behaviour {
public:
    static constexpr std::string_view NEW_RECORD_SAVE_KEY = "ENDLESS_NEW_RECORD_SAVE_KEY";
    /// Where a new best run without a red wheel goes on: the high-score payoff.
    static constexpr std::string_view HIGHSCORE_PAYOFF_ACTION = "GO_TO_ENDLESS_RUNNER_HIGHSCORE_PAYOFF";
    static constexpr std::string_view CHOMP_TRIGGER = "Chomp";
    static constexpr std::string_view FLAG_TRIGGER = "Flag_In";
    static constexpr std::string_view EXPLOSION_TRIGGER = "Explosion";
    static constexpr std::string_view DRIVE_METER_LOOP = "DriveMeterLoop";
    static constexpr float FIRST_PART_TIME = 0.75f;
    static constexpr float DISTANCE_BETWEEN_BARS = 415.0f;
    static constexpr int BARS_ON_SCREEN = 5;
    static constexpr float SCROLL_TIME_PER_UNIT = 0.002f;
    static constexpr float EAT_CAR_TIME = 1.0f;
    static constexpr float END_TIME = 1.5f;
    static constexpr float END_TIME_NEW_RECORD = 3.0f;
    static constexpr float CLOSE_JAW_TIME = 0.5f;
    /// The extra bars' step when the configuration gives none above 0.
    static constexpr int DEFAULT_POINTS_BETWEEN_STEPS = 50;

    // --- Set with the scene
    Engine::Ref<Engine::Transform> m_CounterParent;
    Engine::Ref<Engine::Transform> m_FillBar;
    Engine::Ref<Engine::Transform> m_PlayerPosition;
    Engine::Ref<Engine::Transform> m_RecordFlagPosition;
    Engine::Ref<ScoreBar> m_FirstScoreBar;
    Engine::Ref<Engine::Transform> m_ScoreBarsAnchor;
    Engine::Ref<UI::Components::Text::BoundedText> m_ScoreText;
    Engine::Ref<UI::Components::Text::BoundedText> m_ScoreText2;
    Engine::Ref<Engine::Transform> m_Mask;
    Engine::Ref<Engine::Transform> m_MaskStart;
    Engine::Ref<Engine::Transform> m_MaskEnd;
    Engine::Ref<Engine::GameObject> m_NewRecordSticker;
    Engine::Ref<Engine::Transform> m_RecordTextTransform;
    Engine::Ref<UI::Components::Text::BoundedText> m_RecordText;
    Engine::Vector3 m_PunchScaleAdd{0.3f, 0.3f, 0.0f};
    Engine::Ref<Engine::Transform> m_NewTextTransform;
    float m_LocalNewTextEndX = -122.0f;
    Engine::Ref<Engine::Transform> m_BestTextTransform;
    float m_LocalBestTextEndX = 217.0f;
    Engine::Ref<Engine::Renderer> m_MotionLines;
    float m_MotionLineScaleX = 840.0f;
    Engine::Ref<Engine::Animator> m_CarAnimator;
    Engine::Ref<Engine::Animator> m_TrundaxAnimator;
    Engine::Ref<Engine::Animator> m_TrundaxExplosionAnimator;
    Engine::Ref<Engine::Animator> m_FlagAnimator;
    Engine::Ref<TrundaxJawUIController> m_JawUI;
    Engine::Ref<Engine::Transform> m_Trundax;
    Engine::Ref<UI::UIButton> m_SkipButton;

    EndlessRunnerScoreSequence();
    ~EndlessRunnerScoreSequence() override;

    void Initialize();
    void StartSequence();
    void CleanUp();
    void OnSkip();

    /// The score under a world x, between the two bars around it.
    int GetScoreFromX(float x) const;
    /// The bars' local x of a score, between the two bars around it.
    float GetXPositionFromScore(float score) const;
    /// The bar nearest a world x (the first on ties); `ahead` when x lies left of it.
    int ScoreBarIndexForX(float x, bool& ahead) const;
    /// The last bar whose score is below `score`, 0 if none.
    int ScoreBarIndexForScore(float score) const;
    void SetScoreText(int score);
    /// Shows the score under the marker, whatever the value passed.
    void SetXScoreText(int ignored);

    void PlayerToPosition(float x, bool continueSequence);
    void MovePillarsSequence();
    void DoChompSequence();
    void TriggerChompAnimations();
    void TryNewRecordSFX();
    void TryNewRecordSequence();
    void UpdateMaterialColor(float alpha);
    void CloseJaw();
    void GoToNextScene();
    void PlayMainAudio();

    const std::vector<Engine::Ref<ScoreBar>>& ScoreBars() const { return m_ScoreBars; }
    int MiddleScore() const { return m_MiddleScore; }
    int ShowingScore() const { return m_ShowingScore; }
    int PointsBetweenSteps() const { return m_PointsBetweenSteps; }
    bool IsNewRecord() const { return m_IsNewRecord; }
    int RunScore() const { return m_Score; }
    bool HasLeft() const { return m_HasLeft; }
    const Tamsel::Utilities::Timer& EndTimer() const { return m_EndTimer; }

    static void DescribeFields(Engine::FieldTable<EndlessRunnerScoreSequence>& f);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    ScoreBar* Bar(int index) const;
    void KillTweens();
    Engine::Tweening::Tween CounterTween(float to, float duration);

    std::vector<Engine::Ref<ScoreBar>> m_ScoreBars;
    Engine::Ref<EndlessRunnerContext> m_EndlessRunnerContext;
    Engine::Tweening::Sequence m_PlayerMoveTween;
    Engine::Tweening::Sequence m_NewRecordSequence;
    int m_MiddleScore = 0;
    int m_ShowingScore = 0;
    int m_PointsBetweenSteps = DEFAULT_POINTS_BETWEEN_STEPS;
    bool m_IsNewRecord = false;
    std::vector<int> m_ConfigScoreNeededRedWheels;
    int m_Score = 0;
    float m_CounterValue = 0.0f;                              // what the counter tweens drive
    bool m_HasLeft = false;                                   // GoToNextScene ran
    std::shared_ptr<Engine::Material> m_MotionLinesMaterial;  // the copy made on a new record
    Tamsel::Utilities::Timer m_EndTimer;
    Tamsel::Utilities::Timer m_AudioTimer;
};

}  // namespace Tamsel::Racing
