// The scene service behind which a scene's mode context sits: the stage's
// services handler brings the context up and down through it, and the rest
// of the game finds the current mode with SceneContext() (or SceneContextAs<T>()
// for a context class or a mode interface, IBuilderModeQueries or
// IRaceModeQueries).
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/framework/stage/GameSceneContext.h"

namespace Tamsel::Racing {

class GameSceneContextWrapperService : public SerializedRacingService {
public:
    /// The wrapped context's priorities (the first of each list without one).
    eServiceInitializationPriority InitializationPriority() const override;
    eServiceCleanUpPriority CleanUpPriority() const override;
    /// Initialises the context with no parameters.
    void Initialize() override;
    /// Cleans the context up.
    void CleanUp() override;

    GameSceneContext* GameSceneContextInstance() const { return m_GameSceneContext.get(); }
    void SetGameSceneContext(GameSceneContext* context) { m_GameSceneContext = context; }

    /// The wrapped context as a T, or null when it is not one.
    template <typename T>
    T* GetGameSceneContext() const {
        return dynamic_cast<T*>(m_GameSceneContext.get());
    }

    /// The context of the scene's registered wrapper, or null (no wrapper, or none wrapped).
    static GameSceneContext* SceneContext();
    /// The scene's context as a T, or null when the scene has none of that kind.
    template <typename T>
    static T* SceneContextAs() {
        return dynamic_cast<T*>(SceneContext());
    }
    /// Whether the scene's context answers true to `mode`
    /// (&GameSceneContext::IsEndlessRunnerMode, ...); false without one.
    static bool SceneIs(bool (GameSceneContext::*mode)() const) {
        const GameSceneContext* context = SceneContext();
        return context != nullptr && (context->*mode)();
    }

    static void DescribeFields(Engine::FieldTable<GameSceneContextWrapperService>& fields);

private:
    Engine::Ref<GameSceneContext> m_GameSceneContext;
};

}  // namespace Tamsel::Racing
