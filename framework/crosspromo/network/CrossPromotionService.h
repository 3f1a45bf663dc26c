// The media service of cross-promotion: the download-and-cache provider
// through which the hub, the hub button and the drawer reach remote media.
#pragma once

#include <memory>

namespace Tamsel::Downloads::Requests {
class ContentProvider;
}

namespace Tamsel::Network {

class ICrossPromotionService {
public:
    virtual ~ICrossPromotionService() = default;
    virtual const std::shared_ptr<Downloads::Requests::ContentProvider>& MediaProvider() const = 0;
    virtual void Initialize() = 0;
};

class CrossPromotionService : public ICrossPromotionService {
public:
    const std::shared_ptr<Downloads::Requests::ContentProvider>& MediaProvider() const override {
        return m_MediaProvider;
    }
    /// Creates the provider when there is none.
    void Initialize() override;

private:
    std::shared_ptr<Downloads::Requests::ContentProvider> m_MediaProvider;
};

}  // namespace Tamsel::Network
