// The scene's track grid (a component service).
// Stand-in: the tiles and the placement of pieces.
// It holds only what the stage relies on so far: its attributes, of which
// the grid id names the track (the stage keeps it equal to its own stage id).
#pragma once

#include <string>

#include "engine/content/FieldTable.h"
#include "game/framework/services/SerializedRacingService.h"

namespace Tamsel::Racing {

class Grid : public SerializedRacingService {
public:
    /// The grid's saved attributes.
    struct GridAttributes {
        std::string GridID;  // id of the track on the grid
    };

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::Grid;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::Grid; }

    GridAttributes& Attributes() { return m_Attributes; }
    const GridAttributes& Attributes() const { return m_Attributes; }

    static void DescribeFields(Engine::FieldTable<Grid>&) {}

private:
    GridAttributes m_Attributes;
};

}  // namespace Tamsel::Racing
