/*
 * Orders and compares clip pairs and describes their two fields. Ordering looks only at the key
 * clips, while equality also needs the same reference object, so two pairs can compare as 0 and
 * still be unequal. Both rest on one test that treats a destroyed clip like a null one.
 */
#include "framework/flow_ui/animations/assets/AnimationClipReferenceKeyValuePair.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/animation/AnimationFieldCodecs.h"
#include "engine/assets/AssetReferenceFieldCodec.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations::Assets {

namespace {

bool Missing(const std::shared_ptr<Engine::AnimationClip>& clip) { return !clip || clip->IsDestroyed(); }

// The engine's object equality: two missing clips are equal.
bool SameClip(const std::shared_ptr<Engine::AnimationClip>& a, const std::shared_ptr<Engine::AnimationClip>& b) {
    // Settled before the pointers are compared, so a destroyed clip equals a null one although
    // their pointers differ.
    if (Missing(a) || Missing(b)) return Missing(a) && Missing(b);
    return a == b;
}

// Folds only a to z; other bytes compare by value. "walk" against "Walking" matches for four
// characters, then the shorter length gives -1.
int CompareIgnoringCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
        // Where char is signed, bytes from 0x80 up would be negative and sort before the letters
        // without this cast.
        const auto ca = static_cast<unsigned char>(upper(a[i]));
        const auto cb = static_cast<unsigned char>(upper(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int AnimationClipReferenceKeyValuePair::CompareTo(const AnimationClipReferenceKeyValuePair* other) const {
    if (other == nullptr) return 1;
    // Also covers two missing keys. Once the next two checks have passed, both names can be read.
    if (SameClip(_key, other->_key)) return 0;
    if (Missing(other->_key)) return 1;
    if (Missing(_key)) return 1;  // a pair without its clip sorts after the one it is compared with
    return CompareIgnoringCase(_key->name(), other->_key->name());
}

int AnimationClipReferenceKeyValuePair::CompareTo(const std::any& other) const {
    if (!other.has_value()) return 1;
    if (const auto* pair = std::any_cast<AnimationClipReferenceKeyValuePair>(&other)) return CompareTo(pair);
    // std::any matches the exact stored type, so const and non-const pointers need separate casts.
    // A stored null pointer gives 1.
    if (const auto* pointer = std::any_cast<const AnimationClipReferenceKeyValuePair*>(&other))
        return CompareTo(*pointer);
    if (const auto* pointer = std::any_cast<AnimationClipReferenceKeyValuePair*>(&other)) return CompareTo(*pointer);
    throw InvalidCastException("The object is not an AnimationClipReferenceKeyValuePair.");
}

bool AnimationClipReferenceKeyValuePair::Equals(const AnimationClipReferenceKeyValuePair* other) const {
    return other != nullptr && SameClip(_key, other->_key) && _value == other->_value;
}

void AnimationClipReferenceKeyValuePair::DescribeFields(Engine::FieldTable<AnimationClipReferenceKeyValuePair>& f) {
    f.Field("_key", &AnimationClipReferenceKeyValuePair::_key);
    f.Field("_value", &AnimationClipReferenceKeyValuePair::_value);
}

}  // namespace Tamsel::Animations::Assets
