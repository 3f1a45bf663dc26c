// One app of the drawer's tray, by acronym; everything else about it is read
// from the creatives catalogue at each access, so a catalogue update shows at
// once.
#pragma once

#include <memory>
#include <string>

#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"

namespace Tamsel::CrossPromo {

class CrossPromoAppData {
public:
    explicit CrossPromoAppData(std::string appAcronym) : m_AppAcronym(std::move(appAcronym)) {}

    const std::string& AppAcronym() const { return m_AppAcronym; }
    /// The catalogue's record of the app; null when it has none.
    std::shared_ptr<TamselNetworkCreativesConfiguration::AppMetadata> AppMetadata() const;
    /// The store product key; "" without record or key.
    std::string StoreKey() const;
    /// The app's title ("EndCardText"); "" without.
    std::string AppFullTitle() const;
    /// The asset name of the icon creative drawn last; "" before a draw.
    std::string TrayIconImagePath() const;
    bool CheckUserInterest() const;
    /// Draws an icon creative by weight and keeps it as the drawn one.
    void CalculateWeightedCreative() const;

private:
    std::string m_AppAcronym;
};

}  // namespace Tamsel::CrossPromo
