// The puzzle data of a piece of a built-in puzzle map.
// Stand-in: the puzzle flags' effects and the tutorial data.
// It is carried through the track file under
// "Tamsel.Racing.Grids.Component.PuzzleDataComponent".
// It keeps the record it was loaded with and saves it back unchanged, so a
// puzzle map read and written again keeps its puzzle data.
#pragma once

#include "framework/core/json/JsonValue.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing::Grids::Component {

class PuzzleDataComponent : public GridObjectComponent {
public:
    static constexpr std::string_view FULL_NAME = "Tamsel.Racing.Grids.Component.PuzzleDataComponent";

    Json::JsonObjectPtr Save() override;
    void Load(const Json::JsonObjectPtr& table) override;

    const Json::JsonObjectPtr& Record() const { return m_Record; }

private:
    Json::JsonObjectPtr m_Record;  // a copy of the loaded record
};

}  // namespace Tamsel::Racing::Grids::Component
