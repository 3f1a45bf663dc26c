// The three-reel slot machine that names a new track. Each reel is a
// sliding window of texts over its word list (themed words first, then the
// reel's localised words); a spin turns every reel two or three full loops
// plus its stop delay, an arrow turns one word, a swipe turns it with
// momentum, and every scroll snaps to a whole word with a bounce. The name is
// the three centre words joined by single spaces.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/events/GameEvent.h"

namespace Engine {
class Animation;
class Material;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {
class StageNameData;
class UnsupportedLanguagesSwapper;
namespace VehicleSelection {
class SwipeDetector;
}
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::SlotMachine {

/// Raised each time a name replaces an earlier one.
class NameSlotMachineEditGameEvent final : public Utilities::BaseGameEvent {};

class SlotMachineWord : public Engine::Behaviour {
public:
    static constexpr std::string_view START_ROTATION_ANIM_NAME = "Start_Rotation";
    static constexpr float NINETY_FIVE_PERCENT = 0.95f;
    static constexpr float MANUAL_REEL_SFX_REPEAT_DELAY = 0.1f;
    static constexpr float EASE_OUT_BOUNCE_AMOUNT = 0.45f;  // travel past the word that bounces back
    static constexpr float SNAP_DURATION = 0.5f;
    static constexpr float SNAP_OVERSHOOT = 6.0f;
    static constexpr float DECELERATION = 40.0f;  // word steps per second, per second
    static constexpr float MOMENTUM = 0.24f;

    enum class eWordType { FIRST_WORD = 0, SECOND_WORD = 1, THIRD_WORD = 2 };

    /// Keeps the stop delay and callback, wires the arrows and the swipe, and
    /// fills the reel from the stage's words (themed words of the themes the
    /// track uses first) as `SetWords` does; without the stage's words the
    /// reel keeps the words it has.
    void Initialize(float stopDelay, std::function<void()> onScrollSnapped, StageNameData* stageNameData);
    /// The reel's words and the forced first word: with themed words, the
    /// first scroll to rest shows a themed word when a draw is at most
    /// `chanceToPickThemes`, else any word of the list. Starts at a random word.
    void SetWords(std::vector<std::string> themedWords, const std::vector<std::string>& reelWords,
                  float chanceToPickThemes);

    /// Two or three loops plus the stop delay and the bounce.
    void Spin();
    void ScrollOneUp();
    void ScrollOneDown();
    /// Drops the scroll speed and the snap.
    void CancelScroll();
    void UpdateWord(float deltaTime);
    void SetTouchesEnabled(bool enabled);
    void PlayScaleEffect();
    void CleanUp();

    /// A target scroll is running or the snap is playing.
    bool IsBusy() const { return m_TargetAnimTime.has_value() || m_IsSnapping; }
    /// The word at the centre ("" for a reel without words).
    std::string SelectedWord() const;
    int NumBoundedTexts() const;
    int NumLoops() const { return m_NumLoops; }
    const std::vector<std::string>& WordList() const { return m_WordList; }
    /// The list index of the forced word, while one is pending.
    std::optional<int> ForcedWordIndex() const {
        return m_ForceWordIndex ? std::optional<int>(m_WordForcedIndex) : std::nullopt;
    }
    /// The word each text shows, in slot order.
    std::vector<std::string> ShownWords() const;
    float NormalizedTime() const { return m_NormalizedTime; }
    bool TouchesEnabled() const { return m_TouchesEnabled; }
    int ScaleEffectsPlayed() const { return m_ScaleEffectsPlayed; }
    eWordType WordType() const { return m_WordType; }
    void SetWordType(eWordType type) { m_WordType = type; }
    void SetSpinSpeedCurve(Engine::AnimationCurve curve) { m_SpinSpeedCurve = std::move(curve); }

    // Swipe handlers.
    void OnSwipeBegan(const Input::TouchEvent& touch);
    void OnSwipeMoved(const Input::TouchEvent& touch, Engine::Vector2 delta);
    void OnSwipeEnded(const Input::TouchEvent& touch, Engine::Vector2 momentum);
    void OnSwipeTouchEnded(const Input::TouchEvent& touch);

    static void DescribeFields(Engine::FieldTable<SlotMachineWord>& f);

private:
    void StartTargetScroll(float travel);
    bool RunTargetScroll(float deltaTime);
    bool RunMomentumScroll(float deltaTime);
    void OnScrollRest();
    void StartSnap();
    void AdvanceSnap(float deltaTime);
    void MoveScroller(float amount, bool playSound);
    void PlayReelSound();
    int SlotWordIndex(int slot) const;
    int CentreSlot() const;
    void RefreshTexts();

    // Scene fields.
    eWordType m_WordType = eWordType::FIRST_WORD;
    Engine::Ref<Engine::Animation> m_LegacyWordAnimation;  // "Start_Rotation": one word step over 0..1
    std::vector<Engine::Ref<UnsupportedLanguagesSwapper>> m_Texts;
    Engine::Ref<UnsupportedLanguagesSwapper> m_SelectedText;
    Engine::Ref<UI::UIButton> m_TapUp;
    Engine::Ref<UI::UIButton> m_TapDown;
    Engine::Ref<VehicleSelection::SwipeDetector> m_Swipe;
    Engine::AnimationCurve m_SpinSpeedCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.1f);
    float m_SpinMaxSpeed = 13.0f;   // word steps per second
    float m_MinScrollSpeed = 1.0f;  // a curve reaching 0 still ends the scroll
    Engine::Color m_CenterColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color m_OffCenterColor{0.6f, 0.6f, 0.6f, 1.0f};
    Engine::Ref<UnsupportedLanguagesSwapper> m_ScaleEffectText;
    float m_ViewportToAnimRatio = 1.0f;  // one word step as a fraction of the screen height
    int m_NumTexts = 5;                  // without texts in the scene
    int m_SelectedTextIndex = 2;         // without texts in the scene

    // State.
    std::vector<std::string> m_WordList;
    std::vector<std::string> m_ThemedWords;
    int m_WindowStart = 0;  // list index (unwrapped) of the word of text 0
    float m_NormalizedTime = 0.0f;
    int m_NumLoops = 0;
    std::optional<float> m_CurrentScrollSpeed;
    float m_CurrentAnimTime = 0.0f;
    float m_StartAnimTime = 0.0f;
    std::optional<float> m_TargetAnimTime;
    bool m_IsSnapping = false;
    float m_SnapFrom = 0.0f;
    float m_SnapTo = 0.0f;
    float m_SnapValue = 0.0f;
    float m_SnapElapsed = 0.0f;
    std::function<void()> m_OnScrollSnapped;
    float m_SpinDelay = 0.0f;
    bool m_IsSpin = false;
    bool m_PlayedSlowDownSFX = false;
    float m_LastTimePlayedManualReelSFX = -1.0f;
    bool m_HasSwiped = false;
    bool m_ForceWordIndex = false;
    int m_WordForcedIndex = 0;
    bool m_TouchesEnabled = true;
    bool m_Wired = false;
    int m_ScaleEffectsPlayed = 0;
};

class NameSlotMachine : public Engine::Behaviour {
public:
    static constexpr std::string_view CLIP_MIN_SHADER_PROP_NAME = "_ClipMin";
    static constexpr std::string_view CLIP_MAX_SHADER_PROP_NAME = "_ClipMax";

