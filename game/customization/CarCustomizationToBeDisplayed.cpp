/*
 * Shows the card of a list entry with a visual borrowed from a pool, and returns it when the entry
 * is disabled. Initialize stores the pool and the card info, OnEnable or Initialize itself then
 * calls ShowCards, and OnDisable or CleanUp calls HideCards. The _initialized flag marks that a
 * visual is on loan, so showing twice does not borrow twice. Card infos outlive a hide; the
 * visuals do not.
 */
#include "game/customization/CarCustomizationToBeDisplayed.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/customization/CarCustomizationCardInfo.h"
#include "game/customization/CarCustomizationCardVisual.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/customization/CarCustomizationVisualPool.h"

namespace Tamsel::Racing {

void CarCustomizationToBeDisplayed::Awake() {
    // The spot carries the size and each card sits under it at scale one, so a _cardSpotScale of
    // 0.5 shows the card at half size.
    if (Engine::Transform* spot = _cardSpot.get())
        spot->setLocalScale(Engine::Vector3(_cardSpotScale, _cardSpotScale, _cardSpotScale));
}

void CarCustomizationToBeDisplayed::Initialize(CarCustomizationUIManager* uiManager,
                                               const std::shared_ptr<CarCustomizationCardInfo>& carCardInfo,
                                               const std::shared_ptr<VehicleDefinition>& definition,
                                               bool initiallySelected) {
    _carCustomizationUIManager = uiManager;
    // Stored before ShowCards can run below. An OnEnable that comes before Initialize finds no
    // pool and shows nothing.
    _carCardVisualPool = uiManager != nullptr ? uiManager->CarCardVisualPool() : nullptr;
    if (!carCardInfo) return;
    _carCardInfos.push_back(carCardInfo);
    carCardInfo->Init(uiManager, definition, initiallySelected);
    // An entry that is already active has had its OnEnable, so the card is shown here; an inactive
    // one waits for the next OnEnable.
    if (gameObject()->activeInHierarchy()) ShowCards();
}

void CarCustomizationToBeDisplayed::OnEnable() { ShowCards(); }

void CarCustomizationToBeDisplayed::OnDisable() { HideCards(); }

void CarCustomizationToBeDisplayed::ShowCards() {
    if (_initialized) return;
    CarCustomizationVisualPool* pool = _carCardVisualPool.get();
    if (pool == nullptr) return;
    for (const auto& info : _carCardInfos) {
        CarCustomizationCardVisual* visual = pool->GetCarCardVisual();
        if (visual == nullptr) continue;
        Engine::Transform* t = visual->transform();
        t->SetParent(_cardSpot.get() != nullptr ? _cardSpot.get() : transform(), false);
        // A pooled visual can still carry the placement of its last use, so position and scale are
        // reset.
        t->setLocalPosition(Engine::Vector3::zero);
        t->setLocalScale(Engine::Vector3::one);
        visual->gameObject()->SetActive(true);
        _carCardVisuals.emplace_back(visual);
        // The info gets its visual before its button is set up, and the visual is initialised
        // last.
        info->SetupCarCardVisual(visual);
        info->SetupCardButton();
        visual->Init(_carCustomizationUIManager.get(), info.get());
        // Set only after a visual was obtained; if the pool gave none, a later call tries again.
        _initialized = true;
    }
}

void CarCustomizationToBeDisplayed::HideCards() {
    _initialized = false;
    // Buttons are unhooked while the infos still have their visuals, before these go back to the
    // pool.
    for (const auto& info : _carCardInfos) info->CleanUpCardButton();
    CarCustomizationVisualPool* pool = _carCardVisualPool.get();
    for (const auto& ref : _carCardVisuals) {
        CarCustomizationCardVisual* visual = ref.get();
        if (visual == nullptr) continue;
        visual->CleanUp();
        if (pool != nullptr) pool->ReleaseCarCardVisual(visual);
    }
    // Clears the infos' links so that none keeps pointing at a visual the pool may lend to another
    // entry.
    for (const auto& info : _carCardInfos) info->SetupCarCardVisual(nullptr);
    _carCardVisuals.clear();
}

void CarCustomizationToBeDisplayed::CleanUp() {
    // Must come before the infos are cleared, because HideCards walks them to unhook the buttons.
    HideCards();
    _carCardInfos.clear();
    _carCardVisuals.clear();
    _carCustomizationUIManager.reset();
}

void CarCustomizationToBeDisplayed::DescribeFields(Engine::FieldTable<CarCustomizationToBeDisplayed>& f) {
    f.Field("_cardSpot", &CarCustomizationToBeDisplayed::_cardSpot);
    f.Field("_cardSpotScale", &CarCustomizationToBeDisplayed::_cardSpotScale);
}

}  // namespace Tamsel::Racing
