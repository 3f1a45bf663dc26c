/*
 * Polls the back key each frame and goes through Press and Release, which direct callers can use
 * too.
 */
#include "framework/device/platforms/BackButton.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"

namespace Tamsel::Platform {

BackButton* BackButton::Create() {
    Engine::GameObject* object = Engine::GameObject::Create("BackButton");
    Engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<BackButton>();
}

void BackButton::Press() {
    if (m_IsEnabled) m_Pressed.Invoke();
}

void BackButton::Release() {
    // The flag is read at this moment, so a button disabled while held down raises no Released.
    if (m_IsEnabled) m_Released.Invoke();
}

void BackButton::Update() {
    if (Engine::Input::GetBackButtonDown()) Press();
    if (Engine::Input::GetBackButtonUp()) Release();
}

}  // namespace Tamsel::Platform
