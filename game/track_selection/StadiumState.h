// The base of every stadium state: a flow state whose id, a value of
// eStadiumStateID, is chosen per state object in the scene, with the
// stadium context it belongs to at hand.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/track_selection/eStadiumStateID.h"

namespace Tamsel::Racing {

class StadiumContext;

class StadiumState : public FlowMachineState {
public:
    /// The state's id (an eStadiumStateID value), set in the scene.
    std::string m_StadiumStateID = eStadiumStateID::IDLE.Value();

    /// The base initialisation, then the scene's id becomes the state's id;
    /// an id that names no stadium state throws InvalidCastException.
    void Initialize(MachineContext* context) override;
    /// The stadium's own refusal of a state id typed by hand (logged as an error).
    void OnValidate() override;
    void OnDestroy() override { m_CurrentContext.reset(); }

    /// The owner as a stadium context (looked up once; null before Initialize).
    StadiumContext* CurrentContext();

    static void DescribeFields(Engine::FieldTable<StadiumState>& f);

private:
    Engine::Ref<StadiumContext> m_CurrentContext;
};

}  // namespace Tamsel::Racing
