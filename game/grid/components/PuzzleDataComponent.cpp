#include "game/grid/components/PuzzleDataComponent.h"

namespace Tamsel::Racing::Grids::Component {

Json::JsonObjectPtr PuzzleDataComponent::Save() {
    if (!m_Record) return nullptr;
    return std::make_shared<Json::JsonObject>(*m_Record);
}

void PuzzleDataComponent::Load(const Json::JsonObjectPtr& table) {
    m_Record = table ? std::make_shared<Json::JsonObject>(*table) : nullptr;
}

}  // namespace Tamsel::Racing::Grids::Component
