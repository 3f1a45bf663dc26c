// The flashing wrong-way warning of a player's HUD. Each wrong-way event of
// its player fades the overlay and the three grid sprites in, shows the title
// and (re)starts a hold timer; once faded in the title and the overlay pulse.
// When the timer runs out (two seconds after the last event) the warning
// fades away. Events of other players and events while inactive are ignored.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class Transform;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class VehicleWrongWayGameEvent;
class WorldSpacePanel;

class WrongWayUIHandler : public Engine::Behaviour {
public:
    /// The title's pulse scale.
    static constexpr float TITLE_PULSE_SCALE = 1.2f;
    /// The overlay's alpha at the low end of its pulse.
    static constexpr float OVERLAY_PULSE_ALPHA = 0.5f;

    void Initialize(GameEnums::ePlayerID playerID);
    void SetActive(bool isActive, bool resetAnimation);
    /// Stops the hold timer, clears the sprites and hides the title at once.
    void ResetAnimation();
    void UpdateTime(float deltaTime);
    void CleanUp();

    bool IsActive() const { return m_IsActive; }
    /// The warning is up: fading in, flashing, or holding until its timer ends.
    bool IsWarningShown() const { return m_AnimationSequenceTimer.IsStarted(); }
    float FadeTime() const { return m_FadeTime; }
    void SetFadeTime(float seconds) { m_FadeTime = seconds; }

    // --- Scene references.
    void SetTitle(Engine::Transform* title, WorldSpacePanel* panel);
    void SetSprites(Sprites::TamselSprite* overlay, Sprites::TamselSprite* left, Sprites::TamselSprite* middle,
                    Sprites::TamselSprite* right);

    static void DescribeFields(Engine::FieldTable<WrongWayUIHandler>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void OnWrongWay(VehicleWrongWayGameEvent& wrongWay);
    void FadeIn();
    void OnFadedIn();
    void OnSequenceTimerDone();
    void OnFadedOut();
    void ResetSprites();
    void KillTweens(bool complete);
    void SetRenderersEnabled(bool enabled);
    Engine::Tweening::Tween FadeSprite(const Engine::Ref<Sprites::TamselSprite>& sprite, float alpha) const;

    Engine::Ref<Engine::Transform> m_TitleTransform;  // the wrong-way title
    Engine::Ref<WorldSpacePanel> m_TitlePanel;
    float m_FadeTime = 0.25f;  // seconds of each fade and pulse half
    Engine::Ref<Sprites::TamselSprite> m_OverlaySprite;
    Engine::Ref<Sprites::TamselSprite> m_GridLeftSprite;
    Engine::Ref<Sprites::TamselSprite> m_GridMiddleSprite;
    Engine::Ref<Sprites::TamselSprite> m_GridRightSprite;
    float m_SequenceDuration = 2.0f;  // seconds the warning holds after the last event
    std::vector<Engine::Tweening::Tween> m_FadeTweens;
    ManualUpdateTimer m_AnimationSequenceTimer;
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::NONE;
    bool m_IsActive = false;
};

}  // namespace Tamsel::Racing
