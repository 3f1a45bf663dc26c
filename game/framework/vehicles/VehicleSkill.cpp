/*
 * Rolls random skill ratings, finds a skill by its type and copies the three skills from one car's
 * collection to another's.
 */
#include "game/framework/vehicles/VehicleSkill.h"

#include "engine/Random.h"

namespace Tamsel::Racing::Vehicles {

void VehicleSkill::Randomize() {
    // Each roll is bounded below by the one before, so min <= value <= max holds without clamping.
    // A minimum of 9 forces all three to 9.
    m_MinValue = Engine::Random::Range(Limits::MIN, Limits::MAX);
    m_MaxValue = Engine::Random::Range(m_MinValue, Limits::MAX);
    m_Value = m_MinValue == m_MaxValue ? m_MinValue : Engine::Random::Range(m_MinValue, m_MaxValue);
}

VehicleSkill* VehicleSkillCollection::Get(VehicleSkill::eType type) {
    switch (type) {
        case VehicleSkill::eType::ACCELERATION:
            return &m_Acceleration;
        case VehicleSkill::eType::BLAST:
            return &m_Blast;
        case VehicleSkill::eType::SPEED:
            return &m_Speed;
        default:
            return nullptr;
    }
}

void VehicleSkillCollection::TransferSkills(const VehicleSkillCollection& other) {
    auto transfer = [](VehicleSkill& to, const VehicleSkill& from) {
        // The range must go first, because SetValue clamps to the target's current range: in a
        // fresh skill (0 to 0), a value of 7 would be stored as 0.
        to.SetMinValue(from.MinValue());
        to.SetMaxValue(from.MaxValue());
        to.SetValue(from.Value());
    };
    transfer(m_Acceleration, other.m_Acceleration);
    transfer(m_Blast, other.m_Blast);
    transfer(m_Speed, other.m_Speed);
}

}  // namespace Tamsel::Racing::Vehicles
