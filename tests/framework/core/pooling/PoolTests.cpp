#include "framework/core/pooling/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Exceptions.h"

namespace {

using Tamsel::Patterns::Pooling::Generic::Pool;

struct Item {
    int id;
};
using ItemPtr = std::shared_ptr<Item>;

// A pool of numbered items that logs every callback.
struct Fixture {
    int next = 0;
    std::vector<std::string> log;
    Pool<ItemPtr> pool{[this] { return std::make_shared<Item>(Item{++next}); },
                       [this](const ItemPtr& item) { log.push_back("create " + std::to_string(item->id)); },
                       [this](const ItemPtr& item) { log.push_back("get " + std::to_string(item->id)); },
                       [this](const ItemPtr& item) { log.push_back("release " + std::to_string(item->id)); }};
};

TEST(Pool, GetOnAnEmptyPoolCreatesThenHandsOut) {
    Fixture f;
    int subscriberSawInactive = -1;
    f.pool.ActionOnCreate.Add({&f, [&](const ItemPtr&) { subscriberSawInactive = f.pool.CountInactive(); }});
    const ItemPtr item = f.pool.Get();
    EXPECT_EQ(item->id, 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"create 1", "get 1"}));
    EXPECT_EQ(subscriberSawInactive, 1);  // the new instance is parked when creation is announced
    EXPECT_EQ(f.pool.CountAll(), 1);
    EXPECT_EQ(f.pool.CountInactive(), 0);
    EXPECT_EQ(f.pool.CountActive(), 1);
}

TEST(Pool, AnInstanceIsNeverParkedTwice) {
    Fixture f;
    const ItemPtr a = f.pool.Get();
    const ItemPtr b = std::make_shared<Item>(Item{99});
    f.pool.Release(a);
    f.pool.Release(b);
    f.log.clear();
    // A is parked below B: giving it back again is refused as well.
    EXPECT_THROW(f.pool.Release(a), Tamsel::InvalidOperationException);
    EXPECT_THROW(f.pool.Release(b), Tamsel::InvalidOperationException);
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.pool.CountInactive(), 2);
    EXPECT_EQ(f.pool.Get(), b);
    EXPECT_EQ(f.pool.Get(), a);
    EXPECT_EQ(f.pool.Get()->id, 2);  // nothing handed out twice: a new one

    try {
        f.pool.Release(a);
        f.pool.Release(a);
        ADD_FAILURE();
    } catch (const Tamsel::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Attempted to release an object that is already released to Pool.");
    }
}

TEST(Pool, ForeignInstancesAndCounts) {
    Fixture f;
    f.pool.Release(std::make_shared<Item>(Item{7}));
    EXPECT_EQ(f.pool.CountInactive(), 1);
    EXPECT_EQ(f.pool.CountAll(), 0);
    EXPECT_EQ(f.pool.CountActive(), -1);
    f.pool.Release(ItemPtr{});  // none is ignored
    EXPECT_EQ(f.pool.CountInactive(), 1);
    f.pool.Clear();
    EXPECT_EQ(f.pool.CountInactive(), 0);
    EXPECT_TRUE(f.pool.Get(0).empty());
    EXPECT_EQ(f.pool.Get(2).size(), 2u);
    EXPECT_EQ(f.pool.CountAll(), 2);
}

TEST(Pool, FillTopsUpTheParkedInstances) {
    Fixture f;
    f.pool.Fill(1);
    f.log.clear();
    f.pool.Fill(3);
    EXPECT_EQ(f.log, (std::vector<std::string>{"get 1", "create 2", "get 2", "create 3", "get 3", "release 1",
                                               "release 2", "release 3"}));
    EXPECT_EQ(f.pool.CountInactive(), 3);
    f.pool.Fill(5);
    f.pool.Fill(3);
    EXPECT_EQ(f.pool.CountAll(), 5);
    f.pool.Fill(-1);
    EXPECT_EQ(f.pool.CountInactive(), 5);

    std::vector<ItemPtr> out = f.pool.Get(2);
    f.pool.Release(out);
    EXPECT_EQ(f.pool.CountInactive(), 5);
}

TEST(Pool, WithoutAFactoryInstancesAreNone) {
    Pool<ItemPtr> pool;
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_TRUE(pool.Get(3).empty());  // none-values are left out
    EXPECT_EQ(pool.CountAll(), 4);

    Pool<int> numbers([] { return 5; });
    numbers.Release(1);
    EXPECT_THROW(numbers.Release(1), Tamsel::InvalidOperationException);
    EXPECT_EQ(numbers.Get(), 1);
    EXPECT_EQ(numbers.Get(), 5);
}

}  // namespace
