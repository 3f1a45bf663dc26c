/*
 * Links an owner to the pause manager: construction registers this listener, PauseBegin and
 * PauseEnd forward to the owner, and Unregister or the destructor takes it out. The owner is held
 * as a raw pointer, guarded by an anchor only when it is an engine object, so a plain owner must
 * stay alive until the listener has left.
 */
#include "framework/core/pausing/PausableComponent.h"

#include "framework/core/Exceptions.h"
#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Pausing {

PausableComponent::~PausableComponent() {
    if (m_Registered)
        if (PauseManager* manager = PauseManager::Existing()) manager->UnregisterListener(this);
}

void PausableComponent::CreatePauseComponent(IPausable* owner, Engine::Object* object) {
    if (owner == nullptr)
        throw ArgumentException("SceneNode must implement a PausableInterface to use a PausableComponent.");
    m_Owner = owner;
    if (object != nullptr) m_OwnerAnchor = object->Anchor();
    _isPaused = false;
    PauseManager::Instance().RegisterListener(this);
    m_Registered = true;
}

IPausable* PausableComponent::PausableObj() const {
    // A null object in the anchor means the owner was destroyed, so m_Owner dangles and must not
    // be handed out.
    if (m_OwnerAnchor && m_OwnerAnchor->object == nullptr) return nullptr;
    return m_Owner;
}

std::string PausableComponent::ToString() const {
    if (m_OwnerAnchor && m_OwnerAnchor->object != nullptr) return m_OwnerAnchor->object->name();
    return Identifier;
}

void PausableComponent::PauseBegin() {
    if (IPausable* owner = PausableObj()) owner->OnPause();
    // Set after the owner's call, so IsPaused still reads false inside OnPause on a first pause.
    _isPaused = true;
}

void PausableComponent::PauseEnd() {
    if (IPausable* owner = PausableObj()) owner->OnResume();
    _isPaused = false;
}

void PausableComponent::Unregister() {
    if (PauseManager* manager = PauseManager::Existing()) manager->UnregisterListener(this);
    m_Registered = false;
    m_Owner = nullptr;
    m_OwnerAnchor.reset();
}

}  // namespace Tamsel::Pausing
