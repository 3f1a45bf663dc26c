// The guided first choice of a car: the back and race buttons hidden, after
// a second a voice-over and a pulsing hint on every unselected card on
// screen (hidden while the list scrolls), then, once the first car has
// loaded, the race button with its own hint, a second voice-over leading to
// the car's edges, and the one-shot step saved.
#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "game/cars/CarSelectionState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class CarSelectionUIManager;
class PulsingSpriteUIButtonEffects;

class FtuxCarSelectionState : public CarSelectionState, public Patterns::Observer::IObserver {
public:
    static constexpr float TIME_UNTIL_CAR_CTA = 1.0f;
    static constexpr int RACE_MODE_STEP = 80;
    static constexpr std::string_view INTRO_VOICEOVER = "ONBOARDING_CARSELECT_INTRO";
    static constexpr std::string_view GO_VOICEOVER = "ONBOARDING_CARSELECT_GO_CTA";

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    /// The card scroller: ScrollFinished shows the card hints again, ItemSelected hides them.
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& argument) override;

    void PlayCarCTA();
    void OnCarSelected(CarSelectionContext* context);
    void PlayIdleHint();
    void StopIdleHint();
    void ShowRaceButton();

    bool IsInFtux() const { return m_IsInFtux; }
    /// The hints on cards now.
    std::size_t CardHintCount() const { return m_CurrentCarCTA.size(); }

    static void DescribeFields(Engine::FieldTable<FtuxCarSelectionState>& f);

    Engine::Ref<Engine::GameObject> m_CarCallToActionTemplate;  // set in the scene

protected:
    void OnDestroy() override;

private:
    CarSelectionUIManager* UIManager() const;
    void ObserveScroller(bool observe);
    void StopTimer();

    bool m_IsInFtux = false;
    bool m_ObservingScroller = false;
    std::vector<Engine::Ref<PulsingSpriteUIButtonEffects>> m_CurrentCarCTA;
    ManualUpdateTimer m_CarCTATimer;
};

}  // namespace Tamsel::Racing
