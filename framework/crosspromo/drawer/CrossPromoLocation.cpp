/*
 * Reads one location's rules from a JSON object, key by key, over the defaults given in the class.
 * The per-run counters are not read, so a fresh entry starts them at 0.
 */
#include "framework/crosspromo/drawer/CrossPromoLocation.h"

#include "framework/core/json/IDictionaryExtensions.h"

namespace Tamsel::CrossPromo {

CrossPromoLocation::CrossPromoLocation(const Json::JsonObject& table) {
    using Extensions::IDictionaryExtensions;
    // Each field passes its own current value as the fallback, so the defaults live only in the
    // header. An object holding just "TrayHiddenUntilCount": 5 changes that field and leaves
    // TrayOpenFrequency at 1.
    Enabled = IDictionaryExtensions::GetValue(table, Keys::Enabled, Enabled);
    SkipUntilSessionCount = IDictionaryExtensions::GetValue(table, Keys::SkipUntilSessionCount, SkipUntilSessionCount);
    FrequencyCountType = IDictionaryExtensions::GetValue(table, Keys::FrequencyCountType, FrequencyCountType);
    TrayClosedUntilCount = IDictionaryExtensions::GetValue(table, Keys::TrayClosedUntilCount, TrayClosedUntilCount);
    TrayHiddenUntilCount = IDictionaryExtensions::GetValue(table, Keys::TrayHiddenUntilCount, TrayHiddenUntilCount);
    TrayOpenFrequency = IDictionaryExtensions::GetValue(table, Keys::TrayOpenFrequency, TrayOpenFrequency);
    MaxCountOpen = IDictionaryExtensions::GetValue(table, Keys::MaxCountTrayOpenPerSession, MaxCountOpen);
    MaxCountAvailable =
        IDictionaryExtensions::GetValue(table, Keys::MaxCountTrayAvailablePerSession, MaxCountAvailable);
    AllowTrayToClose = IDictionaryExtensions::GetValue(table, Keys::AllowTrayToClose, AllowTrayToClose);
    TrayOrientation = IDictionaryExtensions::GetValue(table, Keys::TrayOrientation, TrayOrientation);
}

}  // namespace Tamsel::CrossPromo
