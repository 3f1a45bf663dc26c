// The garage's floor scroller: the toolkit's recycling list with the
// garage's own rules. The selected floor is the one nearest an optional
// snap-to-end anchor (else the centre point), touches can be switched off,
// floors hidden from the list take no room, each selection change counts one
// garage scroll (auto scrolls excepted), and it answers the garage states'
// look-ups: the floor of a vehicle and the scroll target of a floor.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class GarageScrollDataItem;

class GarageScrollItemController : public UI::Scrollers::ScrollItemController {
public:
    using UI::Scrollers::ScrollItemController::Initialize;

    /// Optional: the reference point of selection, end checks, snapping and centring.
    Engine::Ref<Engine::Transform> m_SnapToEndAnchor;

    /// The controller is set up by Initialize only (the list is not taken on creation).
    void Awake() override {}
    /// Installs a GarageScrollBehavior (deceleration 100), then takes
    /// InitialScrollData, which builds the floor list.
    void Initialize();

    bool AllowTouches() const { return m_AllowTouches; }
    void SetAllowTouches(bool value) { m_AllowTouches = value; }
    Engine::Transform* SnapToEndAnchor() const { return m_SnapToEndAnchor.get(); }
    /// The snap-to-end anchor when set, else the centre point.
    Engine::Transform* ReferencePoint();

    /// The first list index whose floor holds the vehicle, or -1.
    int GetIndexFromVehicle(GameEnums::eVehicleID vehicleID) const;
    /// The index plus one on a 4:3 screen, wrapped to the list size.
    int GetScrollToIndex(int selectedIndex) const;
    /// The entry whose item id is the name of the vehicle's base id, or null.
    GarageScrollDataItem* GetScrollDataItem(GameEnums::eVehicleID vehicleID) const;
    /// The entry at that list index, or null.
    GarageScrollDataItem* GetScrollDataItem(int scrollIndex) const;

    bool OnTouchStart(UI::Scrollers::ScrollTouchController* touchCtrl) override;
    void FindSelectedComponent() override;
    void GetScrollDataItemColliderInfo(const UI::Scrollers::ScrollDataItem* dataItem,
                                       const Engine::GameObject* displayed, Engine::Vector3& size,
                                       Engine::Vector3& center) const override;
    float CalculateScrollerDistance() const override;
    void CenterItemContainers(int startingIndex) override;

    static void DescribeFields(Engine::FieldTable<GarageScrollItemController>& f);

private:
    bool m_AllowTouches = true;  // a refused touch never starts a drag
};

}  // namespace Tamsel::Racing
