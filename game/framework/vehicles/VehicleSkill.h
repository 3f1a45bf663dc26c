// A car's rating in one skill (acceleration, blast or speed) within its own
// range, and the three skills of a car together.
#pragma once

namespace Tamsel::Racing::Vehicles {

class VehicleSkill {
public:
    struct Limits {
        static constexpr int MIN = 1;
        static constexpr int MAX = 10;
    };
    enum class eType { NONE = -1, ACCELERATION = 0, BLAST = 1, SPEED = 2 };

    int m_MinValue = 0;
    int m_MaxValue = 0;
    int m_Value = 0;

    int MinValue() const { return m_MinValue; }
    void SetMinValue(int value) { m_MinValue = value; }
    int MaxValue() const { return m_MaxValue; }
    void SetMaxValue(int value) { m_MaxValue = value; }
    /// The stored value clamped into [min, max].
    int Value() const { return Clamp(m_Value); }
    /// Stores the value clamped into [min, max].
    void SetValue(int value) { m_Value = Clamp(value); }

    /// min in [1, 10), max in [min, 10), value in [min, max) (min when they meet).
    void Randomize();

private:
    /// Clamps as the engine does: the minimum wins when the range is inverted.
    int Clamp(int value) const {
        if (value < m_MinValue) return m_MinValue;
        if (value > m_MaxValue) return m_MaxValue;
        return value;
    }
};

class VehicleSkillCollection {
public:
    VehicleSkill& Acceleration() { return m_Acceleration; }
    VehicleSkill& Blast() { return m_Blast; }
    VehicleSkill& Speed() { return m_Speed; }
    /// The skill of that type; null for any other value.
    VehicleSkill* Get(VehicleSkill::eType type);
    /// Copies each skill's range and takes its value, clamped to the other's
    /// range and then to the copied one.
    void TransferSkills(const VehicleSkillCollection& other);

private:
    VehicleSkill m_Acceleration;
    VehicleSkill m_Blast;
    VehicleSkill m_Speed;
};

}  // namespace Tamsel::Racing::Vehicles
