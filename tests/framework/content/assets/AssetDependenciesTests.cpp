// Dependency type names come from asset data: they resolve only through the
// engine's registries, by the name itself; an unknown one gives no handle.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Light.h"
#include "framework/content/assets/AssetDependencies.h"
#include "framework/content/assets/AssetHandleCollection.h"
#include "framework/content/assets/catalogs/CatalogSettingsAsset.h"
#include "framework/core/Exceptions.h"
#include "tests/framework/content/assets/AssetTestSupport.h"

namespace {

using Tamsel::Assets::AssetDependencies;
using Tamsel::Assets::AssetDependency;

// Follows a dependency entry from its type name to a loaded asset: the name is looked up in the
// registries, the result decides which loader is used, and the source supplies the handle. One
// test asks the lookup alone; the other gives a component a list, collects handles from it and
// loads them through the frame loop. Both need the fixture's set-up, which registers the asset
// types and captures the log that the error check reads.
class AssetDependenciesTest : public AssetTesting::AssetTest {};

TEST_F(AssetDependenciesTest, TypeNamesResolveThroughTheRegistriesOnly) {
    struct Case {
        const char* name;
        bool known;
        const char* loader;
    };
    // A component name such as Light resolves with GameObject as its loader, because the component
    // is reached through its template; the other known names are their own loaders. The loader
    // column is compared only for known names.
    for (const Case c : {Case{"Light", true, "GameObject"},
                         Case{"Tamsel.Catalogs.CatalogSettingsAsset", true, "Tamsel.Catalogs.CatalogSettingsAsset"},
                         Case{"Texture2D", true, "Texture2D"}, Case{"GameObject", true, "GameObject"},
                         Case{"System.IO.File", false, ""}, Case{"", false, ""}}) {
        SCOPED_TRACE(c.name);
        const auto type = AssetDependencies::ResolveType(c.name);
        ASSERT_EQ(type.has_value(), c.known);
        if (type) {
            EXPECT_EQ(type->LoaderName(), c.loader);
        }
    }
}

TEST_F(AssetDependenciesTest, AnUnknownTypeGivesNoHandleAndTheOthersStillLoad) {
    auto resources = std::make_shared<Tamsel::Assets::Builtin::BuiltinResources>("");
    Engine::GameObject* root = Engine::GameObject::Create("Needs");
    auto* dependencies = root->AddComponent<AssetDependencies>();
    // Only the LightCrate entry yields a handle, so handles()[0] below is that one. The log check
    // ties the loss of the first entry to its type name.
    dependencies->SetDependencies({AssetDependency{true, "Templates/Assets/CrateLid", "Some.Runtime.Type"},
                                   AssetDependency{true, "Templates/Assets/LightCrate", "Light"},
                                   AssetDependency{true, "", "GameObject"}});
    auto handles = dependencies->GetAssetHandles(resources, [](std::string_view path) { return std::string(path); });
    ASSERT_EQ(handles->Count(), 1);
    EXPECT_TRUE(log().Contains(Engine::LogType::Error, "\"Some.Runtime.Type\""));
    handles->Load();
    ASSERT_TRUE(FramesUntil([&] { return handles->IsLoaded(); }));
    EXPECT_NE(dynamic_cast<Engine::Light*>(handles->handles()[0]->Asset()), nullptr)
        << "a component type loads the template's component";
    handles->Dispose();

    // The exception's content matters here, so it is caught by hand; ADD_FAILURE() keeps the test
    // from passing when nothing is thrown.
    try {
        AssetDependencies::GetAssetHandle(nullptr, "Templates/Assets/CrateLid", "GameObject");
        ADD_FAILURE() << "a missing source is reported";
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "resources is null.");
    }
    EXPECT_THROW(AssetDependencies::GetAssetHandle(resources, "", "GameObject"), Tamsel::ArgumentNullException);
}

}  // namespace
