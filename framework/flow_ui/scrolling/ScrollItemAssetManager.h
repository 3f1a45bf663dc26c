// The scene singleton that provides the object dropped when an entry is
// pulled out of a draggable list: by default a copy of the template at
// PrefabPath + "/" + the entry's key from the built-in resources, otherwise
// whatever the OnLoadedDropItem handler hands back. Keys are list data that
// may come from outside, so a key that could leave PrefabPath (a path
// separator, "..") is refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::UI::Scrollers {

class ScrollItemAssetManager : public Patterns::Singleton::SingletonComponent<ScrollItemAssetManager> {
public:
    using DropItemLoader = std::function<Engine::GameObject*(const std::string&)>;

    /// The resource folder of the dropped objects' templates.
    std::string PrefabPath;
    /// Load from PrefabPath (else through OnLoadedDropItem).
    bool UseDefaultLoadDropItem = true;
    /// Given an entry key, hands back the object to drop.
    DropItemLoader OnLoadedDropItem;

    /// The dropped object for the key, or null (a missing or refused resource, no handler).
    virtual Engine::GameObject* LoadDropItem(std::string_view key);

    /// Whether the key names a resource inside PrefabPath: not empty, no
    /// separator, no "..", no control character.
    static bool IsSafeKey(std::string_view key);

    static void DescribeFields(Engine::FieldTable<ScrollItemAssetManager>& fields);
};

}  // namespace Tamsel::UI::Scrollers
