// Small helpers of the start-up code: keeping objects across scene loads,
// copying templates and copying a data asset from the built-in resources.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/core/assets/DataAssetLoader.h"

namespace Tamsel::Initialization {

class InitializerUtility {
public:
    /// Marks every live object of the list as kept across scene loads; null does nothing.
    static void KeepAcrossSceneLoads(const std::vector<Engine::Object*>* objects);

    /// A copy of every non-null template, in order (nulls skipped); null gives an empty list.
    /// A template is a builder that makes one copy.
    template <typename T>
    static std::vector<T*> Instantiate(const std::vector<std::function<T*()>>* templates) {
        std::vector<T*> out;
        if (templates == nullptr) return out;
        for (const auto& make : *templates)
            if (make)
                if (T* copy = make()) out.push_back(copy);
        return out;
    }

    /// A copy of the data asset of type T at the path; null for an empty path
    /// or a missing resource.
    template <typename T>
    static std::shared_ptr<T> CreateResourceInstance(std::string_view path) {
        if (path.empty()) return nullptr;
        return std::dynamic_pointer_cast<T>(Assets::DataAssetLoader::CreateInstance(path));
    }
};

}  // namespace Tamsel::Initialization
