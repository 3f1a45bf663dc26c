// The builder's scene context (the free-play and the puzzle builder).
// Stand-in: the builder's states, its interface manager and its camera controller.
// It holds what the grid asks so far: whether the builder is in its painting
// state (the id of its current state).
#pragma once

#include <string_view>

#include "engine/content/FieldTable.h"
#include "game/framework/stage/GameSceneContext.h"

namespace Tamsel::Racing {

class BuilderModeContext : public GameSceneContext {
public:
    static constexpr std::string_view PAINTING_STATE_ID = "PAINTING";

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::BuilderModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::BuilderModeContext; }

    /// True while the current state is the painting state.
    bool IsPainting() const;

    static void DescribeFields(Engine::FieldTable<BuilderModeContext>&) {}
};

}  // namespace Tamsel::Racing
