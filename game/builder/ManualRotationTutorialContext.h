// The manual-rotation tutorial: when a player drops track pieces turned the
// wrong way at the open end of a nearby track, it stops the game around the
// last one, asks for a tap on it, a press of the rotate button, a drag onto
// the highlighted tiles when the turned piece is still off them, and a
// confirmation; then it saves that it is done and never runs again. The
// builder context initialises it beside the onboarding (only when the builder
// was opened by "GO_TO_BUILDER_SCENE"), advances it after the onboarding and
// cleans it up with it. The chain of its states comes from the scene.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/MachineContext.h"

namespace Engine {
class Director;
class MeshRenderer;
class SequenceAsset;
}  // namespace Engine

namespace Tamsel::Racing {

class BuilderModeContext;
class GridObject;
class PulsingSpriteUIButtonEffects;
class Tile;

class eManualRotationTutorialStateID final : public Types::TypeSafeEnumOf<eManualRotationTutorialStateID> {
public:
    TAMSEL_ENUM_VALUE(IDLE);
    TAMSEL_ENUM_VALUE(START);
    TAMSEL_ENUM_VALUE(WAIT_FOR_TRIGGER);
    TAMSEL_ENUM_VALUE(TAP_PIECE);
    TAMSEL_ENUM_VALUE(ROTATE);
    TAMSEL_ENUM_VALUE(CONFIRM);
    TAMSEL_ENUM_VALUE(DRAG);
    TAMSEL_ENUM_VALUE(END);

private:
    TAMSEL_ENUM_CLASS(eManualRotationTutorialStateID);
};

/// The darkening quad in front of the builder camera, with its show and hide sequences.
class BuilderCameraOverlay : public Engine::Behaviour {
public:
    /// Under the builder's main camera at its origin.
    void Initialize(BuilderModeContext* builder);
    void ShowOverlay();
    void HideOverlay();
    /// Advances the sequence by hand.
    void UpdateAnimation(float deltaTime);
    /// Puts the overlay back on its shared material.
    void CleanUp();
    bool IsShowing() const { return m_IsShowing; }

    static void DescribeFields(Engine::FieldTable<BuilderCameraOverlay>& fields);

private:
    void Play(const std::shared_ptr<Engine::SequenceAsset>& sequence);

    Engine::Ref<Engine::Director> m_Timeline;                // plays the show and hide sequences
    std::shared_ptr<Engine::SequenceAsset> m_ShowAnimation;  // the overlay comes in
    std::shared_ptr<Engine::SequenceAsset> m_HideAnimation;  // the overlay goes
    Engine::Ref<Engine::MeshRenderer> m_Overlay;
    bool m_IsShowing = false;
};

class ManualRotationTutorialContext : public MachineContext {
public:
    static constexpr std::string_view COMPLETED_SAVE_KEY = "MANUAL_ROTATION_TUTORIAL_COMPLETED";
    static constexpr std::string_view PUZZLE_HELP_SAVE_KEY = "HasTriggeredPuzzleHelpFTUXVO";

    /// The current state, then the overlay's sequence.
    void UpdateContext(float deltaTime) override;
    /// The states; the piece, the pulse, the target tiles and the overlay are let go.
    void Cleanup() override;

    BuilderModeContext* GetBuilderModeContext() const { return m_BuilderModeContext.get(); }
    void SetBuilderModeContext(BuilderModeContext* context);
    PulsingSpriteUIButtonEffects* CallToAction() const { return m_PulsingEffects.get(); }
    BuilderCameraOverlay* GetBuilderCameraOverlay() const { return m_BuilderCameraOverlay.get(); }
    GridObject* TutorialGridObject() const { return m_TutorialGridObject.get(); }
    void SetTutorialGridObject(GridObject* gridObject);
    std::vector<Tile*>& TilesToPlaceGridObject() { return m_TilesToPlaceGridObject; }
    bool WasBackPanelShowing = false;  // the back-button panel showed when the tutorial took over
    bool WasRacePanelShowing = false;  // the race-button panel showed when the tutorial took over

    static void DescribeFields(Engine::FieldTable<ManualRotationTutorialContext>& fields);

private:
    Engine::Ref<PulsingSpriteUIButtonEffects> m_PulsingEffects;  // put on the rotate and confirm buttons
    Engine::Ref<BuilderCameraOverlay> m_BuilderCameraOverlay;
    Engine::Ref<BuilderModeContext> m_BuilderModeContext;  // the owner
    Engine::Ref<GridObject> m_TutorialGridObject;          // the piece the tutorial is about
    std::vector<Tile*> m_TilesToPlaceGridObject;           // the tiles the piece must cover to connect
};

}  // namespace Tamsel::Racing
