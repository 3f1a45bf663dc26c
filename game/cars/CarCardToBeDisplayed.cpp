/*
 * Pairs the cards of a scroll item with visuals from the pool for as long as the item is enabled.
 * Initialize adds one card per call, while OnEnable and OnDisable borrow and return the visuals.
 * The card list outlives a disable, so the same cards get visuals again at the next enable;
 * CleanUp drops the cards too.
 */
#include "game/cars/CarCardToBeDisplayed.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarCardVisualPool.h"
#include "game/cars/CarSelectionUIManager.h"

namespace Tamsel::Racing {

void CarCardToBeDisplayed::Awake() {
    // Without a flow manager the single-player scale applies.
    const bool multiplayer =
        !Flow::FlowManager::IsInstanceNull() &&
        Flow::FlowManager::Instance()->LastUsedActionKey() == CarCardVisual::MULTIPLAYER_ACTION_KEY;
    m_CardSpotScale = multiplayer ? IPHONE_MULTIPLAYER_ONE_ROW_SCALE : IPHONE_SINGLEPLAYER_ONE_ROW_SCALE;
    for (const auto& spot : m_CardSpots)
        if (Engine::Transform* t = spot.get()) t->setLocalScale(Engine::Vector3::one * m_CardSpotScale);
}

void CarCardToBeDisplayed::Initialize(CarSelectionUIManager* uiManager, const std::shared_ptr<CarCardInfo>& carCardInfo,
                                      std::shared_ptr<VehicleDefinition> vehicleDefinition, bool initiallySelected) {
    m_CarSelectionUIManager = uiManager;
    m_CarCardVisualPool = uiManager ? uiManager->GetCarCardVisualPool() : nullptr;
    m_CarCardInfos.push_back(carCardInfo);
    carCardInfo->Init(uiManager, std::move(vehicleDefinition), initiallySelected);
    // BorrowVisuals does nothing while visuals are held, so the return has to come first. With one
    // card shown and a second added, one visual goes back and two are borrowed.
    if (isActiveAndEnabled()) {
        // Already on screen: the new card shows at once.
        ReturnVisuals();
        BorrowVisuals();
    }
}

void CarCardToBeDisplayed::BorrowVisuals() {
    CarCardVisualPool* pool = m_CarCardVisualPool.get();
    if (pool == nullptr || !m_CarCardVisuals.empty()) return;
    for (std::size_t i = 0; i < m_CarCardInfos.size(); ++i) {
        CarCardVisual* visual = pool->GetCarCardVisual();
        // The remaining cards stay without a visual; those lent so far are kept in the list and
        // returned later.
        if (visual == nullptr) return;
        // With two spots, a third card (index 2) sits directly under this object.
        Engine::Transform* spot = i < m_CardSpots.size() ? m_CardSpots[i].get() : transform();
        Engine::Transform* t = visual->transform();
        t->SetParent(spot != nullptr ? spot : transform(), false);
        // Position and scale are reset before Init, which records them as the resting pose; a
        // reused visual may still have its selected scale.
        t->setLocalPosition(Engine::Vector3::zero);
        t->setLocalScale(Engine::Vector3::one);
        m_CarCardVisuals.emplace_back(visual);
        const auto& card = m_CarCardInfos[i];
        card->SetupCarCardVisual(visual);
        card->SetupCardButton();
        visual->Init(m_CarSelectionUIManager.get(), card);
    }
}

void CarCardToBeDisplayed::ReturnVisuals() {
    // The cards let go of their visuals before the pool can lend those to other cards.
    for (const auto& card : m_CarCardInfos) {
        card->CleanUpCardButton();
        card->SetupCarCardVisual(nullptr);
    }
    CarCardVisualPool* pool = m_CarCardVisualPool.get();
    for (const auto& ref : m_CarCardVisuals) {
        CarCardVisual* visual = ref.get();
        if (visual == nullptr) continue;
        visual->CleanUp();
        if (pool != nullptr) pool->ReleaseCarCardVisual(visual);
    }
    m_CarCardVisuals.clear();
}

void CarCardToBeDisplayed::OnEnable() { BorrowVisuals(); }

void CarCardToBeDisplayed::OnDisable() { ReturnVisuals(); }

void CarCardToBeDisplayed::CleanUp() {
    ReturnVisuals();
    m_CarCardInfos.clear();
}

void CarCardToBeDisplayed::OnDestroy() {
    // This needs the pool reference, so it runs before the resets.
    ReturnVisuals();
    m_CarSelectionUIManager.reset();
    m_CarCardVisualPool.reset();
}

void CarCardToBeDisplayed::DescribeFields(Engine::FieldTable<CarCardToBeDisplayed>& f) {
    f.Field("m_CardSpots", &CarCardToBeDisplayed::m_CardSpots);
}

}  // namespace Tamsel::Racing
