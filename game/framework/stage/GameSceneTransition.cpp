/*
 * Binds the two keys that IsTransition compares to named fields; both must match exactly, so a
 * transition with one matching key does not count.
 */
#include "game/framework/stage/GameSceneTransition.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Racing.GameSceneTransition", "m_ActionKey");

void GameSceneTransition::DescribeFields(Engine::FieldTable<GameSceneTransition>& fields) {
    fields.Field("m_ViewNode", &GameSceneTransition::m_ViewNode);
    fields.Field("m_ActionKey", &GameSceneTransition::m_ActionKey);
}

}  // namespace Tamsel::Racing
