/*
 * Ties each pooling component to its engine base class and to the dotted name it is registered
 * under.
 */
#include "framework/core/pooling/PoolingTypes.h"

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/pooling/SceneNodePool.h"
#include "framework/core/pooling/SceneNodePoolTag.h"
#include "framework/core/pooling/SceneNodePoolTest.h"

namespace Tamsel::Patterns::Pooling {

void RegisterPoolingTypes() {
    using Engine::TypeRegistry;
    // The name is a plain string, not derived from the type, so renaming the class in code leaves
    // the registered name as it was.
    TypeRegistry::Register<SceneNodePool, Engine::Behaviour>("Tamsel.Patterns.Pooling.SceneNodePool");
    TypeRegistry::Register<SceneNodePoolTag, Engine::Component>("Tamsel.Patterns.Pooling.SceneNodePoolTag");
    TypeRegistry::Register<Tests::SceneNodePoolTest, Engine::Behaviour>(
        "Tamsel.Patterns.Pooling.Tests.SceneNodePoolTest");
}

}  // namespace Tamsel::Patterns::Pooling
