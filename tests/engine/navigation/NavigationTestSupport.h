// The navigation tests' fixture: a fresh engine whose navigation world holds
// the small test mesh of resources/Navigation/Tests/SquareWithHole: a 10 by
// 10 square (x and z from 0 to 10, y 0) with a 2 by 2 hole in its middle
// (4 to 6), a corridor 0.4 wide (z 4.8 to 5.2), too narrow for two agents side by side, from its right edge to x 16, a
// room beyond it (x 16 to 20, z 3 to 7), and apart from them an island of
// area 3 (x 30 to 32, z 0 to 2).
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "tests/support/EngineTestFixture.h"

namespace NavigationTesting {

inline constexpr const char* kTestMesh = "Navigation/Tests/SquareWithHole";

class NavigationTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Data = Engine::Content::LoadAsset<Engine::NavMeshData>(kTestMesh);
        ASSERT_TRUE(m_Data);
        ASSERT_TRUE(m_Data->isValid());
        m_Instance = Engine::NavMesh::AddNavMeshData(m_Data.get());
        ASSERT_TRUE(m_Instance.valid());
    }

    /// An agent on a new object at `position`, enabled.
    Engine::NavMeshAgent* Agent(const std::string& name, Engine::Vector3 position) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->setPosition(position);
        return object->AddComponent<Engine::NavMeshAgent>();
    }

    std::shared_ptr<Engine::NavMeshData> m_Data;
    Engine::NavMeshDataInstance m_Instance;
};

}  // namespace NavigationTesting
