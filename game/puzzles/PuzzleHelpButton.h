// The puzzle help button's hint logic. Each refresh has the solution manager
// match the player's pieces against the stored solutions again, takes the
// best remaining solution (the first that holds the most of the holograms
// already shown) and offers its first placement, in gap and track order, that
// the player has not laid. A tap on the full button shows that placement as
// a hologram (from a pool), launches the jet over it and zooms the builder
// camera to it for 3 seconds. A hologram whose piece the player then lays
// exactly, or that no longer belongs to the best solution, is hidden; the
// race path's direction arrows stay off while any hologram shows.
//
// The button registers itself as the scene's IPuzzleHintPlacements while it
// lives, so that the builder's automatic rotation prefers a shown hint.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/stage/IPuzzleHintPlacements.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/puzzles/PuzzleSegmentSolution.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class GridObject;
class PuzzleHelpButtonVisual;
class PuzzleHintJet;
class PuzzleHintVisual;
class PuzzleSolution;

class PuzzleHelpButton : public Engine::Behaviour, public IPuzzleHintPlacements {
public:
    static constexpr float ZOOM_OUT_TIME = 3.0f;  // seconds the camera stays on a new hint

    PuzzleHelpButton();
    ~PuzzleHelpButton() override;

    /// Readies the visual, listens to its taps and registers the shown hints.
    void Initialize();
    /// Every frame from the puzzle UI: the visual, the holograms, the zoom-out and the jet.
    void UpdateHelpButton(float deltaTime, bool isButtonShown);
    /// True fills (or goes on filling) the button; false disables it.
    void SetActive(bool active);
    /// Refreshes the hints; true when there is a next hint to show.
    bool OnRaceValidated();
    void CleanUp();

    /// Raised after a hint was shown.
    Tamsel::Event<>& OnHelpButtonFireCallback() { return m_OnHelpButtonFireCallback; }

    PuzzleHelpButtonVisual* ButtonVisual() const { return m_ButtonVisual.get(); }
    PuzzleHintJet* Jet() const { return m_Jet.get(); }
    /// The holograms shown now.
    const std::vector<PuzzleHintVisual*>& ActiveHintVisuals() const { return m_TempActiveVisuals; }
    /// Every hologram made so far.
    const std::vector<Engine::Ref<PuzzleHintVisual>>& HintVisualPool() const { return m_HintVisualPool; }
    /// What the next tap shows (none without a hint).
    const GridObjectPlacement* NextHintPiecePlacement() const { return m_NextHintPiecePlacement; }
    PuzzleHintVisual* CurrentVisual() const { return m_CurrentVisual.get(); }

    // IPuzzleHintPlacements
    bool HasActiveHints() const override { return !m_TempActiveVisuals.empty(); }
    bool IsHintShownAt(std::string_view itemId, Engine::Vector3 position, Engine::Vector3 rotation) const override;

    /// The first of the solutions that holds the most of the pool's active holograms; none without solutions.
    const PuzzleSolution* GetBestSolution(const std::vector<const PuzzleSolution*>& solutions) const;

    static void DescribeFields(Engine::FieldTable<PuzzleHelpButton>& fields);

    Engine::Ref<PuzzleHelpButtonVisual> m_ButtonVisual;
    Engine::Ref<PuzzleHintVisual> m_HintVisualPrefab;      // the hologram template
    Engine::Ref<Engine::Transform> m_HintVisualContainer;  // where holograms are made
    Engine::Ref<PuzzleHintJet> m_Jet;

private:
    void UpdateHintSolutions();
    void OnHelpButtonFire();
    void ZoomOutCamera();
    void HideHologram(PuzzleHintVisual* visual);
    bool IsShownByActiveHologram(const GridObjectPlacement& placement, bool onlyShownList) const;
    static void SetPathDirectionHintEnabled(bool enabled);

    std::vector<Engine::Ref<PuzzleHintVisual>> m_HintVisualPool;
    std::vector<PuzzleHintVisual*> m_TempActiveVisuals;             // shown now (ActiveHintVisuals)
    Engine::Ref<PuzzleHintVisual> m_CurrentVisual;                  // shown last, while active
    const GridObjectPlacement* m_NextHintPiecePlacement = nullptr;  // in the solution manager's stored solutions
    std::vector<const GridObjectPlacement*> m_ReusableList;         // the best solution's placements
    std::vector<GridObject*> m_PlayerPlacedPieces;
    ManualUpdateTimer m_ZoomOutTimer{ZOOM_OUT_TIME};
    Tamsel::Event<> m_OnHelpButtonFireCallback;
    bool m_IsRegistered = false;
};

}  // namespace Tamsel::Racing
