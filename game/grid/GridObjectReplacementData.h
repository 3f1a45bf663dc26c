// One replacement record: the object to create when its piece is replaced,
// the tile (1-based index, -1 for none) it goes on and the way it faces.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class GridHandler;

struct GridObjectReplacementData {
    std::string m_ReplacementGridObjectAsset;  // the asset path of the object to create
    Engine::Vector3 m_ReplacementGridObjectForward = Engine::Vector3::forward;
    int m_TileIndexToAttach = -1;

    const std::string& ReplacementGridObjectID() const { return m_ReplacementGridObjectAsset; }
    Engine::Vector3 ReplacementGridObjectForward() const { return m_ReplacementGridObjectForward; }
    int TileIndexToAttach() const { return m_TileIndexToAttach; }

    /// The tile under the anchor (-1 without handler or tile) and the anchor's forward.
    void UpdateParameters(const Engine::Transform* replacementObjectAnchor, const GridHandler* gridHandler);
    void CleanUp() {}

    friend bool operator==(const GridObjectReplacementData&, const GridObjectReplacementData&) = default;

    static void DescribeFields(Engine::FieldTable<GridObjectReplacementData>& fields);
};

}  // namespace Tamsel::Racing
