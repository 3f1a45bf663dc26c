// The older internal-device check: each kind of device has its own test
// (the device name holding the maker's word, a marker file, an editor
// preference) and says whether the office-network check counts for it.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Authentication::Legacy {

class IDevice {
public:
    /// The word whose presence in a device's name (any case) marks it as internal.
    static constexpr std::string_view kInternalNameWord = "tamsel";

    virtual ~IDevice() = default;

    /// The device's own test.
    virtual bool IsInternal() const = 0;
    /// Only a desktop device can be marked by hand; a phone or tablet raises
    /// InvalidOperationException.
    virtual void SetIsInternal(bool value) = 0;
    /// Whether the office network's marker file counts for this device.
    virtual bool UseNetworkValidation() const = 0;
    virtual std::string Name() const = 0;
    virtual void Log(std::string_view message) const = 0;
    /// The class, the name and the device's tests, for the log.
    virtual std::string ToString() const = 0;

    /// Whether the name holds the maker's word, ignoring case (ASCII).
    static bool NameHoldsInternalWord(std::string_view name);
};

}  // namespace Tamsel::Authentication::Legacy
