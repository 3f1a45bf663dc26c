// A development component that drives a SceneNodePool by hand: it adds a pool
// to its own object, scatters the copies it gets (random position and scale)
// and resets those it gives back, and fills the pool over time.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Patterns::Pooling {
class SceneNodePool;
}

namespace Tamsel::Patterns::Pooling::Tests {

class SceneNodePoolTest : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _template;                // handed to the pool
    std::string _poolName = "TestPool";                       // the container's name after an edit
    std::vector<Engine::Ref<Engine::GameObject>> _instances;  // the copies it holds
    int _temporalFillCount = 50;
    float _temporalFillInterval = 0.5f;

    void Awake() override;
    /// After an edit of the values: the container's name and the template again.
    void OnValidate();

    // The commands of the component's menu.
    void Clear();
    void FillFive();
    void Get();
    void GetFive();
    void Release();
    void ReturnFive();
    void TemporalFill();

    SceneNodePool* Pool() const { return _sceneNodePool.get(); }

    static void DescribeFields(Engine::FieldTable<SceneNodePoolTest>& f);

private:
    Engine::Ref<SceneNodePool> _sceneNodePool;
};

}  // namespace Tamsel::Patterns::Pooling::Tests
