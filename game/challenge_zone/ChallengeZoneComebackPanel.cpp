/*
 * Runs a countdown to the next day and shows or hides one container according to whether the day's
 * challenges are all completed. Initialize must come first: it finds or adds the countdown
 * component, hands it the new-day callback and leaves the container hidden. Update does nothing
 * until then, and nothing again after CleanUp, which OnDestroy also calls.
 */
#include "game/challenge_zone/ChallengeZoneComebackPanel.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/text/LocalizedTextTimeline.h"

namespace Tamsel::Racing {

void ChallengeZoneComebackPanel::DescribeFields(Engine::FieldTable<ChallengeZoneComebackPanel>& f) {
    f.Field("m_VisualContainer", &ChallengeZoneComebackPanel::m_VisualContainer);
    f.Field("m_Director", &ChallengeZoneComebackPanel::m_Director);
    f.Field("m_LocalizedTextTimelines", &ChallengeZoneComebackPanel::m_LocalizedTextTimelines);
    f.Field("m_DailyCarTimeManager", &ChallengeZoneComebackPanel::m_DailyCarTimeManager);
}

void ChallengeZoneComebackPanel::Initialize() {
    m_Initialized = true;
    // With none set in the scene, the component is added to this object and kept in the field, so
    // a second Initialize finds it and adds no other.
    if (m_DailyCarTimeManager.get() == nullptr)
        m_DailyCarTimeManager = gameObject()->AddComponent<DailyCarTimeManager>();
    m_DailyCarTimeManager->Initialize([this] { OnNewDay(); });
    Hide();
}

void ChallengeZoneComebackPanel::Hide() {
    if (Engine::GameObject* container = m_VisualContainer.get()) container->SetActive(false);
}

void ChallengeZoneComebackPanel::Show() {
    Engine::GameObject* container = m_VisualContainer.get();
    // A container that is already active returns here, so repeated calls do not restart the
    // entrance.
    if (container == nullptr || container->activeSelf()) return;
    container->SetActive(true);
    if (Engine::Director* director = m_Director.get()) director->Play();
}

void ChallengeZoneComebackPanel::ShowWhenTheDayIsDone() {
    const auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    // A missing challenge service counts as a day not yet done, so the panel hides.
    if (challenges != nullptr && challenges->AllChallengesCompletedToday())
        Show();
    else
        Hide();
}

void ChallengeZoneComebackPanel::CleanUp() {
    if (DailyCarTimeManager* countdown = m_DailyCarTimeManager.get()) countdown->CleanUp();
    m_Initialized = false;
}

void ChallengeZoneComebackPanel::Update() {
    if (!m_Initialized) return;
    for (const auto& timeline : m_LocalizedTextTimelines)
        if (LocalizedTextTimeline* t = timeline.get()) t->ApplyColor();
}

void ChallengeZoneComebackPanel::OnNewDay() {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(RELOAD_ACTION);
}

}  // namespace Tamsel::Racing
