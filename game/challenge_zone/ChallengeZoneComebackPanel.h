// The panel of the next day (the challenge zone's, and the timer panel of
// the main menu's challenge card): a countdown to it, shown once the day's
// challenges are done, which reloads the challenge selection when the day
// changes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/menus/DailyCarTimeManager.h"

namespace Engine {
class Director;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class LocalizedTextTimeline;

class ChallengeZoneComebackPanel : public Engine::Behaviour {
public:
    static constexpr std::string_view RELOAD_ACTION = "RELOAD_CHALLENGE_SELECTION";

    // Set in the scene.
    Engine::Ref<Engine::GameObject> m_VisualContainer;
    Engine::Ref<Engine::Director> m_Director;  // the panel's entrance
    std::vector<Engine::Ref<LocalizedTextTimeline>> m_LocalizedTextTimelines;
    Engine::Ref<DailyCarTimeManager> m_DailyCarTimeManager;  // the countdown; one of its own when unset

    /// Starts the countdown and hides the panel.
    void Initialize();
    /// Shows the panel and plays its entrance, unless it is shown already.
    void Show();
    void Hide();
    /// Shown while every challenge of the day is completed, hidden otherwise.
    void ShowWhenTheDayIsDone();
    /// Stops the countdown.
    void CleanUp();

    bool IsInitialized() const { return m_Initialized; }
    const DailyCarTimeManager* TimeManager() const { return m_DailyCarTimeManager.get(); }

    static void DescribeFields(Engine::FieldTable<ChallengeZoneComebackPanel>& f);

protected:
    void Update() override;
    void OnDestroy() override { CleanUp(); }

private:
    void OnNewDay();

    bool m_Initialized = false;
};

}  // namespace Tamsel::Racing
