// The base of a typed state family (vehicle states, builder-mode states,
// racing-mode states, camera modes, ...): the state's id is a value of the
// family's string-valued enumeration, given in code, and the free-text id of
// the editor is refused. A family names its log tag and its plural:
//
//     class VehicleState : public TypedMachineState<eVehicleStateID> {
//     protected:
//         explicit VehicleState(const eVehicleStateID& id)
//             : TypedMachineState(id, "VehicleState", "Vehicle") {}
//     };
#pragma once

#include <string>
#include <string_view>

#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

template <typename TStateId, typename TBase = MachineState>
class TypedMachineState : public TBase {
public:
    const std::string& StateID() const override { return m_TypedStateID->Value(); }
    const TStateId& TypedStateID() const { return *m_TypedStateID; }

    /// Hides the free-text id and logs the family's refusal.
    void OnValidate() override { this->RefuseEditorStateId(m_FamilyTag, m_FamilyName); }

protected:
    TypedMachineState(const TStateId& id, std::string_view familyTag, std::string_view familyName)
        : m_TypedStateID(&id), m_FamilyTag(familyTag), m_FamilyName(familyName) {
        this->SetStateID(id.Value());  // debug messages show the typed id
    }

private:
    const TStateId* m_TypedStateID;  // the family's value; lives for the run
    std::string m_FamilyTag;         // "VehicleState"
    std::string m_FamilyName;        // "Vehicle"
};

}  // namespace Tamsel::Racing
