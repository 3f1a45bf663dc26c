// Sent on the game event bus when a car runs into an endless-runner
// obstacle: from which side, and which obstacle (its name without the
// copies' "(Clone)").
#pragma once

#include <string>
#include <utility>

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class ObstacleCollidedGameEvent final : public Utilities::BaseGameEvent {
public:
    GameEnums::eObstacleCollisionDirection m_CollisionDirection = GameEnums::eObstacleCollisionDirection::FRONT;
    std::string m_ObstacleName;
    Engine::GameObject* m_Obstacle = nullptr;

    static void SendEvent(GameEnums::eObstacleCollisionDirection direction, std::string name,
                          Engine::GameObject* obstacle) {
        ObstacleCollidedGameEvent collided;
        collided.m_CollisionDirection = direction;
        collided.m_ObstacleName = std::move(name);
        collided.m_Obstacle = obstacle;
        Utilities::GameEventDispatcher::DispatchEvent(collided);
    }
};

}  // namespace Tamsel::Racing
