/*
 * Answers questions about one app by looking up its acronym in the creatives catalogue. Each
 * accessor holds the record in a local shared pointer while reading it, and gives an empty string
 * or false when there is none.
 */
#include "framework/crosspromo/drawer/CrossPromoAppData.h"

namespace Tamsel::CrossPromo {

std::shared_ptr<TamselNetworkCreativesConfiguration::AppMetadata> CrossPromoAppData::AppMetadata() const {
    return TamselNetworkCreativesConfiguration::GetAppMetadata(m_AppAcronym);
}

std::string CrossPromoAppData::StoreKey() const {
    const auto metadata = AppMetadata();
    return metadata ? metadata->StoreKey.value_or("") : std::string();
}

std::string CrossPromoAppData::AppFullTitle() const {
    const auto metadata = AppMetadata();
    return metadata ? metadata->EndCardText.value_or("") : std::string();
}

std::string CrossPromoAppData::TrayIconImagePath() const {
    const auto metadata = AppMetadata();
    return metadata ? metadata->IconURI() : std::string();
}

bool CrossPromoAppData::CheckUserInterest() const {
    const auto metadata = AppMetadata();
    return metadata && metadata->CheckUserInterest;
}

// Can be const because the draw goes into the catalogue's record, not into this object;
// TrayIconImagePath reads it from there.
void CrossPromoAppData::CalculateWeightedCreative() const {
    if (const auto metadata = AppMetadata())
        TamselNetworkCreativesConfiguration::AppMetadata::SetWeightSelectedURI(metadata->IconURIInfo);
}

}  // namespace Tamsel::CrossPromo
