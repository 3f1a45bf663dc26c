/*
 * Keeps a binary tree in one node array, where links are indices and a leaf's index is the id
 * handed to the caller. Insert, Remove and Update go through InsertLeaf and RemoveLeaf, which
 * splice one inner node in or out and then walk to the root, calling Balance and refitting box and
 * height at each step. Inner nodes always have two children, so taking out a leaf below the root
 * also frees its parent. Allocate can move the array, so a reference from N() must not be used
 * after it.
 */
#include "engine/physics/AabbTree.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

namespace {
// How much a leaf's box is enlarged: a fixed margin plus a share of its size,
// so that both small props and large ground boxes can move a little for free.
constexpr float kFatMargin = 0.05f;
constexpr float kFatShare = 0.1f;

// Growth is per axis: an extent of 2 gives 0.05 + 0.1 * 2 = 0.25, and a flat axis still gets 0.05.
CollisionGeometry::Aabb Fatten(const CollisionGeometry::Aabb& box) {
    const Vector3 e = box.Extents();
    return box.Grown(Vector3(kFatMargin + kFatShare * std::fabs(e.x), kFatMargin + kFatShare * std::fabs(e.y),
                             kFatMargin + kFatShare * std::fabs(e.z)));
}
}  // namespace

int AabbTree::Allocate() {
    if (m_FreeList < 0) {
        m_Nodes.emplace_back();
        return static_cast<int>(m_Nodes.size()) - 1;
    }
    const int id = m_FreeList;
    m_FreeList = N(id).parent;
    N(id) = Node{};
    return id;
}

// Free nodes form a list threaded through `parent`. Height -1 lets Remove and Update ignore an id
// already freed, but not one whose slot was reused.
void AabbTree::Free(int node) {
    N(node) = Node{};
    N(node).parent = m_FreeList;
    N(node).height = -1;
    m_FreeList = node;
}

int AabbTree::Insert(const Aabb& box, void* user) {
    const int leaf = Allocate();
    Node& n = N(leaf);
    n.box = Fatten(box);
    n.user = user;
    n.height = 0;
    InsertLeaf(leaf);
    ++m_LeafCount;
    return leaf;
}

void AabbTree::Remove(int leaf) {
    if (leaf < 0 || static_cast<std::size_t>(leaf) >= m_Nodes.size() || N(leaf).height != 0) return;
    RemoveLeaf(leaf);
    Free(leaf);
    --m_LeafCount;
}

void AabbTree::Update(int leaf, const Aabb& box) {
    if (leaf < 0 || static_cast<std::size_t>(leaf) >= m_Nodes.size() || N(leaf).height != 0) return;
    if (N(leaf).box.Contains(box)) {
        // Still inside, but a box that shrank a lot should not keep a huge fat box.
        const Aabb fat = Fatten(box);
        // With an old fat area of 10, a new one of 2.5 leaves the tree alone (10 >= 10), while 2
        // gives 8 and the leaf is reinserted.
        if (fat.HalfArea() * 4.0f >= N(leaf).box.HalfArea()) return;
    }
    // RemoveLeaf only unlinks the leaf, so its id and user pointer survive the reinsertion.
    RemoveLeaf(leaf);
    N(leaf).box = Fatten(box);
    InsertLeaf(leaf);
}

int AabbTree::Height() const { return m_Root < 0 ? 0 : N(m_Root).height + 1; }

void AabbTree::Clear() {
    m_Nodes.clear();
    m_Root = -1;
    m_FreeList = -1;
    m_LeafCount = 0;
}

