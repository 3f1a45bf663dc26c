// Temporary collections lent for the length of one operation and taken back
// afterwards, so that operations which need scratch lists, sets or maps
// allocate nothing once warmed up. A lease hands back its collection, emptied
// but with its storage kept, when it goes out of scope. Each thread has its
// own free collections.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Tamsel::Collections {

template <typename C>
class CollectionPool {
public:
    CollectionPool() = delete;

    /// The most free collections of one type kept per thread.
    static constexpr std::size_t MAX_FREE = 8;

    /// A borrowed collection, returned to the pool when the lease ends.
    class Lease {
    public:
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease(Lease&& other) noexcept : m_Collection(std::move(other.m_Collection)) {}
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (m_Collection) Release(std::move(m_Collection));
        }

        C& operator*() const { return *m_Collection; }
        C* operator->() const { return m_Collection.get(); }

    private:
        friend class CollectionPool;
        explicit Lease(std::unique_ptr<C> collection) : m_Collection(std::move(collection)) {}
        std::unique_ptr<C> m_Collection;
    };

    /// An empty collection, from the pool when one is free.
    static Lease Get() {
        auto& free = FreeList();
        if (free.empty()) {
            return Lease(std::make_unique<C>());
        }
        std::unique_ptr<C> collection = std::move(free.back());
        free.pop_back();
        return Lease(std::move(collection));
    }

private:
    static void Release(std::unique_ptr<C> collection) {
        collection->clear();
        auto& free = FreeList();
        if (free.size() < MAX_FREE) {
            free.push_back(std::move(collection));
        }
    }

    static std::vector<std::unique_ptr<C>>& FreeList() {
        thread_local std::vector<std::unique_ptr<C>> s_Free;
        return s_Free;
    }
};

}  // namespace Tamsel::Collections
