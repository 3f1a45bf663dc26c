// What every tray test stands on: the builder's types, a grid-object manager
// registered as a scene service and a free-play builder context to own the tray.
#pragma once

#include "engine/GameObject.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderTypes.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "tests/support/EngineTestFixture.h"

namespace Tamsel::Racing::TrayTesting {

class TrayTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTesting::EngineTest::SetUp();
        RegisterBuilderTypes();
        objects = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
        RacingServices::Set(objects.get());
        context = Engine::GameObject::Create("Builder")->AddComponent<FreePlayBuilderModeContext>();
    }
    void TearDown() override {
        RacingServices::Remove<GridObjectManager>();
        EngineTesting::EngineTest::TearDown();
    }

    Engine::Ref<GridObjectManager> objects;
    Engine::Ref<FreePlayBuilderModeContext> context;
};

}  // namespace Tamsel::Racing::TrayTesting
