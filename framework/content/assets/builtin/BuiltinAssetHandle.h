// A handle to an asset of the built-in resources: the resource at the
// source's root path joined with the key (extension removed), loaded by the
// engine's asynchronous resource load and shared with every handle of the
// key. A missing resource or one that is not a T ends the handle disposed
// with the error reported.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Format.h"
#include "engine/Resources.h"
#include "framework/content/assets/SharedLoadAssetHandle.h"
#include "framework/content/assets/builtin/BuiltinResources.h"

namespace Tamsel::Assets::Builtin {

template <typename T>
class BuiltinAssetHandle : public SharedLoadAssetHandle<T, BuiltinResources, Engine::ResourceRequest> {
    using Base = SharedLoadAssetHandle<T, BuiltinResources, Engine::ResourceRequest>;

public:
    BuiltinAssetHandle(const std::shared_ptr<BuiltinResources>& resources, std::string_view key)
        : Base(resources, key, AssetType::Of<T>()) {}
    BuiltinAssetHandle(const std::shared_ptr<BuiltinResources>& resources, std::string_view key, AssetType type)
        : Base(resources, key, std::move(type)) {}

    float Progress() const override { return Base::GetProgress({this->LoadOperation().get()}); }

    void Load() override {
        if (this->ReportIfDisposed()) return;
        if (this->LoadPending()) return;
        if (this->IsLoaded()) {
            AssetHandleSupport::WarnAlreadyLoaded(this->Key());
            return;
        }
        if (this->Asset() != nullptr) return;
        const auto resources = this->Resources();
        if (!resources) return;
        this->StartSharedLoad(
            resources->LoadOperations(), GetResourcePath(), [](std::string_view resourcePath, const AssetType& type) {
                return Engine::Resources::LoadAsync(resourcePath, BuiltinResources::LoaderNameFor(resourcePath, type));
            });
    }

    void Unload() override {
        if (this->ReportIfDisposed()) return;
        this->UnloadShared();
    }

    /// The source's root path joined with the key, without a file extension.
    std::string GetResourcePath() const {
        const auto resources = this->Resources();
        std::filesystem::path path = resources && !resources->Path().empty()
                                         ? std::filesystem::path(resources->Path()) / this->Key()
                                         : std::filesystem::path(this->Key());
        return path.replace_extension().generic_string();
    }

protected:
    /// The text after the root path and the separator that follows it (empty
    /// when the path does not hold the root); with an empty root, the path itself.
    std::string AssetPathToKey(std::string_view path) const override {
        const auto resources = this->Resources();
        const std::string root = resources ? resources->Path() : std::string();
        if (root.empty()) return std::string(path);
        const auto at = path.find(root);
        if (at == std::string_view::npos || at + root.size() + 1 > path.size()) return {};
        return std::string(path.substr(at + root.size() + 1));
    }

    void OnLoadCompleted(Engine::ResourceRequest& request) override {
        Engine::Object* loaded = request.asset();
        if (loaded == nullptr) {
            const std::string path = GetResourcePath();
            this->Dispose();
            AssetExceptions::Handle(
                std::out_of_range(Tamsel::Format("Resources does not contain the requested key (\"{0}\").", path)));
            return;
        }
        this->TakeLoaded(loaded);
    }
};

template <typename T>
std::shared_ptr<IAssetHandle<T>> BuiltinResources::CreateHandle(std::string_view key) {
    return std::make_shared<BuiltinAssetHandle<T>>(SharedThis<BuiltinResources>(), key);
}

}  // namespace Tamsel::Assets::Builtin
