/*
 * Pins down three independent parts of the engine's base code: how an event keeps and raises its
 * handlers, how composite texts are filled in, and which bounds the random generator includes. The
 * first event test counts plain-function calls in a global, which it clears before use, while its
 * object handlers record into listeners of their own.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/Format.h"
#include "engine/Random.h"

namespace {
int g_Calls = 0;
void Count(int) { ++g_Calls; }

struct Listener {
    std::vector<int> seen;
    void On(int v) { seen.push_back(v); }
};
}  // namespace

TEST(EventTest, AddRemovesAnEqualHandlerFirstAndRemoveMatchesIdentity) {
    g_Calls = 0;
    Tamsel::Event<int> event;
    Listener a, b;
    event.Add({&a, &Listener::On});
    event.Add({&b, &Listener::On});
    event.Add({&a, &Listener::On});  // moves to the end, not twice
    event.Add(&Count);
    event.Add(&Count);
    // Five adds leave three handlers, in the order b, a, Count, because the second adds of a and
    // Count replace the first ones.
    EXPECT_EQ(event.Count(), 3u);
    event.Invoke(1);
    event.Remove({&b, &Listener::On});
    event.Invoke(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(b.seen, (std::vector<int>{1}));
    EXPECT_EQ(g_Calls, 2);
    event.RemoveTarget(&a);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, HandlersMayChangeTheEventWhileItIsRaised) {
    Tamsel::Event<> event;
    std::vector<std::string> log;
    int key = 0;
    // Identity rests on the &key passed here and not on the lambda, so the Remove inside matches
    // this handler although it is given an empty body.
    Tamsel::Delegate<void()> self(&key, [&] {
        log.push_back("self");
        event.Remove(Tamsel::Delegate<void()>(&key, [] {}));
        event.Add(Tamsel::Delegate<void()>(&log, [&] { log.push_back("added"); }));
    });
    event.Add(self);
    event.Add(Tamsel::Delegate<void()>(&event, [&] { log.push_back("other"); }));
    event.Invoke();  // walks the snapshot taken before the changes
    event.Invoke();
    // The first raise still reaches "other" but not the handler added meanwhile; the second finds
    // "self" gone and runs "other", then "added".
    EXPECT_EQ(log, (std::vector<std::string>{"self", "other", "other", "added"}));
}

TEST(FormatTest, CompositeTexts) {
    struct Case {
        std::string expected, actual;
    };
    const Case cases[] = {
        {"[Stage Error] Stage 12 is already initialized, initialization aborted.",
         Tamsel::Format("[Stage Error] Stage {0} is already initialized, initialization aborted.", 12)},
        {"b a b", Tamsel::Format("{1} {0} {1}", "a", "b")},
        {"3.14", Tamsel::Format("{0:F2}", 3.14159)},
        {"007", Tamsel::Format("{0:D3}", 7)},
        {"{x}", Tamsel::Format("{{x}}")},
        {"   ab|", Tamsel::Format("{0,5}|", "ab")},
        {"bad {3}", Tamsel::Format("bad {3}", 1)},  // a missing argument: the text as it stands
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(RandomTest, RangesFollowTheEngineRules) {
    Engine::RandomGenerator generator(42);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // Integer draws leave out the upper bound, so 3, 4 and 5 may come; the float draws below
        // may reach theirs.
        int v = generator.Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        sawMin |= v == 3;
        float f = generator.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(generator.Range(5, 5), 5);
    // The widest ranges, both ways round, stay inside without overflowing.
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The span from the smallest to the largest int is 4294967295, too wide for an int, so a
        // signed subtraction would overflow.
        const int wide = generator.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(wide, std::numeric_limits<int>::max());
        sawNegative |= wide < 0;
        sawPositive |= wide > 0;
        // With the bounds reversed the second argument is still the one left out.
        EXPECT_GT(generator.Range(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()),
                  std::numeric_limits<int>::min());
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    Engine::RandomGenerator a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt()) << "one seed, one sequence";
}
