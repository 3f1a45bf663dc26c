// The look of one card of the editor's car list: a background whose grey
// level the colour-ramp shader turns blue (unselected, locked) or orange
// (selected), the car's sprite (black for a locked card), and the selected
// card's scale and forward offset.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class CarCustomizationCardInfo;
class CarCustomizationUIManager;

class CarCustomizationCardVisual : public Engine::Behaviour {
public:
    static constexpr float BlueColorRamp = 0.6470588f;    // 165/255
    static constexpr float OrangeColorRamp = 0.4901961f;  // 125/255
    static constexpr float ZPositionScaledOriginal = -5.0f;

    void Init(CarCustomizationUIManager* uiManager, CarCustomizationCardInfo* carCardInfo);
    void UpdateCardVisual();
    void SetupCardCarSprite();
    virtual void SetupCarCardBackground();
    void CleanUp();
    UI::UIButton* CardButton() const { return _cardButton.get(); }
    CarCustomizationCardInfo* CardInfo() const { return _carCustomizationCardInfo; }

    static void DescribeFields(Engine::FieldTable<CarCustomizationCardVisual>& f);

    // Authored.
    Engine::Vector3 CarSelectedScale{1.0f, 1.0f, 1.0f};
    float CarSelectedZOffset = -7.0f;
    Engine::Vector3 MonsterTrucksLocalPosition{-0.1f, 8.2f, -5.27f};
    Engine::Vector3 CarLocalPosition{0.0f, 0.0f, -7.0f};
    Engine::Ref<Sprites::TamselSprite> _cardBackground;
    Engine::Ref<Sprites::TamselSprite> _carSprite;
    Engine::Ref<UI::UIButton> _cardButton;

private:
    CarCustomizationCardInfo* _carCustomizationCardInfo = nullptr;  // the card shown; it owns this borrow
    Engine::Ref<CarCustomizationUIManager> _carCustomizationUIManager;
    Engine::Vector3 _cardOriginalScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 _cardSelectedScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 _cardOriginalLocalPosition;
    Engine::Vector3 _cardSelectedLocalPosition;
};

}  // namespace Tamsel::Racing
