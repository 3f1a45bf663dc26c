// A small bar of notches for stat gauges: `MaxValue` notches show, the first
// `Value` of them filled; the units past the maximum are hidden.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class DiscreteProgressBarUnit : public Engine::Behaviour {
public:
    static constexpr std::string_view STATS_BAR_NOTCH_FILLED = "StatsBar_NotchFilled";
    static constexpr std::string_view STATS_BAR_NOT_EMPTY = "StatsBar_NotchEmpty";

    void SetSprite(std::string_view spriteID);
    void SetSlotSprite(Sprites::TamselSprite* sprite);

    static void DescribeFields(Engine::FieldTable<DiscreteProgressBarUnit>& f);

private:
    Engine::Ref<Sprites::TamselSprite> m_SlotTamselSprite;
};

class DiscreteProgressBar : public Engine::Behaviour {
public:
    /// A list's length, 0 for none.
    template <typename T>
    static int GetCount(const std::vector<T>* list) {
        return list != nullptr ? static_cast<int>(list->size()) : 0;
    }

    int MaxValue() const { return m_MaxValue; }
    int Value() const { return m_Value; }
    /// Clamped to [0, number of units], then redrawn.
    void SetMaxValue(int value);
    /// Clamped to [0, MaxValue], then redrawn.
    void SetValue(int value);

    std::vector<Engine::Ref<DiscreteProgressBarUnit>>& Units() { return m_Units; }

    static void DescribeFields(Engine::FieldTable<DiscreteProgressBar>& f);

private:
    void Redraw();

    int m_MaxValue = 0;
    int m_Value = 0;
    std::vector<Engine::Ref<DiscreteProgressBarUnit>> m_Units;
};

}  // namespace Tamsel::Racing
