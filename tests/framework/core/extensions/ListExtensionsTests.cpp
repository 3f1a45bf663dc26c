/*
 * Covers the list, array, sequence and callback helpers, using plain standard containers and small
 * hand-made inputs. Randomness is controlled in two ways: a stub generator exposes the bounds that
 * Shuffle asks for, and seeded generators make the statistical checks repeatable. Grid and Row
 * build and read two-row tables whose second row labels the columns, so a sort can be traced by
 * where the labels end up. ExpectParam checks which argument an exception names.
 */
#include "framework/core/extensions/IListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Random.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/ActionExtensions.h"
#include "framework/core/extensions/ArrayExtensions.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/extensions/HashSetExtensions.h"

namespace {

using Tamsel::Collections::Array2D;
using Tamsel::Extensions::ArrayExtensions;
using Tamsel::Extensions::IListExtensions;

// A generator that always answers the same and records the bounds it was asked for.
struct FixedRandom {
    // The default of 0 is a valid draw for any positive bound, so the stub can be used without
    // setting it up.
    int answer = 0;
    std::vector<int> bounds;
    int Next(int bound) {
        bounds.push_back(bound);
        return answer;
    }
};

// Equality only, no hash and no order.
struct Plain {
    // With equality as its only operation, this type makes a helper that needs hashing or ordering
    // fail to compile.
    int value;
    friend bool operator==(const Plain&, const Plain&) = default;
};

// The exception type must offer ParamName. An exception of another type is not caught here and
// reaches the test framework, which reports it as a failure.
template <typename Exception>
void ExpectParam(const std::function<void()>& call, const std::string& name) {
    try {
        call();
        ADD_FAILURE() << "no exception, expected one naming " << name;
    } catch (const Exception& error) {
        EXPECT_EQ(error.ParamName(), name);
    }
}

TEST(ListRandom, GetRandomPicksAnyElementAndZeroWhenEmpty) {
    Engine::Random::InitState(7);
    // An empty list gives a value-initialised element: 0 for int and a null pointer for pointers.
    EXPECT_EQ(IListExtensions::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(IListExtensions::GetRandom(std::vector<const char*>{}), nullptr);
    EXPECT_EQ(IListExtensions::GetRandom(std::vector<int>{42}), 42);
    std::set<int> seen;
    const std::deque<int> list{1, 2, 3};
    // With 200 draws over three elements, the chance of missing one is negligible, and the fixed
    // seed makes the outcome repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(IListExtensions::GetRandom(list));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(ListShuffle, FisherYatesFromTheBack) {
    FixedRandom zero;
    std::vector<int> two{1, 2};
    // With two elements there is one step: index 1 is swapped with the drawn index 0, so the order
    // flips.
    IListExtensions::Shuffle(two, zero);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));

    // Draws below i + 1 for i from the last index down to 1.
    FixedRandom recorder;
    std::vector<int> four{1, 2, 3, 4};
    IListExtensions::Shuffle(four, recorder);
    EXPECT_EQ(recorder.bounds, (std::vector<int>{4, 3, 2}));

    std::vector<int> empty;
    std::vector<int> one{9};
    // Lists with fewer than two elements have nothing to swap and must come through unchanged.
    IListExtensions::Shuffle(empty, zero);
    IListExtensions::Shuffle(one, zero);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(ListShuffle, EveryOrderOfFourIsEquallyLikely) {
    Engine::RandomGenerator random(12345);
    std::map<std::vector<int>, int> counts;
    constexpr int SHUFFLES = 24000;
    for (int i = 0; i < SHUFFLES; ++i) {
        std::vector<int> list{0, 1, 2, 3};
        IListExtensions::Shuffle(list, random);
        ++counts[list];
    }
    // Four distinct elements have 4! = 24 orders, and each must turn up at least once.
    ASSERT_EQ(counts.size(), 24u);
    double chiSquare = 0.0;
    const double expected = SHUFFLES / 24.0;
    // With 24000 shuffles each order is expected 1000 times. One seen 1050 times adds 50 * 50 /
    // 1000 = 2.5 to the sum, so large deviations weigh most.
    for (const auto& [order, count] : counts) chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 49.7);  // 23 degrees of freedom, p = 0.001

    // Without a generator the list is still a permutation of itself.
    std::vector<int> list{5, 6, 7, 8};
    IListExtensions::Shuffle(list);
    // The result is random here, so sorting it first allows a comparison of the contents alone.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{5, 6, 7, 8}));
}

