// Style masks per platform, edited as a list of (platform, mask) pairs. When
// the live map is rebuilt from the list, a platform listed again goes under
// its own value plus the pair's index in the list, so no pair is lost.
#pragma once

#include "engine/Application.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/collections/EditableSerializableDictionary.h"
#include "framework/meta/ui/styles/TUIStyleMask.h"

namespace Tamsel::UI {

class PlatformStyleMaskPair : public Types::SerializableKeyValuePair<Engine::RuntimePlatform, TUIStyleMask> {
public:
    using SerializableKeyValuePair::SerializableKeyValuePair;
    static void DescribeFields(Engine::FieldTable<PlatformStyleMaskPair>& f);
};

class PlatformStyleMaskDictionary
    : public Types::EditableSerializableDictionary<Engine::RuntimePlatform, TUIStyleMask, PlatformStyleMaskPair> {
public:
    /// The mask of the platform, or null.
    const TUIStyleMask* Find(Engine::RuntimePlatform platform) const { return _dictionary.Find(platform); }
    void OnAfterDeserialize() override;
    static void DescribeFields(Engine::FieldTable<PlatformStyleMaskDictionary>& f);
};

}  // namespace Tamsel::UI
