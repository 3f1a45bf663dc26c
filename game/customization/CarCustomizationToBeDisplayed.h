// The spot of one list entry that shows its card: while the entry is on
// screen it borrows a card visual from the pool, places it under the card
// spot and wires the card's button; when hidden it gives the visual back.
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

class CarCustomizationCardInfo;
class CarCustomizationCardVisual;
class CarCustomizationUIManager;
class CarCustomizationVisualPool;
class VehicleDefinition;

class CarCustomizationToBeDisplayed : public Engine::Behaviour {
public:
    static constexpr int CardSpotCount = 1;

    void Initialize(CarCustomizationUIManager* uiManager, const std::shared_ptr<CarCustomizationCardInfo>& carCardInfo,
                    const std::shared_ptr<VehicleDefinition>& definition, bool initiallySelected);
    void CleanUp();
    const std::vector<std::shared_ptr<CarCustomizationCardInfo>>& CardInfos() const { return _carCardInfos; }
    const std::vector<Engine::Ref<CarCustomizationCardVisual>>& CardVisuals() const { return _carCardVisuals; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void DescribeFields(Engine::FieldTable<CarCustomizationToBeDisplayed>& f);

    Engine::Ref<Engine::Transform> _cardSpot;
    float _cardSpotScale = 1.0f;

private:
    void ShowCards();
    void HideCards();

    Engine::Ref<CarCustomizationUIManager> _carCustomizationUIManager;
    Engine::Ref<CarCustomizationVisualPool> _carCardVisualPool;
    std::vector<std::shared_ptr<CarCustomizationCardInfo>> _carCardInfos;
    std::vector<Engine::Ref<CarCustomizationCardVisual>> _carCardVisuals;
    bool _initialized = false;
};

}  // namespace Tamsel::Racing
