// The network's debug menu of development builds: opened by three fingers
// or the C key, it shows the private id and removes it with the network's
// backed-up records. In release builds it never opens.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tamsel::Network {

class TNWDebug : public Engine::Behaviour {
public:
    static constexpr std::string_view ClearedId = "0000-0000-0000-0000";

    Engine::Ref<Engine::GameObject> m_DebugMenu;
    Engine::Ref<Engine::Button> m_CloseMenuButton;
    Engine::Ref<Engine::Button> m_RemoveUUIDKeyChain;
    Engine::Ref<Engine::Button> m_ToggleAdvertisementHelperConsole;
    Engine::Ref<Engine::Button> m_ResetRatingButton;
    Engine::Ref<Engine::Text> m_UUIDKeyChain;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Clears the cloud storage and the private id, and removes the
    /// network's and the play time's records.
    void RemoveUUID();
    /// The console button: shows the ad console's toggle button.
    static void ShowAdvertisementConsoleToggle();

    static void DescribeFields(Engine::FieldTable<TNWDebug>& f);

private:
    void CloseMenu();
    void ShowMenu();
};

}  // namespace Tamsel::Network
