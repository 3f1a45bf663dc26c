/*
 * Exercises a SceneNodePool that it adds to its own object. Awake sets up the pool and subscribes
 * functions that scatter copies on the way out and reset them on the way back. The commands then
 * move copies between the pool and _instances, the list of those held, and do nothing while there
 * is no pool.
 */
#include "framework/core/pooling/SceneNodePoolTest.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/core/pooling/SceneNodePool.h"

namespace Tamsel::Patterns::Pooling::Tests {

namespace {

using Engine::GameObject;
using Engine::Ref;

void RandomizePosition(const Ref<GameObject>& instance) {
    if (!instance) return;
    instance->transform()->setLocalPosition(Engine::Vector3(
        Engine::Random::value() * 1000.0f, Engine::Random::value() * 1000.0f, Engine::Random::value() * 1000.0f));
}

void RandomizeScale(const Ref<GameObject>& instance) {
    if (!instance) return;
    // One factor serves all three axes, so the copy keeps its proportions.
    const float factor = Engine::Random::Range(0.5f, 2.0f);
    instance->transform()->setLocalScale(Engine::Vector3(factor, factor, factor));
}

// Runs after the pool's own release step, so the copy already hangs under the container and these
// local values are relative to it.
void ResetTransform(const Ref<GameObject>& instance) {
    if (!instance) return;
    instance->transform()->setLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    instance->transform()->setLocalPosition(Engine::Vector3::zero);
    instance->transform()->setLocalRotation(Engine::Quaternion::identity);
}

}  // namespace

void SceneNodePoolTest::Awake() {
    // The pool must have woken by the time this returns: ActionOnGet throws before that, and
    // SetContainerName would find no container to rename.
    _sceneNodePool = gameObject()->AddComponent<SceneNodePool>();
    _sceneNodePool->ActionOnGet().Add(&RandomizePosition);
    _sceneNodePool->ActionOnGet().Add(&RandomizeScale);
    _sceneNodePool->ActionOnRelease().Add(&ResetTransform);
    _sceneNodePool->SetContainerName(std::string("TestPool"));
    _sceneNodePool->SetTemplate(_template.get());
    // With the default values this makes one copy every half second up to 50, so filling takes at
    // least 25 seconds.
    _sceneNodePool->TemporalFill(_temporalFillCount, _temporalFillInterval);
}

void SceneNodePoolTest::OnValidate() {
    if (!_sceneNodePool) return;
    _sceneNodePool->SetContainerName(_poolName);
    _sceneNodePool->SetTemplate(_template.get());
}

void SceneNodePoolTest::Clear() {
    if (_sceneNodePool) _sceneNodePool->Clear();
}

void SceneNodePoolTest::FillFive() {
    // Fill gets five copies and gives them back, so with three parked it makes two, and all five
    // pass through the scatter and reset steps.
    if (_sceneNodePool) _sceneNodePool->Fill(5);
}

void SceneNodePoolTest::Get() {
    if (_sceneNodePool) _instances.emplace_back(_sceneNodePool->Get());
}

void SceneNodePoolTest::GetFive() {
    if (!_sceneNodePool) return;
    for (GameObject* instance : _sceneNodePool->Get(5)) _instances.emplace_back(instance);
}

void SceneNodePoolTest::Release() {
    if (!_sceneNodePool || _instances.empty()) return;
    // Copied out because pop_back destroys the element; the list has let go of the copy before the
    // pool takes it.
    const Ref<GameObject> last = _instances.back();
    _instances.pop_back();
    _sceneNodePool->Release(last.get());
}

void SceneNodePoolTest::ReturnFive() {
    if (!_sceneNodePool) return;
    std::vector<GameObject*> held;
    // Gives back every held copy, newest first. The pool hands out the last one returned, so after
    // holding A, B, C the next Get yields A.
    for (auto it = _instances.rbegin(); it != _instances.rend(); ++it) held.push_back(it->get());
    _instances.clear();
    _sceneNodePool->Release(held);
}

void SceneNodePoolTest::TemporalFill() {
    if (_sceneNodePool) _sceneNodePool->TemporalFill(_temporalFillCount, _temporalFillInterval);
}

void SceneNodePoolTest::DescribeFields(Engine::FieldTable<SceneNodePoolTest>& f) {
    f.Field("_template", &SceneNodePoolTest::_template);
    f.Field("_poolName", &SceneNodePoolTest::_poolName);
    f.Field("_instances", &SceneNodePoolTest::_instances);
    f.Field("_temporalFillCount", &SceneNodePoolTest::_temporalFillCount);
    f.Field("_temporalFillInterval", &SceneNodePoolTest::_temporalFillInterval);
}

}  // namespace Tamsel::Patterns::Pooling::Tests
