#include "game/grid/components/PickupComponent.h"

#include <charconv>

namespace Tamsel::Rallux::GameModes::RaceMode::Pickups {

Tamsel::Json::JsonObjectPtr PickupComponent::Save() {
    return Tamsel::Json::MakeObject({{std::string(PICKUP_PATTERN_INDEX_KEY), std::to_string(m_PickupPatternIndex)},
                                     {std::string(PICKUP_PATTERN_NAME_KEY), m_PickupPatternName}});
}

void PickupComponent::Load(const Tamsel::Json::JsonObjectPtr& table) {
    if (!table) return;
    if (const auto* value = table->Find(PICKUP_PATTERN_INDEX_KEY); value != nullptr && value->IsString()) {
        const std::string& text = value->AsString();
        int index = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
        if (error == std::errc() && end == text.data() + text.size()) m_PickupPatternIndex = index;
    }
    if (const auto* value = table->Find(PICKUP_PATTERN_NAME_KEY); value != nullptr && value->IsString())
        m_PickupPatternName = value->AsString();
}

}  // namespace Tamsel::Rallux::GameModes::RaceMode::Pickups
