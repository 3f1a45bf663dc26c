// The car selection sample's driver ("Scenes/CarSelectionSample"): one
// player's car card list and podium, opened as the car selection screen
// opens a player's choice (one player, the list scrolled to its selected
// card), so a tap on a card puts that car on the podium. The player's
// object waits inactive until the car catalogue is loaded (start-up fills
// it after the scene is up), so its list is built from the whole catalogue.
// The scene may list cars shown unlocked beside the tutorial car, for this
// run only (nothing is saved), so that a tap can put another car on the
// podium.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class CarSelectionContext;

class CarSelectionSample final : public Engine::Behaviour {
public:
    /// The player's context, set in the scene, on an object left inactive.
    Engine::Ref<CarSelectionContext> m_CarSelectionContext;
    /// Cars shown unlocked in this run, set in the scene.
    std::vector<GameEnums::eVehicleID> m_UnlockedCars;

    /// The context was opened.
    bool opened() const { return m_Opened; }

    static void DescribeFields(Engine::FieldTable<CarSelectionSample>& fields);
    /// Registers the type (once) under the name the scene gives it.
    static void RegisterType();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool m_Opened = false;
};

}  // namespace Tamsel::Racing
