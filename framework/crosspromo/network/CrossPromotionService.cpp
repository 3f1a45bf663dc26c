#include "framework/crosspromo/network/CrossPromotionService.h"

#include "framework/device/downloads/requests/ContentProvider.h"

namespace Tamsel::Network {

void CrossPromotionService::Initialize() {
    if (!m_MediaProvider) m_MediaProvider = std::make_shared<Downloads::Requests::ContentProvider>();
}

}  // namespace Tamsel::Network
