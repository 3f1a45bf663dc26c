// The base of the main menu's states: a flow state whose id is a value of
// eMainMenuStateID, with the main-menu context it belongs to at hand. A
// state id typed by hand in the scene is refused when the scene loads.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/framework/states/TypedMachineState.h"
#include "game/mainmenu/eMainMenuStateID.h"

namespace Tamsel::Racing {

class RXMainMenuContext;

class MainMenuState : public TypedMachineState<eMainMenuStateID, FlowMachineState> {
public:
    static constexpr std::string_view HAND_TYPED_ID_ERROR =
        "[MainMenuState] Main menu states do not allow users to custom set their state id through text field, use "
        "eMainMenuStateID instead.";

    void Initialize(MachineContext* context) override;
    void OnDestroy() override { m_CurrentContext.reset(); }
    /// Logs the refusal (an error) while the free-text id shows, and hides it.
    void OnValidate() override;
    /// The view has loaded (the context passes it on to every main-menu state).
    virtual void OnViewLoaded() {}
    /// The owner as a main-menu context (null before Initialize).
    RXMainMenuContext* CurrentContext() const { return m_CurrentContext.get(); }

    static void DescribeFields(Engine::FieldTable<MainMenuState>& /*f*/) {}

protected:
    /// Touch handling on or off (nothing without a touch manager).
    static void SetTouchHandling(bool on);

    explicit MainMenuState(const eMainMenuStateID& id) : TypedMachineState(id, "MainMenuState", "Main menu") {}

private:
    Engine::Ref<RXMainMenuContext> m_CurrentContext;  // looked up once
};

}  // namespace Tamsel::Racing
