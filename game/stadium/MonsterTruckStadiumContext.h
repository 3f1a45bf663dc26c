// The monster-truck stadium's mode context, as far as the builder's hint manager reads it.
// Stand-in: the monster-truck stadium mode and its sandbox framework.
// Where its inactivity tap hint points and its restart in place.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/framework/stage/GameSceneContext.h"

namespace KOVA {

class MonsterTruckStadiumContext : public Tamsel::Racing::GameSceneContext {
public:
    Tamsel::Racing::eServiceInitializationPriority InitializationPriority() const override {
        return Tamsel::Racing::eServiceInitializationPriority::MonsterTruckStadiumModeContext;
    }
    Tamsel::Racing::eServiceCleanUpPriority CleanUpPriority() const override {
        return Tamsel::Racing::eServiceCleanUpPriority::MonsterTruckStadiumModeContext;
    }

    /// Restarts the stadium level in place (the pause menu's confirmed restart).
    virtual void PrepareRestart() { ++m_RestartsPrepared; }
    int RestartsPrepared() const { return m_RestartsPrepared; }

    /// Where the stadium's inactivity tap hint points.
    Engine::Ref<Engine::Transform> inactivityHintTransform;

private:
    int m_RestartsPrepared = 0;
};

}  // namespace KOVA
