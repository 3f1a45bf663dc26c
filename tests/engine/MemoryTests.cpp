// Freeing memory: the unloading of unused assets completes on the next frame.
#include <gtest/gtest.h>

#include "engine/Memory.h"
#include "tests/support/EngineTestFixture.h"

namespace {

// The three requests show that completion belongs to the frame, not the call: one Frame() finishes
// both earlier requests, yet each counts, giving 2. The third, made after that frame, needs a
// frame of its own.
class MemoryTest : public EngineTesting::EngineTest {};

TEST_F(MemoryTest, UnloadingUnusedAssetsCompletesOnTheNextFrame) {
    auto first = Engine::Memory::UnloadUnusedAssets();
    auto second = Engine::Memory::UnloadUnusedAssets();
    EXPECT_FALSE(first->isDone());
    Frame();
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(Engine::Memory::UnloadUnusedAssetsCount(), 2);
    auto third = Engine::Memory::UnloadUnusedAssets();
    Frame();
    EXPECT_TRUE(third->isDone()) << "the step comes back when needed";
}

}  // namespace
