// A pool of ready-made image objects for rich text content: every object it
// makes is named `_instanceName` and carries a TUIImage whose preserve-aspect
// and raycast-target settings come from the pool. The pool fills itself over
// time (`_fillCount` objects, one each `_fillInterval` seconds).
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/pooling/SceneNodePool.h"

namespace Tamsel::UI {

class TUIImagePool : public Patterns::Pooling::SceneNodePool {
public:
    bool _preserveAspect = true;
    bool _raycastTarget = false;
    float _fillInterval = 0.1f;
    int _fillCount = 0;
    std::string _instanceName = "Image";

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TUIImagePool>& f);

private:
    void OnCreate(const Engine::Ref<Engine::GameObject>& instance);
};

}  // namespace Tamsel::UI
