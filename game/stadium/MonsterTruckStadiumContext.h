// The monster-truck stadium's mode context, as far as the builder's hint manager reads it.
// Stand-in: the monster-truck stadium mode and its sandbox framework.
// Only where its inactivity tap hint points.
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

    /// Where the stadium's inactivity tap hint points.
    Engine::Ref<Engine::Transform> inactivityHintTransform;
};

}  // namespace KOVA
