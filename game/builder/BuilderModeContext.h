// The builder's scene context (the free-play and the puzzle builder).
// Stand-in: the builder's states, its interface manager and its camera controller.
// It holds what the grid and the back button ask so far: whether the
// builder is in its painting state (the id of its current state), its
// interface manager and its overlap camera, which it initializes and cleans
// up with itself. The puzzle's context is a builder context too. The code
// below the builder asks it through IBuilderModeQueries and, for the overlap
// camera, BuilderMode::IOverlapCameraHolder.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/DisconnectedTrackEffect.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/grid/OverlapCamera.h"

namespace Tamsel::Racing {

class BuilderModeContext : public GameSceneContext,
                           public IBuilderModeQueries,
                           public BuilderMode::IOverlapCameraHolder {
public:
    static constexpr std::string_view PAINTING_STATE_ID = "PAINTING";

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::BuilderModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::BuilderModeContext; }

    /// Brings up the overlap camera, then the states.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// Cleans the states up, then the overlap camera.
    void Cleanup() override;

    /// True while the current state is the painting state.
    bool IsPainting() const override;
    bool IsFreePlayBuilder() const override { return false; }
    bool IsPuzzle() const override { return false; }
    /// Nothing: only the free-play builder greys out disconnected pieces.
    void AddRendererToDisconnectedTrackEffectIgnore(Engine::Renderer* /*renderer*/) override {}
    void RemoveRendererFromDisconnectedTrackEffectIgnore(const Engine::Renderer* /*renderer*/) override {}
    BuilderMode::OverlapCamera* GetOverlapCamera() const override { return m_OverlapCamera.get(); }

    Engine::Ref<BuilderModeUIManager> m_BuilderModeUIManager;  // the builder's interface manager
    Engine::Ref<BuilderMode::OverlapCamera> m_OverlapCamera;   // the decorations' overlap test

    static void DescribeFields(Engine::FieldTable<BuilderModeContext>& f);
};

/// The free-play builder's context: it also greys out the pieces off the
/// start-finish path.
class FreePlayBuilderModeContext : public BuilderModeContext {
public:
    bool IsFreePlayBuilder() const override { return true; }
    void AddRendererToDisconnectedTrackEffectIgnore(Engine::Renderer* renderer) override {
        m_DisconnectedTrackEffect.AddRendererToIgnore(renderer);
    }
    void RemoveRendererFromDisconnectedTrackEffectIgnore(const Engine::Renderer* renderer) override {
        m_DisconnectedTrackEffect.RemoveRendererToIgnore(renderer);
    }

    DisconnectedTrackEffect m_DisconnectedTrackEffect;
};

class PuzzleModeContext : public BuilderModeContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::PuzzleModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::PuzzleModeContext; }
    bool IsPuzzle() const override { return true; }
};

}  // namespace Tamsel::Racing
