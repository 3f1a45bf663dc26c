/*
 * Joins a generic pool of object references to the scene. Awake builds the inner pool with this
 * object's methods as factory and first subscribers, then the container. A new copy passes from
 * CreateInstance to OnCreate, which tags and parks it, and then through OnGet and OnRelease
 * whenever it leaves or returns. Update adds copies on the timer that TemporalFill sets, and a
 * tag's Release leads back into the pool it points at.
 */
#include "framework/core/pooling/SceneNodePool.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/core/Exceptions.h"
#include "framework/core/pooling/SceneNodePoolTag.h"

namespace Tamsel::Patterns::Pooling {

namespace {

using Engine::GameObject;
using Engine::Ref;

// The name without any "(Clone)" (with the space the engine puts before it).
std::string WithoutClone(std::string name) {
    // The longer mark goes first so that its space goes too, and each search resumes where the
    // last mark was cut: "Box (Clone) (Clone)" becomes "Box".
    for (std::string_view mark : {std::string_view(" (Clone)"), std::string_view("(Clone)")}) {
        for (std::size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, at)) {
            name.erase(at, mark.size());
        }
    }
    return name;
}

}  // namespace

void SceneNodePool::Awake() {
    // The lambda makes a virtual call, so a derived pool's CreateInstance is used.
    _pool =
        std::make_unique<NodePool>([this] { return CreateInstance(); }, Callback(this, &SceneNodePool::OnCreate),
                                   Callback(this, &SceneNodePool::OnGet), Callback(this, &SceneNodePool::OnRelease));
    _container = GameObject::Create(std::string(DEFAULT_CONTAINER_NAME), transform());
}

void SceneNodePool::Update() {
    if (_temporalFillInterval > 0.0f) {
        _temporalFillTimer += Engine::Time::unscaledDeltaTime();
    }
    if (_temporalFillInterval > 0.0f && _temporalFillTimer >= _temporalFillInterval) {
        Create();
        // The timer restarts from zero and drops any excess: at an interval of 0.5, a frame of 1.2
        // seconds makes one copy, not two.
        _temporalFillTimer = 0.0f;
        if (CountAll() >= _temporalFillTargetCount) {
            _temporalFillInterval = 0.0f;
        }
    }
}

void SceneNodePool::OnDestroy() {
    // The container and the parked copies go with the pool's object; copies
    // that are out stay, and their tags then point at nothing.
    _pool.reset();
}

// Throws after OnDestroy as well, since that empties the same pointer; the counts return 0
// instead.
SceneNodePool::NodePool& SceneNodePool::Pool() {
    if (!_pool) {
        throw InvalidOperationException("The SceneNodePool is used before it has woken.");
    }
    return *_pool;
}

std::optional<std::string> SceneNodePool::ContainerName() const {
    if (!_container) return std::nullopt;
    return _container->name();
}

void SceneNodePool::SetContainerName(const std::optional<std::string>& name) {
    if (name && _container) _container->setName(*name);
}

std::vector<GameObject*> SceneNodePool::Get(int count) {
    std::vector<GameObject*> instances;
    for (const Ref<GameObject>& instance : Pool().Get(count)) instances.push_back(instance.get());
    return instances;
}

void SceneNodePool::Release(const std::vector<GameObject*>& instances) {
    // Copies go back one by one, so if one throws, those before it stay parked and those after it
    // stay out.
    for (GameObject* instance : instances) Release(instance);
}

void SceneNodePool::TemporalFill(int count, float interval) {
    _temporalFillInterval = interval;
    // A call with 50 and then one with 20 keeps the target at 50, though the interval changes. The
    // timer is left alone, so time already gathered counts towards the new interval.
    _temporalFillTargetCount = std::max(_temporalFillTargetCount, count);
}

void SceneNodePool::Clear() {
    NodePool& pool = Pool();
    // Get makes nothing new while a copy is parked, so each turn takes one off the stack. CountAll
    // is not lowered: with 5 made and 3 parked, CountActive goes from 2 to 5.
    while (pool.CountInactive() != 0) {
        const Ref<GameObject> instance = pool.Get();
        if (instance) Engine::Object::Destroy(instance.get());
    }
    pool.Clear();
}

Ref<GameObject> SceneNodePool::CreateInstance() {
    if (GameObject* original = _template.get()) {
        GameObject* copy = Engine::Instantiate(original, Engine::Vector3::zero, Engine::Quaternion::identity);
        if (copy) copy->setName(WithoutClone(copy->name()));
        return copy;
    }
    return GameObject::Create(std::string(EMPTY_NODE_NAME));
}

void SceneNodePool::OnCreate(const Ref<GameObject>& instance) {
    if (!instance) return;
    instance->AddComponent<SceneNodePoolTag>()->Pool = this;
    // Called directly because the pool has already parked the copy, and its Release would throw.
    // Subscribers of ActionOnRelease therefore hear nothing of a new copy.
    OnRelease(instance);
}

void SceneNodePool::OnGet(const Ref<GameObject>& instance) {
    if (instance) instance->SetActive(true);
    if (instance && _container) instance->transform()->SetParent(nullptr, false);
}

void SceneNodePool::OnRelease(const Ref<GameObject>& instance) {
    if (!instance) return;
    instance->SetActive(false);
    if (_container) instance->transform()->SetParent(_container->transform(), false);
}

void SceneNodePool::DescribeFields(Engine::FieldTable<SceneNodePool>& f) {
    f.Field("_template", &SceneNodePool::_template);
}

void SceneNodePoolTag::Release() {
    // Does nothing without a pool; a copy that is already parked still throws.
    if (SceneNodePool* pool = Pool.get()) pool->Release(gameObject());
}

void SceneNodePoolTag::DescribeFields(Engine::FieldTable<SceneNodePoolTag>& f) {
    f.Field("Pool", &SceneNodePoolTag::Pool);
}

}  // namespace Tamsel::Patterns::Pooling
