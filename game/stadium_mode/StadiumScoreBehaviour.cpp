/*
 * Reports an object's value on the game event bus, with the event's first argument telling an
 * announcement (true) from points scored (false). Initialize announces, each trigger scores, and
 * m_Announced holds back repeated announcements until CleanUp.
 */
#include "game/stadium_mode/StadiumScoreBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/stadium_mode/MTStadiumScoreEvent.h"

namespace RXN {

using Tamsel::Racing::Utilities::GameEventDispatcher;

void StadiumScoreBehaviour::DescribeFields(Engine::FieldTable<StadiumScoreBehaviour>& fields) {
    fields.Field("m_Score", &StadiumScoreBehaviour::m_Score);
}

void StadiumScoreBehaviour::Initialize(KOVA::WorldObjects::WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    if (m_Announced) return;  // listed in another state of the same object
    m_Announced = true;
    MTStadiumScoreEvent announcement(true, m_Score);
    GameEventDispatcher::DispatchEvent(announcement);
}

void StadiumScoreBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    MTStadiumScoreEvent points(false, m_Score);
    GameEventDispatcher::DispatchEvent(points);
}

void StadiumScoreBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    // Lets the next Initialize announce again; otherwise a reloaded level would miss this object's
    // value.
    m_Announced = false;
}

}  // namespace RXN
