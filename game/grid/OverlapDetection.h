// A free-form decoration's overlap test (a grid-object component of its
// template). While the decoration is dragged or turned, the builder's overlap
// camera renders its capture areas: track under it makes it invalid (it is
// highlighted and cannot be placed), and the nearby decorations it covers are
// greyed and destroyed, with an explosion, when it is released. Each
// decoration gets private copies of its materials for the test, so that its
// identifier and height offset reach the overlap render.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Bounds.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/OverlapCamera.h"

namespace Engine {
class Material;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {
class Tile;
}

namespace Tamsel::Racing::Grids::Component {

class OverlapDetection : public GridObjectComponent {
public:
    using sCameraCapturePoint = BuilderMode::sCameraCapturePoint;

    static constexpr std::string_view EXPLOSION_PARTICLE = "ExplosionParticle";
    /// The height at which a picked-up object is held.
    static constexpr float HELD_HEIGHT = 3.0f;
    /// The most decorations one test tells apart: their identifiers go through 8 bits of green.
    static constexpr int MAX_IDENTIFIED_DECORATIONS = 255;

    OverlapDetection();
    ~OverlapDetection() override;

    // --- Hooks
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void OnObjectSelected() override;
    void OnObjectMoved() override;
    void OnObjectDeselected() override;
    void OnObjectRotated() override;
    void OnGridObjectVisualInitialized(AssetVisual* gridObjectVisual) override;

    // --- Results of the last test
    bool HasOverlap() const { return m_HasTrackOverlap || m_HasDecorationOverlap; }
    bool HasTrackOverlap() const { return m_HasTrackOverlap; }
    void SetHasTrackOverlap(bool value) { m_HasTrackOverlap = value; }
    bool HasDecorationOverlap() const { return m_HasDecorationOverlap; }
    /// The attachment height less the held height: how far down the dragged picture goes.
    float HeightOffset() const;
    const std::vector<Engine::Ref<OverlapDetection>>& OverlappedDecorations() const { return m_OverlappedDecorations; }
    bool IsSelected() const { return m_IsSelected; }

    // --- Materials
    /// Gives the visual private copies of its materials (made once), with the identifier.
    void SetDuplicateMaterials(float decorationID);
    /// Sets the height offset on the copies and extends this object's render
    /// bounds down by it (from the bounds it has without the offset).
    void SetHeight(float heightOffset);
    /// Puts the visual back on its source materials; `destroyMaterials` drops the copies.
    void RestoreMaterials(bool destroyMaterials);
    /// The grey look of a decoration about to be deleted.
    void SetDeletionHighLight(bool isOn);
    /// Runs the test and shows the result in the highlight and the greyed decorations.
    void UpdateHighlightColor();
    /// Restores the materials and destroys the decorations found under this one.
    void OnPlacementEnd();
    void PlayDestructionParticles();
    /// The copies' value of a property (NaN without copies), for the visual checks.
    float CopiedMaterialFloat(std::string_view property) const;

    /// The first index whose identifier (k + 1) / size lies within the margin of the value, or -1.
    static int GetClosestDecorationIndex(const std::vector<Engine::Ref<OverlapDetection>>& decorations,
                                         float targetValue, float marginOfError);

    // --- Entry points of the authoring tools
    void OnTrackPiecePlaced(float decorationID);
    void OnTrackPieceResolved() { RestoreMaterials(false); }
    void OnSelected();

    std::vector<sCameraCapturePoint> m_CameraCapturePoints;  // the decoration's capture areas
    bool m_DrawGizmos = true;                                // draw the areas in the authoring tools

    static void DescribeFields(Engine::FieldTable<OverlapDetection>& f);

private:
    std::vector<Engine::MeshRenderer*> VisualRenderers() const;
    void RecordMeshFilters();
    void ComputeOverlapBounds();
    void CollectSurroundingTiles();

    // Source material -> its private copy, in the order they were met.
    std::vector<std::pair<std::shared_ptr<Engine::Material>, std::shared_ptr<Engine::Material>>> m_ReplacementMaterials;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_ReplacedRenderers;  // renderers that show a copy
    std::vector<Engine::Ref<Engine::MeshFilter>> m_MeshFilters;          // every mesh filter of the visual
    bool m_HasTrackOverlap = false;
    bool m_HasDecorationOverlap = false;
    std::vector<Engine::Ref<OverlapDetection>> m_OverlappedDecorations;  // found under this one at the last test
    std::vector<Engine::Ref<OverlapDetection>> m_DecorationList;         // nearby decorations of the current test
    std::vector<Tile*> m_SurroundingTiles;                               // tiles under the capture areas
    std::vector<Tile*> m_SurroundingTilesAndNeighbours;                  // and their neighbours
    Engine::Bounds m_OverlapBounds;                                      // world bounds of all capture areas
    bool m_IsSelected = false;                                           // being dragged or turned
};

}  // namespace Tamsel::Racing::Grids::Component

namespace Tamsel::Racing {
using Grids::Component::OverlapDetection;
}
