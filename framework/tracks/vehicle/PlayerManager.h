// The scene's list of velocity models. When the scene starts it puts every
// player's follower on its current path at the player's position.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Gameplay::Tracks::Vehicle {

class Player;

class PlayerManager : public Engine::Behaviour {
public:
    /// The last manager that woke, or null.
    static PlayerManager* Instance();
    static bool IsInstanceNull() { return Instance() == nullptr; }

    std::vector<Engine::Ref<Player>> Players;
    /// The first player, or null when there is none (callers check).
    Player* FirstPlayer() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<PlayerManager>& f);
};

}  // namespace Tamsel::Gameplay::Tracks::Vehicle
