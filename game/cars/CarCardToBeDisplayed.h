// The part of one car-list scroll item that the scroller shows: the spots
// its cards sit in. While the item is on screen each of its cards borrows a
// visual from the player's pool; when it leaves, the visuals go back.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class CarCardInfo;
class CarCardVisual;
class CarCardVisualPool;
class CarSelectionUIManager;
class VehicleDefinition;

class CarCardToBeDisplayed : public Engine::Behaviour {
public:
    static constexpr float IPHONE_SINGLEPLAYER_ONE_ROW_SCALE = 1.25f;
    static constexpr float IPHONE_MULTIPLAYER_ONE_ROW_SCALE = 1.15f;

    /// Takes the UI manager and its pool, adds the card and initialises it.
    void Initialize(CarSelectionUIManager* uiManager, const std::shared_ptr<CarCardInfo>& carCardInfo,
                    std::shared_ptr<VehicleDefinition> vehicleDefinition, bool initiallySelected);
    /// Forgets the cards and gives the visuals back.
    void CleanUp();
    int NumCardSpots() const { return static_cast<int>(m_CardSpots.size()); }
    float CardSpotScale() const { return m_CardSpotScale; }
    const std::vector<Engine::Ref<CarCardVisual>>& BorrowedVisuals() const { return m_CarCardVisuals; }

    /// The spot scale: 1.15 on the two-player screen, else 1.25.
    void Awake() override;
    /// Shown: each card borrows a visual in the spot of its index.
    void OnEnable() override;
    /// Hidden: the visuals go back to the pool.
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CarCardToBeDisplayed>& f);

    std::vector<Engine::Ref<Engine::Transform>> m_CardSpots;  // set in the template

private:
    void BorrowVisuals();
    void ReturnVisuals();

    Engine::Ref<CarSelectionUIManager> m_CarSelectionUIManager;
    Engine::Ref<CarCardVisualPool> m_CarCardVisualPool;
    std::vector<std::shared_ptr<CarCardInfo>> m_CarCardInfos;
    std::vector<Engine::Ref<CarCardVisual>> m_CarCardVisuals;  // borrowed from the pool
    float m_CardSpotScale = 1.0f;
};

}  // namespace Tamsel::Racing
