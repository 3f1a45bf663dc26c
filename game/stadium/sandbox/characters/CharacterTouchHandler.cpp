/*
 * Forwards touch phases to a character after the base handler has dealt with them. Each phase
 * method passes m_CurrentTouchEvent as it stands, so SetCurrentTouchEvent has to run before the
 * phase it belongs to. The character is looked up at every phase; without one, only the base
 * handling takes place.
 */
#include "game/stadium/sandbox/characters/CharacterTouchHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/characters/Character.h"

namespace KOVA::Characters {

void CharacterTouchHandler::Initialize(Character* character) {
    BaseTouchHandler::Initialize();
    m_Character = character;
}

void CharacterTouchHandler::CleanUp() {
    BaseTouchHandler::CleanUp();
    // After this the phase methods still run the base handling but reach no character until one is
    // set again.
    m_Character.reset();
}

void CharacterTouchHandler::HandleTouchBegan() {
    BaseTouchHandler::HandleTouchBegan();
    if (Character* character = m_Character.get()) character->OnTouchBegan(m_CurrentTouchEvent);
}

void CharacterTouchHandler::HandleTouchMoved() {
    BaseTouchHandler::HandleTouchMoved();
    if (Character* character = m_Character.get()) character->OnTouchMoved(m_CurrentTouchEvent);
}

void CharacterTouchHandler::HandleTouchEnded() {
    BaseTouchHandler::HandleTouchEnded();
    if (Character* character = m_Character.get()) character->OnTouchEnded(m_CurrentTouchEvent);
}

void CharacterTouchHandler::HandleTouchTapped() {
    BaseTouchHandler::HandleTouchTapped();
    if (Character* character = m_Character.get()) character->OnTouchTapped(m_CurrentTouchEvent);
}

void CharacterTouchHandler::DescribeFields(Engine::FieldTable<CharacterTouchHandler>& fields) {
    fields.Field("m_Character", &CharacterTouchHandler::m_Character);
}

}  // namespace KOVA::Characters
