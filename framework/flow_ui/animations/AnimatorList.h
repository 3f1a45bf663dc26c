// A list of animators that writes one parameter to all of them: each write
// goes, in list order, to every member that still exists (entries left empty
// or whose animator was destroyed are skipped). Scene components keep it as
// a serialized field ("_items").
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/animations/IAnimatorCollection.h"

namespace Tamsel::Animations {

class AnimatorList final : public IAnimatorCollection {
public:
    using Item = Engine::Ref<Engine::Animator>;
    using const_iterator = std::vector<Item>::const_iterator;

    AnimatorList() = default;
    /// A copy of the collection's animators; ArgumentNullException ("collection") when missing.
    explicit AnimatorList(const std::vector<Item>* collection);
    /// An empty list with room for `capacity` animators; ArgumentOutOfRangeException ("capacity") when negative.
    explicit AnimatorList(int capacity);

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsReadOnly() const { return false; }
    int Capacity() const { return static_cast<int>(_items.capacity()); }
    /// The animator at the index (ArgumentOutOfRangeException "index").
    const Item& operator[](int index) const;
    void Set(int index, Item animator);
    void Add(Item animator) { _items.push_back(std::move(animator)); }
    /// ArgumentNullException ("collection") when missing.
    void AddRange(const std::vector<Item>* collection);
    void Clear() { _items.clear(); }
    bool Contains(const Engine::Animator* animator) const { return IndexOf(animator) >= 0; }
    /// Copies the entries in order from `arrayIndex` (ArgumentOutOfRangeException when they do not fit).
    void CopyTo(std::span<Item> array, int arrayIndex) const;
    bool Remove(const Engine::Animator* animator);
    int IndexOf(const Engine::Animator* animator) const;
    void Insert(int index, Item animator);
    void RemoveAt(int index);
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    void ResetTrigger(int id) override;
    void SetBool(int id, bool value) override;
    void SetFloat(int id, float value) override;
    void SetInteger(int id, int value) override;
    void SetTrigger(int id) override;

    static void DescribeFields(Engine::FieldTable<AnimatorList>& f);

private:
    void CheckIndex(int index) const;

    std::vector<Item> _items;  // the animators written to
};

}  // namespace Tamsel::Animations
