/*
 * Binds the screen flow's settings to named fields and converts the per-platform first view key to
 * and from a flat record of four texts. The settings' field table uses that record in both
 * directions, and the record has a field table of its own.
 */
#include "framework/flow_ui/flow/FlowSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Flow {

PlatformSpecificStringRecord PlatformSpecificStringRecord::From(const Initialization::PlatformSpecificString& value) {
    // The values are matched by position, so their order must follow the record's member
    // declarations; all four are texts, and a swap would still compile.
    return {value.Amazon(), value.Apple(), value.GooglePlay(), value.Standalone()};
}

Initialization::PlatformSpecificString PlatformSpecificStringRecord::ToValue() const {
    Initialization::PlatformSpecificString value;
    value.SetAmazon(_amazon);
    value.SetApple(_apple);
    value.SetGooglePlay(_googlePlay);
    value.SetStandalone(_standalone);
    return value;
}

void FlowSettings::DescribeFields(Engine::FieldTable<FlowSettings>& f) {
    f.Field("_flowResourcePath", &FlowSettings::_flowResourcePath);
    f.Field("_flowOverridesResourcePath", &FlowSettings::_flowOverridesResourcePath);
    // The member is not bound directly: reading builds a record from it, and writing replaces the
    // whole value with one rebuilt from the record.
    f.Property(
        "_initialViewKey", [](const FlowSettings& s) { return PlatformSpecificStringRecord::From(s._initialViewKey); },
        [](FlowSettings& s, PlatformSpecificStringRecord record) { s._initialViewKey = record.ToValue(); });
    f.Field("_loadingScreen", &FlowSettings::_loadingScreen);
    f.Field("_overlay", &FlowSettings::_overlay);
    f.Field("_isCloudSyncOnSceneChangeEnabled", &FlowSettings::_isCloudSyncOnSceneChangeEnabled);
}

void PlatformSpecificStringRecord::DescribeFields(Engine::FieldTable<PlatformSpecificStringRecord>& f) {
    f.Field("_amazon", &PlatformSpecificStringRecord::_amazon);
    f.Field("_apple", &PlatformSpecificStringRecord::_apple);
    f.Field("_googlePlay", &PlatformSpecificStringRecord::_googlePlay);
    f.Field("_standalone", &PlatformSpecificStringRecord::_standalone);
}

}  // namespace Tamsel::Flow