    /// Keeps the callbacks, wires the spin button, fills the reels (stop
    /// delays 0, m_SlotDelay, 2 m_SlotDelay) and spins at once without a name.
    void Initialize(std::function<void()> onSpinStart, std::function<void()> onSpinStop);
    void GenerateNewName();
    void CleanUp();
    /// The name shown now: the three centre words joined by single spaces.
    void RefreshText();
    /// One frame: clip window, reels, and the end of a spin.
    void UpdateSlotMachine(float deltaTime);

    const std::string& FullmapName() const { return m_FullMapName; }
    void SetFullmapName(std::string name) { m_FullMapName = std::move(name); }
    bool IsSpinning() const { return m_IsSpinning; }
    SlotMachineWord* Reel(int index) const;
    void SetReels(SlotMachineWord* first, SlotMachineWord* second, SlotMachineWord* third);
    void SetSlotDelay(float delay) { m_SlotDelay = delay; }

    static void DescribeFields(Engine::FieldTable<NameSlotMachine>& f);

protected:
    void Update() override;

private:
    void OnScrollSnapped();
    bool AnyReelBusy() const;
    void UpdateClipWindow();

    Engine::Ref<UI::UIButton> m_SpinButton;
    Engine::Ref<SlotMachineWord> m_FirstWord;
    Engine::Ref<SlotMachineWord> m_SecondWord;
    Engine::Ref<SlotMachineWord> m_ThirdWord;
    float m_SpinDuration = 1.0f;  // handed to the reels, which do not use it
    float m_SlotDelay = 6.0f;     // extra word steps of the second reel, twice that for the third
    Engine::Ref<Engine::Transform> m_TopClip;
    Engine::Ref<Engine::Transform> m_BottomClip;
    std::shared_ptr<Engine::Material> m_FontClipMaterial;
    std::shared_ptr<Engine::Material> m_ProFontClipMaterial;
    std::shared_ptr<StageNameData> m_StageNameData;  // the reels' localised and themed words
    std::string m_FullMapName;
    bool m_IsSpinning = false;
    bool m_Initialized = false;
    std::function<void()> m_OnFullNameSet;
    std::function<void()> m_OnSpin;
};

}  // namespace Tamsel::Racing::SlotMachine
