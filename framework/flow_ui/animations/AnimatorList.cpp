/*
 * Keeps an ordered list of animator references and fans each parameter write out to them.
 * Positions are checked before the vector is touched, and a bad one throws and leaves the list as
 * it was. Searching and removing compare the animator pointers, not the animators' contents, and
 * duplicates are allowed. The parameter writers share one loop that resolves each reference at the
 * moment of the write.
 */
#include "framework/flow_ui/animations/AnimatorList.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations {

AnimatorList::AnimatorList(const std::vector<Item>* collection) {
    if (collection == nullptr) throw ArgumentNullException("collection");
    _items = *collection;
}

AnimatorList::AnimatorList(int capacity) {
    // Tested before the cast, since a negative int would turn into a huge unsigned size.
    if (capacity < 0) throw ArgumentOutOfRangeException("capacity");
    _items.reserve(static_cast<std::size_t>(capacity));
}

// Accepts 0 to Count() - 1, so an empty list rejects every index.
void AnimatorList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw ArgumentOutOfRangeException("index");
}

const AnimatorList::Item& AnimatorList::operator[](int index) const {
    CheckIndex(index);
    return _items[static_cast<std::size_t>(index)];
}

void AnimatorList::Set(int index, Item animator) {
    CheckIndex(index);
    _items[static_cast<std::size_t>(index)] = std::move(animator);
}

void AnimatorList::AddRange(const std::vector<Item>* collection) {
    if (collection == nullptr) throw ArgumentNullException("collection");
    _items.insert(_items.end(), collection->begin(), collection->end());
}

// The second test keeps the unsigned subtraction in the third from wrapping. With 3 entries, an
// array of 5 and arrayIndex 3, only 5 - 3 = 2 places are left, so it throws before anything is
// copied. An empty list may be copied at arrayIndex equal to the array's size.
void AnimatorList::CopyTo(std::span<Item> array, int arrayIndex) const {
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
        array.size() - static_cast<std::size_t>(arrayIndex) < _items.size())
        throw ArgumentOutOfRangeException("arrayIndex");
    std::copy(_items.begin(), _items.end(), array.begin() + arrayIndex);
}

// Returns the first match, or -1. A null argument matches the first entry whose reference resolves
// to null.
int AnimatorList::IndexOf(const Engine::Animator* animator) const {
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i].get() == animator) return static_cast<int>(i);
    return -1;
}

// Takes out only the first match; further entries of the same animator stay and are still written
// to.
bool AnimatorList::Remove(const Engine::Animator* animator) {
    const int index = IndexOf(animator);
    if (index < 0) return false;
    _items.erase(_items.begin() + index);
    return true;
}

void AnimatorList::Insert(int index, Item animator) {
    // Unlike CheckIndex, this allows index == Count(), which appends.
    if (index < 0 || index > Count()) throw ArgumentOutOfRangeException("index");
    _items.insert(_items.begin() + index, std::move(animator));
}

void AnimatorList::RemoveAt(int index) {
    CheckIndex(index);
    _items.erase(_items.begin() + index);
}

void AnimatorList::ResetTrigger(int id) {
    for (const Item& item : _items)
        if (Engine::Animator* animator = item.get()) animator->ResetTrigger(id);
}

void AnimatorList::SetBool(int id, bool value) {
    for (const Item& item : _items)
        if (Engine::Animator* animator = item.get()) animator->SetBool(id, value);
}

void AnimatorList::SetFloat(int id, float value) {
    for (const Item& item : _items)
        if (Engine::Animator* animator = item.get()) animator->SetFloat(id, value);
}

void AnimatorList::SetInteger(int id, int value) {
    for (const Item& item : _items)
        if (Engine::Animator* animator = item.get()) animator->SetInteger(id, value);
}

void AnimatorList::SetTrigger(int id) {
    for (const Item& item : _items)
        if (Engine::Animator* animator = item.get()) animator->SetTrigger(id);
}

void AnimatorList::DescribeFields(Engine::FieldTable<AnimatorList>& f) { f.Field("_items", &AnimatorList::_items); }

}  // namespace Tamsel::Animations
