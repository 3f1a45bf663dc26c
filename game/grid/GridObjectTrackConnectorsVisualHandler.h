// The plastic joints of a grid object's track model: blue clasps and orange
// holes (the model calls the holes shadows), found among the visual's
// renderers by their object names. In the builder every hole shows except
// those at the connecting anchors of the neighbouring pieces; in a race
// every clasp and hole is hidden; the clasp and the hole nearest a finish
// line standing on the object stay hidden while it is there.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Renderer;
}

namespace Tamsel::Racing {

class GridObject;
class GridObjectComponent;

class GridObjectTrackConnectorsVisualHandler {
public:
    static constexpr std::string_view TRACK_CONNECTOR_CLASP_NAME = "SimpleTracks_BlueConnector";
    static constexpr std::string_view TRACK_CONNECTOR_SHADOW_NAME = "SimpleTracks_OrangeHole";
    /// A hole at most this far (squared) from a neighbour's connector is hidden.
    static constexpr float NEIGHBOUR_CONNECTOR_SQUARED_DISTANCE = 1.0f;
    /// The joints nearer (squared) than this to a finish line are hidden.
    static constexpr float FINISH_LINE_SQUARED_DISTANCE = 25.0f;

    /// Finds the clasps and holes of the object's visual (none while it has no visual).
    explicit GridObjectTrackConnectorsVisualHandler(GridObject* gridObject);

    /// Finds the clasps and holes again (the visual arrived or changed).
    void Initialize();
    /// In a race hides every joint; in the builder shows the holes but those
    /// at the neighbours' connecting anchors.
    void UpdateTrackConnectorShadows();
    void UpdateVisualsForRaceMode();
    /// Hides the clasp and the hole nearest the finish line, each when nearer than 5 units.
    void DisableRenderersNearFinishLine(const GridObjectComponent* finishLineComponent);
    /// Shows again what the finish line hid.
    void EnableFinishLineRenderers();
    void CleanUp();

    std::vector<Engine::Renderer*> Clasps() const;
    std::vector<Engine::Renderer*> Shadows() const;

private:
    using Renderers = std::vector<Engine::Ref<Engine::Renderer>>;

    void FindRenderers(Renderers& list, std::string_view namePart) const;
    void UpdateForBuilder();
    /// Hides and remembers the list's renderer nearest the position, when strictly within the squared distance.
    void DisableNearest(const Renderers& list, const Engine::Vector3& position);

    Engine::Ref<GridObject> m_GridObject;
    Renderers m_AllTrackConnectorClasps;
    Renderers m_AllTrackConnectorShadows;
    Renderers m_FinishLineDisabledRenderers;  // hidden for the finish line until it leaves
};

}  // namespace Tamsel::Racing
