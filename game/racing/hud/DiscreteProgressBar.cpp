/*
 * Shows a whole number as a row of notches by switching units on or off and swapping their
 * sprites. Both setters clamp their input and then redraw the entire row.
 */
#include "game/racing/hud/DiscreteProgressBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

void DiscreteProgressBarUnit::SetSprite(std::string_view spriteID) {
    if (Sprites::TamselSprite* sprite = m_SlotTamselSprite.get()) sprite->SwitchSprite(spriteID);
}

void DiscreteProgressBarUnit::SetSlotSprite(Sprites::TamselSprite* sprite) { m_SlotTamselSprite = sprite; }

void DiscreteProgressBarUnit::DescribeFields(Engine::FieldTable<DiscreteProgressBarUnit>& f) {
    f.Field("m_SlotTamselSprite", &DiscreteProgressBarUnit::m_SlotTamselSprite);
}

void DiscreteProgressBar::SetMaxValue(int value) {
    // With five units, 8 becomes 5 and -1 becomes 0.
    m_MaxValue = std::clamp(value, 0, GetCount(&m_Units));
    Redraw();
}

void DiscreteProgressBar::SetValue(int value) {
    // Set the maximum first: it starts at 0, so until then a value of 3 is clamped to 0.
    m_Value = std::clamp(value, 0, m_MaxValue);
    Redraw();
}

void DiscreteProgressBar::Redraw() {
    for (int i = 0; i < GetCount(&m_Units); ++i) {
        DiscreteProgressBarUnit* unit = m_Units[static_cast<std::size_t>(i)].get();
        // An empty slot still takes up its position in the count.
        if (unit == nullptr) continue;
        const bool active = i < m_Value || i < m_MaxValue;
        unit->gameObject()->SetActive(active);
        // With eight units, maximum 5 and value 3, units 0 to 2 are filled, 3 and 4 empty, and 5
        // to 7 hidden.
        if (active)
            unit->SetSprite(i < m_Value ? DiscreteProgressBarUnit::STATS_BAR_NOTCH_FILLED
                                        : DiscreteProgressBarUnit::STATS_BAR_NOT_EMPTY);
    }
}

void DiscreteProgressBar::DescribeFields(Engine::FieldTable<DiscreteProgressBar>& f) {
    f.Field("m_MaxValue", &DiscreteProgressBar::m_MaxValue);
    f.Field("m_Value", &DiscreteProgressBar::m_Value);
    f.Field("m_Units", &DiscreteProgressBar::m_Units);
}

}  // namespace Tamsel::Racing
