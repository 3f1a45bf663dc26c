/*
 * Poses and colours one card of the car list from the state its card info reports. Init stores the
 * info and the manager, measures the resting pose, derives the selected one from it, then calls
 * UpdateCardVisual, which moves and scales the card before it redraws the background and the car
 * sprite. Both drawing steps read the state from the card info again, so the card holds no copy of
 * it, and UpdateCardVisual has to be called again after the state changes. CleanUp drops the card
 * info and the manager but leaves the look as it was.
 */
#include "game/customization/CarCustomizationCardVisual.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/customization/CarCustomizationCardInfo.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/framework/definitions/VehicleDefinition.h"

namespace Tamsel::Racing {

using eCarCardState = CarCustomizationCardInfo::eCarCardState;

// The transform must be in its resting pose here: its scale and position are stored as the
// unselected look, and the selected position is built on them. With a resting z of -5 and the
// default offset of -7, a selected card sits at z -12.
void CarCustomizationCardVisual::Init(CarCustomizationUIManager* uiManager, CarCustomizationCardInfo* carCardInfo) {
    _carCustomizationUIManager = uiManager;
    _carCustomizationCardInfo = carCardInfo;
    _cardSelectedScale = CarSelectedScale;
    _cardOriginalScale = transform()->localScale();
    _cardOriginalLocalPosition = transform()->localPosition();
    _cardSelectedLocalPosition = _cardOriginalLocalPosition + Engine::Vector3(0.0f, 0.0f, CarSelectedZOffset);
    UpdateCardVisual();
}

void CarCustomizationCardVisual::UpdateCardVisual() {
    Engine::Transform* t = transform();
    // This position, with x and z replaced and y kept, lasts only for a card in neither branch
    // below, such as one without card info, because both branches overwrite it.
    t->setLocalPosition(Engine::Vector3(0.0f, t->localPosition().y, ZPositionScaledOriginal));
    const eCarCardState state =
        _carCustomizationCardInfo ? _carCustomizationCardInfo->CurrentCardState() : eCarCardState::None;
    if (state == eCarCardState::Selected) {
        t->setLocalScale(_cardSelectedScale);
        t->setLocalPosition(_cardSelectedLocalPosition);
    } else if (state == eCarCardState::UnSelected || state == eCarCardState::Locked) {
        t->setLocalScale(_cardOriginalScale);
        t->setLocalPosition(_cardOriginalLocalPosition);
    }
    SetupCarCardBackground();
    SetupCardCarSprite();
}

void CarCustomizationCardVisual::SetupCarCardBackground() {
    Sprites::TamselSprite* background = _cardBackground.get();
    if (background == nullptr) return;
    const eCarCardState state =
        _carCustomizationCardInfo ? _carCustomizationCardInfo->CurrentCardState() : eCarCardState::None;
    // Any state without a ramp level of its own keeps full white.
    float grey = 1.0f;
    if (state == eCarCardState::UnSelected || state == eCarCardState::Locked)
        grey = BlueColorRamp;
    else if (state == eCarCardState::Selected)
        grey = OrangeColorRamp;
    background->SetColor(Engine::Color(grey, grey, grey, 1.0f));
}

void CarCustomizationCardVisual::SetupCardCarSprite() {
    Sprites::TamselSprite* sprite = _carSprite.get();
    if (sprite == nullptr || _carCustomizationCardInfo == nullptr) return;
    const std::string& name = _carCustomizationCardInfo->CarSpriteName();
    // Switching within the atlas is tried first. The name is set directly when there is no atlas
    // or the switch did not end on that sprite.
    if (sprite->AtlasData() != nullptr) sprite->SwitchSprite(name);
    if (sprite->CurrentSprite() != name) sprite->SetCurrentSprite(name);
    const bool locked = _carCustomizationCardInfo->CurrentCardState() == eCarCardState::Locked;
    // White is set explicitly so that a card shown as locked before loses its black.
    sprite->SetColor(locked ? Engine::Color(0.0f, 0.0f, 0.0f, 1.0f) : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    const auto& definition = _carCustomizationCardInfo->VehicleDefinition();
    // Without a vehicle definition the sprite takes the ordinary car position.
    const bool truck = definition && definition->IsMonsterTruck();
    sprite->transform()->setLocalPosition(truck ? MonsterTrucksLocalPosition : CarLocalPosition);
}

void CarCustomizationCardVisual::CleanUp() {
    _carCustomizationCardInfo = nullptr;
    _carCustomizationUIManager.reset();
}

void CarCustomizationCardVisual::DescribeFields(Engine::FieldTable<CarCustomizationCardVisual>& f) {
    using V = CarCustomizationCardVisual;
    f.Field("CarSelectedScale", &V::CarSelectedScale);
    f.Field("CarSelectedZOffset", &V::CarSelectedZOffset);
    f.Field("MonsterTrucksLocalPosition", &V::MonsterTrucksLocalPosition);
    f.Field("CarLocalPosition", &V::CarLocalPosition);
    f.Field("_cardBackground", &V::_cardBackground);
    f.Field("_carSprite", &V::_carSprite);
    f.Field("_cardButton", &V::_cardButton);
}

}  // namespace Tamsel::Racing
