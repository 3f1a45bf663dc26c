// Small helpers of the start-up code: keeping objects across scene loads,
// copying templates and copying a data asset from the built-in resources.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"

namespace Tamsel::Initialization {

class InitializerUtility {
public:
    /// Marks every live object of the list as kept across scene loads; null does nothing.
    static void KeepAcrossSceneLoads(const std::vector<Engine::Object*>* objects);

    /// A copy (Engine::Instantiate) of every live template, in order (null
    /// and destroyed entries skipped); null gives an empty list. T is a game
    /// object or a component type.
    template <typename T>
    static std::vector<T*> Instantiate(const std::vector<Engine::Ref<T>>* templates) {
        std::vector<T*> out;
        if (templates == nullptr) return out;
        for (const auto& original : *templates)
            if (const T* live = original.get())
                if (T* copy = Engine::Instantiate(live)) out.push_back(copy);
        return out;
    }

    /// A copy of the data asset of type T at the path (a new asset, not the
    /// shared one); null for an empty path or a missing resource.
    template <typename T>
    static std::shared_ptr<T> CreateResourceInstance(std::string_view path) {
        if (path.empty() || !Engine::Resources::Exists(path)) return nullptr;
        return Engine::Instantiate(Engine::Content::LoadAsset<T>(path));
    }
};

}  // namespace Tamsel::Initialization
