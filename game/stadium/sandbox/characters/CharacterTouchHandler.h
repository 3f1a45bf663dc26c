// The truck's touchable part: each touch phase goes to the base handler
// first, then to the truck with the touch being handled.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/stadium/sandbox/touches/BaseTouchHandler.h"

namespace KOVA::Characters {

class Character;

class CharacterTouchHandler : public Touches::BaseTouchHandler {
public:
    Character* GetCharacter() const { return m_Character.get(); }
    void SetCharacter(Character* character) { m_Character = character; }

    /// The base Initialize, then the character.
    void Initialize(Character* character);
    void CleanUp() override;

    void HandleTouchBegan() override;
    void HandleTouchMoved() override;
    void HandleTouchEnded() override;
    void HandleTouchTapped() override;

    /// The touch the next phase hands over.
    const Tamsel::Input::TouchEvent& CurrentTouchEvent() const { return m_CurrentTouchEvent; }
    void SetCurrentTouchEvent(const Tamsel::Input::TouchEvent& touchEvent) { m_CurrentTouchEvent = touchEvent; }

    static void DescribeFields(Engine::FieldTable<CharacterTouchHandler>& fields);

private:
    Engine::Ref<Character> m_Character;
    // Seam: the current touch comes from the base handler's touch handling; touch navigation and touch handlers (subsystem 16).
    Tamsel::Input::TouchEvent m_CurrentTouchEvent;
};

}  // namespace KOVA::Characters
