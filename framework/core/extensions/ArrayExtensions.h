// Copying and sorting of two-dimensional arrays. A column sort reorders whole
// columns (all rows move together) by the values the columns hold in one row;
// a row sort reorders whole rows by the values in one column. Only the range
// [startIndex, endIndex) moves; equal keys keep their order and cells whose
// key is none go after the sorted ones, so no column or row is ever lost.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/collections/Array2D.h"
#include "framework/core/collections/CollectionPool.h"
#include "framework/core/collections/Comparer.h"
#include "framework/core/extensions/Nullability.h"

namespace Tamsel::Extensions {

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    /// Copies every cell into `other`, which must have the same shape
    /// (ArgumentException otherwise).
    template <typename T>
    static void CopyTo(const Collections::Array2D<T>& self, Collections::Array2D<T>& other) {
        if (self.Width() != other.Width() || self.Height() != other.Height()) {
            throw ArgumentException("The arrays do not have the same shape.");
        }
        other = self;
    }

    /// A copy in which the columns [startIndex, endIndex) are ordered by their
    /// values in row `rowIndex`.
    template <typename T, typename C = Collections::DefaultComparer>
        requires Collections::ComparerFor<C, T>
    static Collections::Array2D<T> WithSortedColumns(const Collections::Array2D<T>& self, int rowIndex, int startIndex,
                                                     int endIndex, const C& comparer = C{}) {
        CheckRange(startIndex, endIndex, self.Width());
        if (rowIndex < 0 || rowIndex >= self.Height()) {
            throw ArgumentOutOfRangeException("rowIndex");
        }
        Collections::Array2D<T> result = self;
        auto order =
            SortedOrder<T>(startIndex, endIndex, comparer, [&](int k) -> const T& { return self(k, rowIndex); });
        for (std::size_t i = 0; i < order->size(); ++i) {
            const int target = startIndex + static_cast<int>(i);
            for (int y = 0; y < self.Height(); ++y) result(target, y) = self((*order)[i], y);
        }
        return result;
    }

    /// A copy in which the rows [startIndex, endIndex) are ordered by their
    /// values in column `columnIndex`.
    template <typename T, typename C = Collections::DefaultComparer>
        requires Collections::ComparerFor<C, T>
    static Collections::Array2D<T> WithSortedRows(const Collections::Array2D<T>& self, int columnIndex, int startIndex,
                                                  int endIndex, const C& comparer = C{}) {
        CheckRange(startIndex, endIndex, self.Height());
        if (columnIndex < 0 || columnIndex >= self.Width()) {
            throw ArgumentOutOfRangeException("columnIndex");
        }
        Collections::Array2D<T> result = self;
        auto order =
            SortedOrder<T>(startIndex, endIndex, comparer, [&](int k) -> const T& { return self(columnIndex, k); });
        for (std::size_t i = 0; i < order->size(); ++i) {
            const int target = startIndex + static_cast<int>(i);
            for (int x = 0; x < self.Width(); ++x) result(x, target) = self(x, (*order)[i]);
        }
        return result;
    }

    /// Sorts the columns in place.
    template <typename T, typename C = Collections::DefaultComparer>
        requires Collections::ComparerFor<C, T>
    static void SortColumns(Collections::Array2D<T>& self, int rowIndex, int startIndex, int endIndex,
                            const C& comparer = C{}) {
        CopyTo(WithSortedColumns(self, rowIndex, startIndex, endIndex, comparer), self);
    }

    /// Sorts the rows in place.
    template <typename T, typename C = Collections::DefaultComparer>
        requires Collections::ComparerFor<C, T>
    static void SortRows(Collections::Array2D<T>& self, int columnIndex, int startIndex, int endIndex,
                         const C& comparer = C{}) {
        CopyTo(WithSortedRows(self, columnIndex, startIndex, endIndex, comparer), self);
    }

private:
    static void CheckRange(int startIndex, int endIndex, int count) {
        if (startIndex < 0 || startIndex >= count) {
            throw ArgumentOutOfRangeException("startIndex");
        }
        if (endIndex < 0 || endIndex > count) {
            throw ArgumentOutOfRangeException("endIndex");
        }
    }

    // The indices [startIndex, endIndex) in key order: a stable sort of those
    // with a key, then those whose key is none.
    template <typename T, typename C, typename Key>
    static typename Collections::CollectionPool<std::vector<int>>::Lease SortedOrder(int startIndex, int endIndex,
                                                                                     const C& comparer, Key key) {
        auto order = Collections::CollectionPool<std::vector<int>>::Get();
        for (int k = startIndex; k < endIndex; ++k) order->push_back(k);
        const auto withoutKey =
            std::stable_partition(order->begin(), order->end(), [&](int k) { return !Nullability::IsNull(key(k)); });
        std::stable_sort(order->begin(), withoutKey,
                         [&](int a, int b) { return Collections::Comparer::Compare<T>(comparer, key(a), key(b)) < 0; });
        return order;
    }
};

}  // namespace Tamsel::Extensions
