// The cloud-saving service: registered in the core services once the
// content package's cloud saving has started. The save manager hands it
// every typed save; the service picks the keys it mirrors and batches their
// uploads. Its calls never raise to the caller.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Event.h"

namespace Tamsel::Saving::Cloud {

class ICloudSaving {
public:
    virtual ~ICloudSaving() = default;

    /// Raised when the cloud values have been read.
    virtual Tamsel::Event<>& ReadComplete() = 0;
    /// Adds a handler to ReadComplete; a service whose read has already
    /// happened may call it at once instead.
    virtual void AddReadCompleteHandler(Tamsel::Delegate<void()> handler) { ReadComplete().Add(std::move(handler)); }

    virtual void Save(std::string_view key, int value, bool isEncrypted) = 0;
    virtual void Save(std::string_view key, float value, bool isEncrypted) = 0;
    virtual void Save(std::string_view key, std::string_view value, bool isEncrypted) = 0;

    /// Checks the signed-in user; `onComplete` receives whether it is valid.
    virtual void ValidateUser(std::function<void(bool)> onComplete) = 0;
};

}  // namespace Tamsel::Saving::Cloud
