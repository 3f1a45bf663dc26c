// The main-menu pieces sample's driver ("Scenes/MainMenuPiecesSample"): the
// menu's podium with its bar filled to `m_Ratio` and the car of the day
// standing on its platform, and the mini garage whose two showcase cars are
// drawn only inside its stencil window, swapping once both have loaded.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class MainMenuCarOfDayManager;
class MainMenuGarageManager;
class PodiumController;

class MainMenuPiecesSample final : public Engine::Behaviour {
public:
    Engine::Ref<PodiumController> m_Podium;
    Engine::Ref<MainMenuCarOfDayManager> m_CarOfDay;
    Engine::Ref<MainMenuGarageManager> m_Garage;
    float m_Ratio = 0.5f;  // the podium bar's forced ratio

    static void DescribeFields(Engine::FieldTable<MainMenuPiecesSample>& fields);
    /// Registers the type (once) under the name the scene gives it.
    static void RegisterType();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Begin();

    bool m_Begun = false;  // the pieces are initialized
};

}  // namespace Tamsel::Racing
