/*
 * Draws from shuffle bags and checks what a caller can rely on. A cycle hands out the whole value
 * list once in shuffled order, and the next cycle does not open with the value that closed the
 * last one. GetNext refills a bag that has run out, so Count falls with the draws and starts over
 * without a reset call. The last test measures the static Shuffle on its own.
 */
#include "framework/core/collections/ShuffleBag.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "framework/core/Exceptions.h"

namespace {

using Tamsel::Collections::ShuffleBag;

enum class eRacer { Ace = 0, Blaze = 1, Comet = 2 };

TEST(ShuffleBag, EveryValueOncePerCycleAndNoRepeatAcrossCycles) {
    ShuffleBag<int> bag(std::make_shared<const std::vector<int>>(std::vector<int>{1, 2, 3}), 42u);
    int previous = 0;
    for (int cycle = 0; cycle < 200; ++cycle) {
        std::multiset<int> drawn;
        for (int i = 0; i < 3; ++i) {
            const int value = bag.GetNext();
            // Values inside a cycle are distinct already, so the check is needed just at the seam
            // between two cycles; the first cycle has none before it.
            if (i == 0 && cycle > 0) {
                EXPECT_NE(value, previous) << "cycle " << cycle;
            }
            drawn.insert(value);
            previous = value;
        }
        EXPECT_EQ(drawn, (std::multiset<int>{1, 2, 3}));
    }
}

TEST(ShuffleBag, CountsAcrossARefill) {
    ShuffleBag<eRacer> bag(std::vector<eRacer>{eRacer::Ace, eRacer::Blaze, eRacer::Comet});
    EXPECT_EQ(bag.Count(), 3);
    bag.GetNext();
    bag.GetNext();
    EXPECT_EQ(bag.Count(), 1);
    bag.GetNext();
    EXPECT_EQ(bag.Count(), 0);
    bag.GetNext();  // refill and draw in one call
    EXPECT_EQ(bag.Count(), 2);
}

TEST(ShuffleBag, OneValueAndNoValue) {
    ShuffleBag<int> one(std::vector<int>{7});
    ShuffleBag<int> none(std::vector<int>{});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(one.GetNext(), 7);
        EXPECT_EQ(none.GetNext(), 0);
    }
    EXPECT_EQ(none.Count(), 0);
    EXPECT_THROW(ShuffleBag<int>(std::shared_ptr<const std::vector<int>>{}), Tamsel::ArgumentNullException);
}

TEST(ShuffleBag, AddedValuesAndSourceChanges) {
    auto source = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    ShuffleBag<int> bag(source, 3u);
    bag.Add(9);
    EXPECT_TRUE(bag.Contains(9));
    bag.GetNext();
    bag.GetNext();
    source->push_back(3);  // changes the next cycle, not this one
    EXPECT_EQ(bag.GetNext(), 9);
    // The next cycle holds 1, 2 and 3 but no 9: a refill reads the source again, while a value
    // given to Add lasts for the current cycle.
    std::set<int> next;
    for (int i = 0; i < 3; ++i) next.insert(bag.GetNext());
    EXPECT_EQ(next, (std::set<int>{1, 2, 3}));

    EXPECT_TRUE(bag.Remove(bag.GetNext()) == false);  // already drawn
    bag.Dispose();
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_NE(bag.GetNext(), 0);  // the bag refills after Dispose
}

TEST(ShuffleBag, StaticShuffleIsUniform) {
    Engine::RandomGenerator random(2024);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 24000; ++i) {
        std::vector<int> list{0, 1, 2, 3};
        ShuffleBag<int>::Shuffle(list, random);
        ++counts[list];
    }
    ASSERT_EQ(counts.size(), 24u);
    double chiSquare = 0.0;
    // Four items have 24 orders, so 24000 shuffles should give about 1000 of each. A count of
    // 1030, for example, adds 30 * 30 / 1000 = 0.9 to the sum.
    for (const auto& [order, count] : counts) chiSquare += (count - 1000.0) * (count - 1000.0) / 1000.0;
    EXPECT_LT(chiSquare, 49.7);  // 23 degrees of freedom, p = 0.001
}

}  // namespace