TEST(ListOperations, DuplicatesSortCopiesAndFilters) {
    std::vector<int> numbers{3, 1, 3, 2, 1};
    // The first occurrence of each value stays and the order is kept, so the second 3 and the
    // second 1 go.
    IListExtensions::RemoveDuplicates(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{3, 1, 2}));
    std::vector<Plain> plain{{3}, {1}, {3}};
    IListExtensions::RemoveDuplicates(plain);
    EXPECT_EQ(plain, (std::vector<Plain>{{3}, {1}}));

    std::deque<int> sorted{4, 1, 3};
    IListExtensions::Sort(sorted);
    EXPECT_EQ(sorted, (std::deque<int>{1, 3, 4}));
    // This comparer returns a signed number instead of a bool. For a = 1 and b = 4 it gives 3, a
    // positive value, so 4 is placed first and the order is descending.
    IListExtensions::Sort(sorted, [](int a, int b) { return b - a; });
    EXPECT_EQ(sorted, (std::deque<int>{4, 3, 1}));

    EXPECT_EQ(IListExtensions::ToArray(sorted), (std::vector<int>{4, 3, 1}));
    EXPECT_EQ(IListExtensions::FindAll(sorted, [](int v) { return v % 2 == 1; }), (std::vector<int>{3, 1}));
    EXPECT_THROW(IListExtensions::FindAll(sorted, std::function<bool(const int&)>{}), Tamsel::ArgumentNullException);

    std::vector<int> list{1, 2, 3};
    // Source and target are the same list, so the helper must not lose its input while writing.
    // The result is the reversed content alone, not the old content followed by it.
    IListExtensions::AddRangeReverse(list, list);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // A null source leaves the target as it was.
    IListExtensions::AddRangeReverse(list, static_cast<const std::set<int>*>(nullptr));
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // The earlier 3, 2, 1 is gone afterwards: despite the name, the list ends up holding just the
    // reversed source.
    IListExtensions::AddRangeReverse(list, std::set<int>{7, 8});
    EXPECT_EQ(list, (std::vector<int>{8, 7}));

    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(IListExtensions::IsNullOrEmpty(&list));
}

TEST(ListRangeSearch, RangesAreHalfOpenUpToTheCount) {
    const std::vector<int> list{5, 6, 7};
    // The value 7 sits at index 2, which is the excluded end of this range.
    EXPECT_FALSE(IListExtensions::ContainsInRange(list, 7, 0, 2));
    EXPECT_TRUE(IListExtensions::ContainsInRange(list, 6, 0, 2));
    EXPECT_TRUE(IListExtensions::ContainsInRange(list, 7, 0, 3));  // the last element can be found
    // Equal start and end form a valid empty range, so nothing is found and nothing is thrown.
    EXPECT_FALSE(IListExtensions::ContainsInRange(list, 5, 1, 1));
    ExpectParam<Tamsel::ArgumentOutOfRangeException>([&] { IListExtensions::ContainsInRange(list, 5, -1, 2); },
                                                     "startIndex");
    ExpectParam<Tamsel::ArgumentOutOfRangeException>([&] { IListExtensions::ContainsInRange(list, 5, 0, 4); },
                                                     "endIndex");
    // Both indices are valid on their own, and it is their order that is rejected.
    EXPECT_THROW(IListExtensions::ContainsInRange(list, 5, 2, 1), Tamsel::ArgumentException);

    // ContainsWithin answers false for a bad range where ContainsInRange throws. The value 5 is at
    // index 0, yet the ranges from -1 and up to 4 do not find it, because they are refused as a
    // whole.
    const struct {
        int value, start, end;
        bool expected;
    } within[] = {
        {6, 2, 1, false}, {7, 0, 3, true}, {7, 2, 3, true}, {5, -1, 2, false}, {5, 0, 4, false}, {5, 3, 3, false},
    };
    for (const auto& row : within) {
        EXPECT_EQ(IListExtensions::ContainsWithin(list, row.value, row.start, row.end), row.expected)
            << row.value << " in [" << row.start << ", " << row.end << ")";
    }
}

// A 4 x 2 grid: row 0 holds the keys, row 1 names the column.
Array2D<int> Grid(std::array<int, 4> keys) {
    Array2D<int> grid(4, 2);
    for (int x = 0; x < 4; ++x) {
        grid(x, 0) = keys[static_cast<std::size_t>(x)];
        // The label records the original column, so the order after a sort shows which column went
        // where.
        grid(x, 1) = 100 + x;
    }
    return grid;
}

std::vector<int> Row(const Array2D<int>& grid, int y) {
    std::vector<int> row;
    for (int x = 0; x < grid.Width(); ++x) row.push_back(grid(x, y));
    return row;
}

