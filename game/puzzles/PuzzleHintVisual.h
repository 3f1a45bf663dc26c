// One puzzle hint on the grid: a hologram of the hinted piece standing at its
// solution placement, over a grid the size of the piece's footprint with a
// marker at each corner, and a crate that keeps its world orientation. The
// piece's template is loaded by item id through the asset catalog; the
// visual made from it draws with hologram copies of its materials (one
// material group per renderer and hologram). Destructible pieces standing
// under the footprint are removed when the visual is built: the hint clears
// its own ground. The appear sequence animates the jet ratio, which the help
// button passes to the jet, and calls PlayGroundTargetAnimation and
// OnHoloShown through its signals ("PlayGroundTargetAnimation",
// "OnHoloShown"); the hide sequence ends with the hologram inactive. The
// help button keeps the holograms in a pool and reuses inactive ones.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"
#include "game/puzzles/PuzzleSegmentSolution.h"
#include "game/rendering/AssetLoader.h"

namespace Engine {
class Animator;
class Director;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class Grid;
class GridHandler;
class GridObject;

class PuzzleHintVisual : public Engine::Behaviour, public Engine::INotificationReceiver {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;

    static constexpr std::string_view GROUND_TARGET_ANIM_NAME = "In";
    /// The hologram shader the puzzle types register (scenes name it in m_HintShader).
    static constexpr std::string_view HINT_SHADER = "Rallux/RXPuzzleHint";
    static constexpr std::string_view PLAY_GROUND_TARGET_SIGNAL = "PlayGroundTargetAnimation";
    static constexpr std::string_view HOLO_SHOWN_SIGNAL = "OnHoloShown";
    /// The tiers the piece visual is shown in.
    static const std::vector<TrackDefinition>& VISUAL_ADDITIVE_TIER();

    /// A corner marker: the anchor is placed by the footprint, the visual follows it.
    struct sAnchorVisualPair {
        sAnchorVisualPair() = default;
        sAnchorVisualPair(Engine::Transform* anchor, Engine::Transform* visual) : Anchor(anchor), Visual(visual) {}
        Engine::Ref<Engine::Transform> Anchor;
        Engine::Ref<Engine::Transform> Visual;
        Engine::Vector3 Offset;  // x and z are multiplied by the footprint's size
        static void DescribeFields(Engine::FieldTable<sAnchorVisualPair>& fields);
    };

    /// The grid material's own group copy; the grid and its handler from the scene.
    void Initialize();
    /// Shows the placement: moves there, drops the previous piece visual and loads the piece.
    void SetVisual(const GridObjectPlacement& placement);
    void UpdateVisual(float deltaTime);
    /// Plays the hide sequence (the piece is in place).
    void HideVisual();
    void CleanUp();

    /// Sequence hooks.
    void PlayGroundTargetAnimation();
    void OnHoloShown();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    bool IsActive() const { return m_IsActive; }
    /// The hide sequence is playing: the hologram goes once it ends.
    bool IsHiding() const;
    float JetRatio() const { return m_JetRatio; }
    void SetJetRatio(float ratio) { m_JetRatio = ratio; }
    /// The placement shown (none once hidden for good).
    const std::optional<GridObjectPlacement>& GetGridObjectPlacement() const { return m_GridObjectPlacement; }
    /// The piece visual made from the loaded template (none while loading).
    Engine::GameObject* VisualInstance() const { return m_VisualInstance.get(); }
    const AssetLoader::HandlePtr& GridObjectHandle() const { return m_GridObjectHandle; }
    const std::string& HintGridMaterialGroupID() const { return m_HintGridMaterialGroupID; }
    const std::set<std::string>& GridObjectMaterialGroupIDs() const { return m_GridObjectMaterialGroupIDs; }

    static void DescribeFields(Engine::FieldTable<PuzzleHintVisual>& fields);
    static void RegisterAnimatedProperties();

    Engine::Ref<Engine::Transform> m_VisualAnchor;             // the piece visual's parent
    Engine::Ref<Engine::MeshRenderer> m_HintGrid;              // the footprint grid
    Engine::Ref<Engine::Director> m_Timeline;                  // plays appear and hide
    std::shared_ptr<Engine::SequenceAsset> m_AppearAnimation;  // animates m_JetRatio, signals the hooks
    std::shared_ptr<Engine::SequenceAsset> m_HideAnimation;
    Engine::Ref<Engine::Director> m_IdleTimeline;  // loops while shown
    std::string m_HintShader;                      // the hologram shader's name
    Engine::Color m_HintColour = Engine::Color::white;
    float m_Boost = 0.0f;       // "_Boost" of the hologram materials
    float m_TrackBoost = 0.0f;  // "_TrackBoost"
    std::vector<sAnchorVisualPair> m_Corners;
    Engine::Ref<Engine::Animator> m_GroundTargetAnimator;
    Engine::Ref<Engine::Transform> m_Crate;  // keeps its world orientation
    float m_JetRatio = -1.0f;                // below 0 before the jet, 0..1 while it crosses, above 1 after

private:
    void OnGridObjectLoaded(const AssetLoader::HandlePtr& handle, unsigned generation);
    void InitializeVisual(const GridObject& gridObjectTemplate);
    /// Removes the destructible pieces standing under an x by z footprint.
    void ClearFootprint(int x, int z) const;
    void SetHologramMaterials(Engine::GameObject* visual);
    void DisposeVisual();

    AssetLoader::HandlePtr m_GridObjectHandle;  // the loaded piece template
    Engine::Ref<Engine::GameObject> m_VisualInstance;
    bool m_IsActive = false;
    std::optional<GridObjectPlacement> m_GridObjectPlacement;
    std::string m_HintGridMaterialGroupID;
    std::set<std::string> m_GridObjectMaterialGroupIDs;
    Grid* m_Grid = nullptr;
    GridHandler* m_GridHandler = nullptr;
    unsigned m_LoadGeneration = 0;  // bumped by every load and disposal: late completions are ignored
};

}  // namespace Tamsel::Racing
