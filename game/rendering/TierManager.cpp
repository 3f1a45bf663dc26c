#include "game/rendering/TierManager.h"

#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "game/rendering/TierSettingsDataAsset.h"

namespace Tamsel::Racing {

namespace {

std::optional<bool>& TierManagerHighEndTransparent() {
    static std::optional<bool> s_Value = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.TierManager", [] { TierManagerHighEndTransparent().reset(); });
        return std::optional<bool>();
    }();
    return s_Value;
}

std::optional<bool>& TierManagerTrackPropsOn() {
    static std::optional<bool> s_Value = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.TierManager.TrackProps",
                                          [] { TierManagerTrackPropsOn().reset(); });
        return std::optional<bool>();
    }();
    return s_Value;
}

struct TierManagerLimits {
    std::optional<int> instanceMultiplier;
    std::optional<int> maxDecorations;
    bool settingsRead = false;
    std::shared_ptr<TierSettingsDataAsset> settings;  // the tier's asset, read once; null when absent
};

TierManagerLimits& TierManagerGridLimits() {
    static TierManagerLimits s_Limits = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.TierManager.Limits",
                                          [] { TierManagerGridLimits() = TierManagerLimits{}; });
        return TierManagerLimits{};
    }();
    return s_Limits;
}

const TierSettingsDataAsset* TierManagerSettings() {
    TierManagerLimits& limits = TierManagerGridLimits();
    if (!limits.settingsRead) {
        limits.settingsRead = true;
        if (Engine::TypeRegistry::Find<TierSettingsDataAsset>() != nullptr)
            limits.settings = Engine::Content::LoadAsset<TierSettingsDataAsset>(TierSettingsDataAsset::DATA_PATH);
    }
    return limits.settings.get();
}

}  // namespace

bool TierManager::GetEnableHighEndTransparentRenderers() { return TierManagerHighEndTransparent().value_or(true); }

void TierManager::SetEnableHighEndTransparentRenderers(std::optional<bool> value) {
    TierManagerHighEndTransparent() = value;
}

int TierManager::MaxGridObjectInstanceMultiplier() {
    if (const auto& value = TierManagerGridLimits().instanceMultiplier) return *value;
    const TierSettingsDataAsset* settings = TierManagerSettings();
    return settings != nullptr ? settings->m_MaxGridObjectInstanceMultiplier : -1;
}

void TierManager::SetMaxGridObjectInstanceMultiplier(std::optional<int> value) {
    TierManagerGridLimits().instanceMultiplier = value;
}

int TierManager::MaxDecorations() {
    if (const auto& value = TierManagerGridLimits().maxDecorations) return *value;
    const TierSettingsDataAsset* settings = TierManagerSettings();
    return settings != nullptr ? settings->m_MaxDecorations : -1;
}

void TierManager::SetMaxDecorations(std::optional<int> value) { TierManagerGridLimits().maxDecorations = value; }

std::optional<bool> TierManager::TrackPropsOn() { return TierManagerTrackPropsOn(); }

void TierManager::SetTrackPropsOn(std::optional<bool> value) { TierManagerTrackPropsOn() = value; }

}  // namespace Tamsel::Racing