TEST(ArraySort, ColumnsMoveWholeAndOnlyInsideTheRange) {
    const Array2D<int> grid = Grid({9, 3, 1, 2});
    // Row 0 supplies the keys and only columns 1 to 3 take part, so the 9 stays in front although
    // it is the largest. The labels must move with their keys.
    const Array2D<int> sorted = ArrayExtensions::WithSortedColumns(grid, 0, 1, 4);
    EXPECT_EQ(Row(sorted, 0), (std::vector<int>{9, 1, 2, 3}));
    EXPECT_EQ(Row(sorted, 1), (std::vector<int>{100, 102, 103, 101}));
    EXPECT_EQ(Row(grid, 0), (std::vector<int>{9, 3, 1, 2}));  // the source is unchanged

    // Equal keys keep their order and no column is lost.
    const Array2D<int> ties = ArrayExtensions::WithSortedColumns(Grid({2, 1, 2, 1}), 0, 0, 4);
    EXPECT_EQ(Row(ties, 1), (std::vector<int>{101, 103, 100, 102}));

    // A comparer, and the in-place form.
    Array2D<int> descending = Grid({1, 3, 2, 0});
    // Here the comparer is a bool saying whether the first key goes before the second, unlike the
    // signed result that the list sort takes.
    ArrayExtensions::SortColumns(descending, 0, 0, 4, [](int a, int b) { return a > b; });
    EXPECT_EQ(Row(descending, 0), (std::vector<int>{3, 2, 1, 0}));

    // A start equal to the width is refused even though an end of 4 is valid.
    ExpectParam<Tamsel::ArgumentOutOfRangeException>([&] { ArrayExtensions::WithSortedColumns(grid, 0, 4, 4); },
                                                     "startIndex");
    ExpectParam<Tamsel::ArgumentOutOfRangeException>([&] { ArrayExtensions::WithSortedColumns(grid, 0, 0, 5); },
                                                     "endIndex");
    ExpectParam<Tamsel::ArgumentOutOfRangeException>([&] { ArrayExtensions::WithSortedColumns(grid, 2, 0, 4); },
                                                     "rowIndex");
}

TEST(ArraySort, RowsAndMissingKeys) {
    // Rows sorted by column 0; a missing key goes after the sorted rows.
    Array2D<std::optional<int>> grid(2, 4);
    const std::optional<int> keys[] = {3, std::nullopt, 1, 2};
    for (int y = 0; y < 4; ++y) {
        grid(0, y) = keys[y];
        grid(1, y) = 10 * y;
    }
    // Column 0 holds the keys 3, none, 1, 2 and column 1 the tags 0, 10, 20, 30. Sorted by key,
    // the tags read 20, 30, 0, and the row without a key follows with 10.
    ArrayExtensions::SortRows(grid, 0, 0, 4);
    std::vector<int> tags;
    for (int y = 0; y < 4; ++y) tags.push_back(*grid(1, y));
    EXPECT_EQ(tags, (std::vector<int>{20, 30, 0, 10}));

    Array2D<std::optional<int>> other(4, 2);
    // Both grids have eight cells, so it is the differing shape, 2 x 4 against 4 x 2, that makes
    // the copy fail.
    EXPECT_THROW(ArrayExtensions::CopyTo(grid, other), Tamsel::ArgumentException);
    EXPECT_THROW(grid.At(2, 0), std::out_of_range);
}

TEST(SequenceHelpers, ForEachSafeInvokeAndSets) {
    std::vector<int> visited;
    // The set iterates in ascending order, so the visits must follow that and not the order in the
    // initialiser.
    Tamsel::Extensions::EnumerableExtensions::ForEach(std::set<int>{3, 1, 2}, [&](int v) { visited.push_back(v); });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(Tamsel::Extensions::EnumerableExtensions::ForEach(visited, std::function<void(int)>{}),
                 Tamsel::ArgumentNullException);

    int sum = 0;
    std::function<void(int, int)> add = [&](int a, int b) { sum += a + b; };
    Tamsel::Extensions::ActionExtensions::SafeInvoke(add, 2, 3);
    // An empty callback is skipped silently, whereas ForEach above treats an empty function as a
    // missing argument.
    Tamsel::Extensions::ActionExtensions::SafeInvoke(std::function<void()>{});
    EXPECT_EQ(sum, 5);
    std::function<void()> failing = [] { throw std::runtime_error("boom"); };
    // SafeInvoke guards against an empty callback but lets exceptions from a real one pass
    // through.
    EXPECT_THROW(Tamsel::Extensions::ActionExtensions::SafeInvoke(failing), std::runtime_error);

    std::unordered_set<int> set{1};
    // The 1 is already in the set, so adding the range must leave it there once.
    Tamsel::Extensions::HashSetExtensions::AddRange(set, std::vector<int>{1, 2, 3});
    std::vector<int> array = Tamsel::Extensions::HashSetExtensions::ToArray(set);
    // An unordered set has no fixed iteration order, so the array is sorted before the comparison.
    std::sort(array.begin(), array.end());
    EXPECT_EQ(array, (std::vector<int>{1, 2, 3}));
}

}  // namespace
