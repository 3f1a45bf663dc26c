/*
 * Turns an entry key into a dropped object: either the handler is asked, or the key is checked,
 * appended to the folder and the template found there is instantiated.
 */
#include "framework/flow_ui/scrolling/ScrollItemAssetManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"

namespace Tamsel::UI::Scrollers {

bool ScrollItemAssetManager::IsSafeKey(std::string_view key) {
    if (key.empty() || key.find("..") != std::string_view::npos) return false;
    // The cast matters where char is signed: UTF-8 bytes above 0x7F would otherwise be negative,
    // compare below 0x20 and be refused.
    for (const char c : key)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

Engine::GameObject* ScrollItemAssetManager::LoadDropItem(std::string_view key) {
    if (!UseDefaultLoadDropItem) return OnLoadedDropItem ? OnLoadedDropItem(std::string(key)) : nullptr;
    if (PrefabPath.empty()) return nullptr;
    if (!IsSafeKey(key)) {
        Engine::Debug::LogWarning("LoadDropItem: the key '" + std::string(key) +
                                      "' is not a resource name inside the drop items' folder; nothing is loaded.",
                                  this);
        return nullptr;
    }
    // With PrefabPath "Drops" and the key "Gem" the path is "Drops/Gem". The caller gets a new
    // copy, so the loaded template stays unchanged.
    const std::string path = PrefabPath + "/" + std::string(key);
    const Engine::GameObject* original = Engine::Content::LoadTemplate(path);
    return original != nullptr ? Engine::Instantiate(original) : nullptr;
}

void ScrollItemAssetManager::DescribeFields(Engine::FieldTable<ScrollItemAssetManager>& fields) {
    fields.Field("PrefabPath", &ScrollItemAssetManager::PrefabPath);
    fields.Field("UseDefaultLoadDropItem", &ScrollItemAssetManager::UseDefaultLoadDropItem);
}

}  // namespace Tamsel::UI::Scrollers
