// The base of the garage screen's states: a flow state whose id is a value
// of eGarageStateID, with the garage context it belongs to at hand.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/framework/states/TypedMachineState.h"
#include "game/garage/eGarageStateID.h"

namespace Tamsel::Racing {

class GarageContext;

class GarageState : public TypedMachineState<eGarageStateID, FlowMachineState> {
public:
    void Initialize(MachineContext* context) override;
    void OnDestroy() override { m_CurrentContext.reset(); }
    /// The garage's own refusal of a state id typed by hand (logged as an error).
    void OnValidate() override;
    /// The owner as a garage context (null before Initialize).
    GarageContext* CurrentContext() const { return m_CurrentContext.get(); }

    static void DescribeFields(Engine::FieldTable<GarageState>& /*f*/) {}

protected:
    explicit GarageState(const eGarageStateID& id) : TypedMachineState(id, "GarageState", "Garage") {}

private:
    Engine::Ref<GarageContext> m_CurrentContext;  // looked up once
};

}  // namespace Tamsel::Racing