void AabbTree::InsertLeaf(int leaf) {
    if (m_Root < 0) {
        m_Root = leaf;
        N(leaf).parent = -1;
        return;
    }
    // Find the best sibling by the surface-area cost of the enlarged parents.
    const Aabb leafBox = N(leaf).box;
    int index = m_Root;
    while (!N(index).IsLeaf()) {
        const Node& node = N(index);
        const float area = node.box.HalfArea();
        const float combined = Aabb::Union(node.box, leafBox).HalfArea();
        const float cost = 2.0f * combined;
        // The growth this node takes if the leaf goes further down. With area 10 and combined 12,
        // stopping costs 24 and inherited is 4; a leaf child whose union is 8 then costs 12, so
        // the walk descends.
        const float inherited = 2.0f * (combined - area);
        auto childCost = [&](int child) {
            const Aabb u = Aabb::Union(N(child).box, leafBox);
            if (N(child).IsLeaf()) return u.HalfArea() + inherited;
            return (u.HalfArea() - N(child).box.HalfArea()) + inherited;
        };
        const float cost1 = childCost(node.child1);
        const float cost2 = childCost(node.child2);
        if (cost < cost1 && cost < cost2) break;
        index = cost1 < cost2 ? node.child1 : node.child2;
    }
    const int sibling = index;
    const int oldParent = N(sibling).parent;
    const int newParent = Allocate();
    N(newParent).parent = oldParent;
    N(newParent).box = Aabb::Union(leafBox, N(sibling).box);
    N(newParent).height = N(sibling).height + 1;
    N(newParent).child1 = sibling;
    N(newParent).child2 = leaf;
    N(sibling).parent = newParent;
    N(leaf).parent = newParent;
    if (oldParent >= 0) {
        if (N(oldParent).child1 == sibling)
            N(oldParent).child1 = newParent;
        else
            N(oldParent).child2 = newParent;
    } else {
        m_Root = newParent;
    }
    // Refit and rebalance up to the root.
    for (int i = N(leaf).parent; i >= 0; i = N(i).parent) {
        // Balance may lift a child into this place; the refit and the next step up must go on from
        // the node it returns.
        i = Balance(i);
        const Node& n = N(i);
        N(i).height = 1 + std::max(N(n.child1).height, N(n.child2).height);
        N(i).box = Aabb::Union(N(n.child1).box, N(n.child2).box);
    }
}

void AabbTree::RemoveLeaf(int leaf) {
    if (leaf == m_Root) {
        m_Root = -1;
        return;
    }
    const int parent = N(leaf).parent;
    const int grandParent = N(parent).parent;
    const int sibling = N(parent).child1 == leaf ? N(parent).child2 : N(parent).child1;
    if (grandParent >= 0) {
        if (N(grandParent).child1 == parent)
            N(grandParent).child1 = sibling;
        else
            N(grandParent).child2 = sibling;
        N(sibling).parent = grandParent;
        Free(parent);
        for (int i = grandParent; i >= 0; i = N(i).parent) {
            i = Balance(i);
            const Node& n = N(i);
            N(i).box = Aabb::Union(N(n.child1).box, N(n.child2).box);
            N(i).height = 1 + std::max(N(n.child1).height, N(n.child2).height);
        }
    } else {
        m_Root = sibling;
        N(sibling).parent = -1;
        Free(parent);
    }
    N(leaf).parent = -1;
}

// Rotates the subtree at `a` when one side is more than one level taller;
// returns the node now at a's place.
int AabbTree::Balance(int a) {
    Node& A = N(a);
    if (A.IsLeaf() || A.height < 2) return a;
    const int b = A.child1;
    const int c = A.child2;
    // Callers walk upwards, so both children's heights are current here even when A's own is not
    // yet.
    const int balance = N(c).height - N(b).height;

    auto rotateUp = [&](int up, int other) {
        // `up` (a child of a) takes a's place; a takes one of up's children.
        Node& U = N(up);
        const int f = U.child1;
        const int g = U.child2;
        U.child1 = a;
        U.parent = N(a).parent;
        N(a).parent = up;
        if (U.parent >= 0) {
            if (N(U.parent).child1 == a)
                N(U.parent).child1 = up;
            else
                N(U.parent).child2 = up;
        } else {
            m_Root = up;
        }
        // The taller grandchild stays near the top. With b at 0, c at 2 and c's children at 1 and
        // 0, the one at 0 moves under a; a gets height 1 and c height 2, where the subtree had 3.
        const bool keepF = N(f).height > N(g).height;
        const int kept = keepF ? f : g;
        const int moved = keepF ? g : f;
        U.child2 = kept;
        if (N(a).child1 == up)
            N(a).child1 = moved;
        else
            N(a).child2 = moved;
        N(moved).parent = a;
        // a is refitted first because `up` now has it as a child and builds on its box and height.
        N(a).box = Aabb::Union(N(other).box, N(moved).box);
        N(a).height = 1 + std::max(N(other).height, N(moved).height);
        U.box = Aabb::Union(N(a).box, N(kept).box);
        U.height = 1 + std::max(N(a).height, N(kept).height);
        return up;
    };

    if (balance > 1) return rotateUp(c, b);
    if (balance < -1) return rotateUp(b, c);
    return a;
}

}  // namespace Engine
