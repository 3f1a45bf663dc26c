// The lap counter of a player's HUD: the localised lap text with the lap and
// the lap count ("LAP 2/3"), or the final-lap text on the last lap of a race
// of two laps or more. A lap change arrives from the finish line's hologram,
// which flies its number into the counter; the counter then plays its lap
// animation, whose signal changes the text. The first player to start the
// last lap brings the final-lap voice-over and music, once per race. Puzzle
// races show no lap counter.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tween.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/ui/LapNumberSprites.h"

namespace Engine {
class Director;
class Transform;
}  // namespace Engine
namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI::Components::Text {
class LocalizedText;
}

namespace Tamsel::Racing {

class RaceLapCompleteEvent;
class TamselSpriteTimeline;

class RacingLapsUIHandler : public Engine::Behaviour, public Engine::INotificationReceiver {
public:
    static constexpr float UI_LAP_CONTAINER_ANIMATION_DURATION = 0.5f;
    static constexpr std::string_view NON_FINAL_LAP_LOCALIZATION_KEY = "STADIUM_LAP_TEXT";
    static constexpr std::string_view FINAL_LAP_LOCALIZATION_KEY = "STADIUM_FINAL_TEXT";
    static constexpr std::string_view BACKGROUND_SPRITE_NON_FINAL_LAP_MULTIPLAYER = "UI_RaceMode_Tab_2PTimer";
    static constexpr std::string_view BACKGROUND_SPRITE_FINAL_LAP_MULTIPLAYER = "UI_RaceMode_Tab_2PLap";
    static constexpr std::string_view FINAL_LAP_VOICE_OVER = "RACELASTROUND_01";
    /// The signal of the lap animation that changes the text.
    static constexpr std::string_view CHANGE_LAP_NUMBER_SIGNAL = "ChangeLapNumber";
    static constexpr Engine::Vector3 UI_LAP_CONTAINER_FINAL_SCALE{0.1f, 0.1f, 0.1f};

    /// Whether a lap counter of this race has brought the final-lap voice-over.
    static bool HasPlayedFinalLapVO() { return s_HasPlayedFinalLapVO; }

    static std::string GetSmallNumberSpriteName(int number) {
        return LapNumberSprites::GetSmallNumberSpriteName(number);
    }
    static std::string GetLargeNumberSpriteName(int number) {
        return LapNumberSprites::GetLargeNumberSpriteName(number);
    }

    /// Binds the counter to the player; true when laps are shown.
    bool Initialize(int totalLaps, GameEnums::ePlayerID playerID, int currentLap);
    /// A racing mode that did not come from a puzzle.
    bool ShouldShow() const;
    void Show(int lapsCompleted, int totalLaps, bool playLapAnimation);
    void ChangeLapText(int lapNumberToShow, int totalLaps);
    /// The text for the next lap (the lap animation's signal).
    void ChangeLapNumber();
    void PlayNewLapAnimation(Engine::Transform* uiVisualContainer, std::function<void()> onContainerAnimationCompleted);
    /// Applies the animated sprite colours.
    void ManualUpdate(float deltaTime);
    void ResetElements();
    /// Deactivating always works, activating only when laps are shown.
    void SetSceneNodeActive(bool active);
    void ForceCompleteUILapsContainerSequence();
    void OnHidden();
    void StopCurrentSequence();
    void CleanUp();
    /// The lap animation's "ChangeLapNumber" signal.
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    int LapsCompleted() const { return m_LapsCompleted; }
    GameEnums::ePlayerID PlayerID() const { return m_PlayerID; }
    /// The text last shown (upper-cased).
    const std::string& LapText() const { return m_ShownText; }

    // --- Scene references.
    void SetParts(Engine::GameObject* visualContainer, UI::Components::Text::LocalizedText* lapText,
                  Sprites::TamselSprite* backgroundSprite, Engine::Transform* animateToAnchor,
                  Engine::Director* timeLineDirector);

    static void DescribeFields(Engine::FieldTable<RacingLapsUIHandler>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void OnRaceLapComplete(RaceLapCompleteEvent& lapComplete);
    bool IsLapAnimationPlaying() const;
    void KillContainerSequence();

    static inline bool s_HasPlayedFinalLapVO = false;  // shared by the lap counters of the scene

    Engine::Ref<Engine::GameObject> m_VisualContainer;
    Engine::Ref<UI::Components::Text::LocalizedText> m_LapText;
    Engine::Ref<Sprites::TamselSprite> m_BackgroundSprite;
    Engine::Ref<Engine::Transform> m_UILapNumberAnimateToAnchor;  // where the hologram's number flies to
    Engine::Ref<Engine::Director> m_TimeLineDirector;             // plays the lap-change animation
    std::vector<Engine::Ref<TamselSpriteTimeline>> m_TamselSpriteTimelines;
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::NONE;
    int m_LapsCompleted = 0;
    int m_RaceTotalLaps = 0;
    bool m_ShouldShow = false;
    std::optional<Engine::Tweening::Sequence> m_UILapsContainerSequence;
    std::string m_ShownText;
};

}  // namespace Tamsel::Racing
