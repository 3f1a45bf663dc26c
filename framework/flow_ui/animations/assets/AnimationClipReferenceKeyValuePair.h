// A base clip of a controller and the catalog reference of the clip that
// replaces it. Pairs sort by their key clip's name, ignoring case; a pair
// whose key clip is missing sorts after the pair it is compared with.
#pragma once

#include <any>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetReference.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Animations::Assets {

/// A catalog reference to a clip.
using AnimationClipReference = Engine::AssetCatalog::AssetReferenceT<Engine::AnimationClip>;

class AnimationClipReferenceKeyValuePair {
public:
    AnimationClipReferenceKeyValuePair() = default;
    explicit AnimationClipReferenceKeyValuePair(std::shared_ptr<Engine::AnimationClip> key) : _key(std::move(key)) {}
    AnimationClipReferenceKeyValuePair(std::shared_ptr<Engine::AnimationClip> key,
                                       std::shared_ptr<AnimationClipReference> value)
        : _key(std::move(key)), _value(std::move(value)) {}

    const std::shared_ptr<Engine::AnimationClip>& Key() const { return _key; }
    const std::shared_ptr<AnimationClipReference>& Value() const { return _value; }

    /// Below 0, 0 or above 0 as this pair sorts before, with or after `other`
    /// (1 for a missing other).
    int CompareTo(const AnimationClipReferenceKeyValuePair* other) const;
    /// The same for any value: a pair (or a pointer to one), else InvalidCastException.
    int CompareTo(const std::any& other) const;
    /// The same key clip and the same reference object.
    bool Equals(const AnimationClipReferenceKeyValuePair* other) const;
    friend bool operator==(const AnimationClipReferenceKeyValuePair& a, const AnimationClipReferenceKeyValuePair& b) {
        return a.Equals(&b);
    }

    static void DescribeFields(Engine::FieldTable<AnimationClipReferenceKeyValuePair>& f);

private:
    std::shared_ptr<Engine::AnimationClip> _key;     // the base clip replaced
    std::shared_ptr<AnimationClipReference> _value;  // the catalog reference of its replacement
};

}  // namespace Tamsel::Animations::Assets
