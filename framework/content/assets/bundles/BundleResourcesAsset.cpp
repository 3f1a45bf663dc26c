/*
 * Builds a pack source from configured fields, replacing folder variables in the path first. The
 * variable table is shared by all assets and filled on demand from the application's folders. Load
 * and Unload act on the source held by the base class and do nothing when there is none.
 */
#include "framework/content/assets/bundles/BundleResourcesAsset.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/content/assets/bundles/BundleResources.h"

namespace Tamsel::Assets::Bundles {

namespace {

// Made on first use; an engine reset (which may move the app's folders) forgets them.
std::map<std::string, std::string>& BundlePathVariables() {
    static std::map<std::string, std::string> s_PathVariables;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Assets.BundleResourcesAsset", [] { s_PathVariables.clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_PathVariables;
}

}  // namespace

const std::map<std::string, std::string>& BundleResourcesAsset::PathVariables() {
    auto& variables = BundlePathVariables();
    // Empty means either first use or a reset since the last call, so the folders are read again
    // in both cases.
    if (variables.empty()) {
        variables.emplace(PERSISTENT_DATA_VARIABLE, Engine::Application::persistentDataPath().generic_string());
        variables.emplace(STREAMING_ASSETS_VARIABLE, Engine::Application::streamingAssetsPath().generic_string());
    }
    return variables;
}

std::string BundleResourcesAsset::EvaluatePath(std::string_view path) {
    std::string out(path);
    for (const auto& [variable, value] : PathVariables()) {
        // The search resumes behind the inserted folder, so a folder that contains the variable's
        // own text cannot make the loop endless. With "/app/sa" as the folder,
        // "[StreamingAssets]/a" matches at 0, its 17 characters become 7, and the search goes on
        // at 7 in "/app/sa/a".
        for (std::size_t at = out.find(variable); at != std::string::npos; at = out.find(variable, at + value.size()))
            out.replace(at, variable.size(), value);
    }
    return out;
}

void BundleResourcesAsset::DescribeFields(Engine::FieldTable<BundleResourcesAsset>& f) {
    f.Field("_path", &BundleResourcesAsset::_path);
    f.Field("_destroyAssetsOnUnload", &BundleResourcesAsset::_destroyAssetsOnUnload);
}

std::shared_ptr<AssetResources> BundleResourcesAsset::Create() {
    if (_path.empty()) {
        // Enabling happens while content loads, where an error must not be thrown.
        Engine::Debug::LogError(Tamsel::Format("{0}: a pack source needs the path of its pack file.", name()));
        return nullptr;
    }
    // The path is evaluated once, here, and the source keeps the result. Changing the path or the
    // destroy setting on this asset later does not alter a source already made.
    auto resources = std::make_shared<BundleResources>(EvaluatePath(_path));
    resources->SetDestroyAssetsOnUnload(_destroyAssetsOnUnload);
    return resources;
}

// The cast gives null both when no source was made and when the held one is of another kind, which
// is why callers test the result.
BundleResources* BundleResourcesAsset::Source() const { return dynamic_cast<BundleResources*>(_resources.get()); }

void BundleResourcesAsset::Load() {
    if (BundleResources* source = Source()) source->Load();
}

void BundleResourcesAsset::Unload() {
    if (BundleResources* source = Source()) source->Unload();
}

}  // namespace Tamsel::Assets::Bundles
