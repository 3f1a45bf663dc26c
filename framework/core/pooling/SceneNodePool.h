// A scene component that pools copies of a template scene object. Parked
// copies are inactive children of a container object under the pool; a copy
// that is handed out is activated and moved to the scene root, where the
// caller places it. The pool can fill itself over time, one copy per
// interval of real (unscaled) time, to spread the cost of making copies over
// frames. Every copy carries a SceneNodePoolTag, so code holding only the
// copy can give it back. Derived pools override Awake and call the base's
// first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/pooling/Pool.h"

namespace Tamsel::Patterns::Pooling {

class SceneNodePool : public Engine::Behaviour {
public:
    using NodePool = Generic::Pool<Engine::Ref<Engine::GameObject>>;
    using Callback = NodePool::Callback;

    /// The container's name when the pool wakes.
    static constexpr std::string_view DEFAULT_CONTAINER_NAME = "SceneNodePool";
    /// The name of a copy made without a template.
    static constexpr std::string_view EMPTY_NODE_NAME = "SceneNode";

    /// The template copies are made from; none makes empty objects. A change
    /// affects only copies made later.
    Engine::GameObject* Template() const { return _template.get(); }
    void SetTemplate(Engine::GameObject* value) { _template = value; }

    int CountAll() const { return _pool ? _pool->CountAll() : 0; }
    int CountActive() const { return _pool ? _pool->CountActive() : 0; }
    int CountInactive() const { return _pool ? _pool->CountInactive() : 0; }

    /// The container's name, or none without a container.
    std::optional<std::string> ContainerName() const;
    /// Renames the container; none, or no container, changes nothing.
    void SetContainerName(const std::optional<std::string>& name);
    /// The container of the parked copies (null before the pool wakes).
    Engine::GameObject* Container() const { return _container.get(); }

    /// The pool's events; their subscribers run after the pool's own steps.
    Tamsel::Event<const Engine::Ref<Engine::GameObject>&>& ActionOnCreate() { return Pool().ActionOnCreate; }
    Tamsel::Event<const Engine::Ref<Engine::GameObject>&>& ActionOnGet() { return Pool().ActionOnGet; }
    Tamsel::Event<const Engine::Ref<Engine::GameObject>&>& ActionOnRelease() { return Pool().ActionOnRelease; }

    /// Makes and parks one copy.
    void Create() { Pool().Create(); }
    /// Makes sure at least `count` copies are parked.
    void Fill(int count) { Pool().Fill(count); }
    /// Hands out one copy (active, at the scene root).
    Engine::GameObject* Get() { return Pool().Get().get(); }
    /// Hands out `count` copies.
    std::vector<Engine::GameObject*> Get(int count);
    /// Gives a copy back (parked inactive under the container). A copy that
    /// is already parked throws InvalidOperationException.
    void Release(Engine::GameObject* instance) { Pool().Release(Engine::Ref<Engine::GameObject>(instance)); }
    /// Gives copies back in order.
    void Release(const std::vector<Engine::GameObject*>& instances);

    /// Starts or changes timed filling: one copy per `interval` seconds of
    /// real time until CountAll reaches the target (never lowered); an
    /// interval of 0 or less stops it.
    void TemporalFill(int count, float interval);

    /// Destroys every parked copy (each first handed out through the get
    /// steps); copies that are out stay alive and can still come back.
    void Clear();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<SceneNodePool>& f);

protected:
    /// The factory: a copy of the template at the origin, without rotation,
    /// parent or "(Clone)" in its name; without a template an empty object.
    virtual Engine::Ref<Engine::GameObject> CreateInstance();

private:
    NodePool& Pool();
    void OnCreate(const Engine::Ref<Engine::GameObject>& instance);
    void OnGet(const Engine::Ref<Engine::GameObject>& instance);
    void OnRelease(const Engine::Ref<Engine::GameObject>& instance);

    Engine::Ref<Engine::GameObject> _template;   // copied for every new instance; the stored field
    Engine::Ref<Engine::GameObject> _container;  // parent of the parked copies
    std::unique_ptr<NodePool> _pool;             // made when the component wakes
    float _temporalFillInterval = 0.0f;          // seconds between timed copies; 0 = off
    int _temporalFillTargetCount = 0;            // timed filling stops at this CountAll
    float _temporalFillTimer = 0.0f;             // real seconds since the last timed copy
};

}  // namespace Tamsel::Patterns::Pooling
