// Car selection as the back button sees it.
// Stand-in: the car lists, the showroom, the players' choices and the race start.
// The screen holds one selection
// context per player, each with its interface manager and that manager's
// back action, and installs the car-selection chain while loaded.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/backbutton/BackButtonScreenView.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"

namespace Tamsel::Racing {

class CarSelectionUIManager : public Engine::Behaviour {
public:
    /// The manager's back-button handler; here it only counts the calls.
    virtual void TriggerBackButtonAction() { ++m_BackButtonActions; }
    int BackButtonActions() const { return m_BackButtonActions; }

private:
    int m_BackButtonActions = 0;
};

class CarSelectionContext : public Engine::Behaviour {
public:
    Engine::Ref<CarSelectionUIManager> m_CarSelectionUIManager;

    static void DescribeFields(Engine::FieldTable<CarSelectionContext>& f);
};

class CarSelectionView : public BackButtonScreenView<VehicleSelectionBackButtonService> {
public:
    std::vector<Engine::Ref<CarSelectionContext>> m_CarSelectionContexts;  // one per player, in seat order

    static void DescribeFields(Engine::FieldTable<CarSelectionView>& f);
};

}  // namespace Tamsel::Racing
