// A listener of the global pause for an owner that implements IPausable: it
// registers itself with the pause manager when built and tells its owner
// when the game pauses and resumes. It leaves the manager when unregistered
// or destroyed; an owner that is an engine object and has been destroyed is
// not called any more.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/Object.h"
#include "framework/core/pausing/IPausable.h"

namespace Tamsel::Pausing {

class PausableComponent {
public:
    /// The owner (an engine object or a plain object) must implement
    /// IPausable; otherwise an ArgumentException is raised and nothing is
    /// registered.
    template <typename T>
        requires(std::is_polymorphic_v<T>)
    explicit PausableComponent(T* owner, std::string identifier = {}) : Identifier(std::move(identifier)) {
        CreatePauseComponent(dynamic_cast<IPausable*>(owner), dynamic_cast<Engine::Object*>(owner));
    }
    virtual ~PausableComponent();
    PausableComponent(const PausableComponent&) = delete;
    PausableComponent& operator=(const PausableComponent&) = delete;

    IPausable* PausableObj() const;
    bool IsPaused() const { return _isPaused; }
    const std::string& GetIdentifier() const { return Identifier; }
    /// The owner's text form.
    std::string ToString() const;

    void PauseBegin();
    void PauseEnd();
    /// Leaves the pause manager (when one exists) and drops the owner.
    void Unregister();

    std::string Identifier;

protected:
    void CreatePauseComponent(IPausable* owner, Engine::Object* object);
    void SetIsPaused(bool paused) { _isPaused = paused; }

private:
    IPausable* m_Owner = nullptr;
    std::shared_ptr<Engine::ObjectAnchor> m_OwnerAnchor;  // when the owner is an engine object
    bool _isPaused = false;
    bool m_Registered = false;
};

}  // namespace Tamsel::Pausing
