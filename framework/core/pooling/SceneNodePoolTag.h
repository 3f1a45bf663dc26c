// Marks a copy made by a SceneNodePool, so that code holding only the copy
// can give it back.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Patterns::Pooling {

class SceneNodePool;

class SceneNodePoolTag : public Engine::Component {
public:
    /// The pool that made the copy (none until set).
    Engine::Ref<SceneNodePool> Pool;

    /// Gives this tag's object back to its pool when the pool still exists.
    void Release();

    static void DescribeFields(Engine::FieldTable<SceneNodePoolTag>& f);
};

}  // namespace Tamsel::Patterns::Pooling
