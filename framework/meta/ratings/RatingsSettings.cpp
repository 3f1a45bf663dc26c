/*
 * Holds one shared settings object for the ratings code. Current fills it on first need and keeps
 * it until SetCurrent replaces it or the application's reset hook drops it.
 */
#include "framework/meta/ratings/RatingsSettings.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Meta {

namespace {

std::shared_ptr<RatingsSettings>& CurrentSettings() {
    static std::shared_ptr<RatingsSettings> s_Current;
    // The static initializer runs once, so the hook is registered a single time however often the
    // settings are read.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Meta.RatingsSettings", [] { s_Current.reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Current;
}

}  // namespace

std::shared_ptr<RatingsSettings> RatingsSettings::Current() {
    std::shared_ptr<RatingsSettings>& current = CurrentSettings();
    // The asset is tried only if it exists; if loading still gives null, the next step creates an
    // instance with default values.
    if (!current && Engine::Resources::Exists(ResourcePath))
        current = Engine::Content::LoadAsset<RatingsSettings>(ResourcePath);
    if (!current) current = Engine::DataAsset::CreateInstance<RatingsSettings>();
    return current;
}

// Passing null empties the holder, and the next Current loads or creates the settings again.
void RatingsSettings::SetCurrent(std::shared_ptr<RatingsSettings> settings) { CurrentSettings() = std::move(settings); }

void RatingsSettings::DescribeFields(Engine::FieldTable<RatingsSettings>& f) {
    f.Field("_googlePlayHost", &RatingsSettings::_googlePlayHost);
    f.Field("_amazonAppstoreHost", &RatingsSettings::_amazonAppstoreHost);
    f.Field("_appStoreHost", &RatingsSettings::_appStoreHost);
    f.Field("_appLookupAddress", &RatingsSettings::_appLookupAddress);
}

}  // namespace Tamsel::Meta
