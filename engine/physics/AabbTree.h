// The broad phase of the physics queries: a dynamic tree of axis-aligned
// boxes. Each collider is a leaf holding a slightly enlarged ("fat") box, so
// small moves need no change to the tree; inner nodes bound their children
// and are kept balanced by rotations. Box queries and ray or swept-box
// traversals visit only the leaves whose boxes they reach.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/CollisionGeometry.h"

namespace Engine {

class AabbTree {
public:
    using Aabb = CollisionGeometry::Aabb;

    /// Adds a leaf for the box; returns its id.
    int Insert(const Aabb& box, void* user);
    void Remove(int leaf);
    /// Gives a leaf a new tight box; the tree changes only when the box leaves
    /// the leaf's fat box.
    void Update(int leaf, const Aabb& box);

    void* UserData(int leaf) const { return m_Nodes[static_cast<std::size_t>(leaf)].user; }
    const Aabb& FatBox(int leaf) const { return m_Nodes[static_cast<std::size_t>(leaf)].box; }
    int LeafCount() const { return m_LeafCount; }
    /// Height of the tree (0 when empty, 1 for a single leaf).
    int Height() const;
    void Clear();

    /// Calls `visit(user)` for each leaf whose box overlaps `box`.
    template <typename F>
    void Query(const Aabb& box, F&& visit) const;

    /// Calls `visit(user)` for each leaf whose box, grown by `inflate`, is
    /// reached by the segment origin + t * direction, t in [0, maxT].
    template <typename F>
    void Cast(Vector3 origin, Vector3 direction, float maxT, Vector3 inflate, F&& visit) const;

private:
    struct Node {
        Aabb box;
        void* user = nullptr;
        int parent = -1;
        int child1 = -1;
        int child2 = -1;
        int height = -1;  // -1: free, 0: leaf
        bool IsLeaf() const { return child1 < 0; }
    };

    // A traversal stack that lives on the call stack unless the tree is deep.
    class Stack {
    public:
        void Push(int v) {
            if (m_Size < kInline) {
                m_Inline[m_Size++] = v;
            } else {
                m_Overflow.push_back(v);
                ++m_Size;
            }
        }
        int Pop() {
            --m_Size;
            if (m_Size >= kInline) {
                const int v = m_Overflow.back();
                m_Overflow.pop_back();
                return v;
            }
            return m_Inline[m_Size];
        }
        bool Empty() const { return m_Size == 0; }

    private:
        static constexpr int kInline = 128;
        int m_Inline[kInline];
        int m_Size = 0;
        std::vector<int> m_Overflow;
    };

    int Allocate();
    void Free(int node);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    int Balance(int node);
    Node& N(int i) { return m_Nodes[static_cast<std::size_t>(i)]; }
    const Node& N(int i) const { return m_Nodes[static_cast<std::size_t>(i)]; }

    std::vector<Node> m_Nodes;
    int m_Root = -1;
    int m_FreeList = -1;
    int m_LeafCount = 0;
};

template <typename F>
void AabbTree::Query(const Aabb& box, F&& visit) const {
    if (m_Root < 0) return;
    Stack stack;
    stack.Push(m_Root);
    while (!stack.Empty()) {
        const Node& node = N(stack.Pop());
        if (!node.box.Overlaps(box)) continue;
        if (node.IsLeaf()) {
            visit(node.user);
        } else {
            stack.Push(node.child1);
            stack.Push(node.child2);
        }
    }
}

template <typename F>
void AabbTree::Cast(Vector3 origin, Vector3 direction, float maxT, Vector3 inflate, F&& visit) const {
    if (m_Root < 0) return;
    Stack stack;
    stack.Push(m_Root);
    while (!stack.Empty()) {
        const Node& node = N(stack.Pop());
        if (!CollisionGeometry::SegmentHitsAabb(origin, direction, maxT, node.box.Grown(inflate))) continue;
        if (node.IsLeaf()) {
            visit(node.user);
        } else {
            stack.Push(node.child1);
            stack.Push(node.child2);
        }
    }
}

}  // namespace Engine
