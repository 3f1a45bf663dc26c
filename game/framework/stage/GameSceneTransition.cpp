#include "game/framework/stage/GameSceneTransition.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void GameSceneTransition::DescribeFields(Engine::FieldTable<GameSceneTransition>& fields) {
    fields.Field("m_ViewNode", &GameSceneTransition::m_ViewNode);
    fields.Field("m_ActionKey", &GameSceneTransition::m_ActionKey);
}

}  // namespace Tamsel::Racing
