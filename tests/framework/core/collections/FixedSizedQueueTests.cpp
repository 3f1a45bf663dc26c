/*
 * Tests a queue with a limit that drops its oldest entries to make room for new ones. Entries come
 * out oldest first, and the limit can be changed later or taken from the collection the queue is
 * built from.
 */
#include "framework/core/collections/FixedSizedQueue.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/math/Vector2.h"
#include "framework/core/Exceptions.h"

namespace {

using Tamsel::Types::FixedSizedQueue;

std::vector<int> Contents(const FixedSizedQueue<int>& queue) { return {queue.begin(), queue.end()}; }

TEST(FixedSizedQueue, KeepsTheNewestEntries) {
    FixedSizedQueue<int> queue(3);
    // The fourth entry pushes out 1, leaving 2, 3, 4.
    for (int i = 1; i <= 4; ++i) queue.Enqueue(i);
    EXPECT_EQ(Contents(queue), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(queue.Peek(), 2);
    EXPECT_TRUE(queue.Contains(4));
    EXPECT_FALSE(queue.Contains(1));
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{3, 4}));

    std::array<int, 4> array{0, 0, 0, 0};
    queue.CopyTo(array, 1);
    EXPECT_EQ(array, (std::array<int, 4>{0, 3, 4, 0}));
    // Two entries do not fit from index 3 of a four-place array.
    EXPECT_THROW(queue.CopyTo(array, 3), Tamsel::ArgumentException);

    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.Limit(), 3);
    EXPECT_THROW(queue.Dequeue(), Tamsel::InvalidOperationException);
    EXPECT_THROW(queue.Peek(), Tamsel::InvalidOperationException);
}

TEST(FixedSizedQueue, LimitChanges) {
    FixedSizedQueue<int> none(0);
    // With a limit of 0 an entry is dropped at once, without an error.
    none.Enqueue(1);
    EXPECT_EQ(none.Count(), 0);

    FixedSizedQueue<int> queue(5);
    for (int i = 1; i <= 5; ++i) queue.Enqueue(i);
    // Lowering the limit trims from the old end, so 4 and 5 stay; raising it again brings nothing
    // back.
    queue.SetLimit(2);
    EXPECT_EQ(Contents(queue), (std::vector<int>{4, 5}));
    queue.SetLimit(5);
    EXPECT_EQ(Contents(queue), (std::vector<int>{4, 5}));
    EXPECT_THROW(queue.SetLimit(-1), Tamsel::ArgumentOutOfRangeException);
    EXPECT_THROW(FixedSizedQueue<int>(-1), Tamsel::ArgumentOutOfRangeException);
}

TEST(FixedSizedQueue, BuiltFromACollection) {
    // Four elements set the limit to 4, so the next entry pushes out the first.
    FixedSizedQueue<Engine::Vector2> swipes(std::vector<Engine::Vector2>{{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(swipes.Limit(), 4);
    swipes.Enqueue({5, 0});
    EXPECT_EQ(swipes.Count(), 4);
    EXPECT_EQ(swipes.Peek().x, 2.0f);
}

}  // namespace
