// One value per store platform (Amazon, Apple, Google Play, standalone),
// answering the one of the platform the app is built for. This build is the
// Google Play build: Value reads and writes the Google Play value.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Initialization {

/// The store this build is for: the platform documents' suffix and the name
/// its logs give (Value answers this store's value).
inline constexpr std::string_view kBuildStore = "GooglePlay";

template <typename T>
class PlatformSpecific {
public:
    PlatformSpecific() = default;
    /// All four values set to `value`.
    explicit PlatformSpecific(const T& value) : _amazon(value), _apple(value), _googlePlay(value), _standalone(value) {}

    const T& Amazon() const { return _amazon; }
    void SetAmazon(T value) { _amazon = std::move(value); }
    const T& Apple() const { return _apple; }
    void SetApple(T value) { _apple = std::move(value); }
    const T& GooglePlay() const { return _googlePlay; }
    void SetGooglePlay(T value) { _googlePlay = std::move(value); }
    const T& Standalone() const { return _standalone; }
    void SetStandalone(T value) { _standalone = std::move(value); }

    /// The value of the platform the app is built for.
    const T& Value() const { return GetValue(); }
    const T& GetValue() const { return _googlePlay; }
    void SetValue(T value) { _googlePlay = std::move(value); }

private:
    T _amazon{};      // the Amazon store's value
    T _apple{};       // the Apple store's value
    T _googlePlay{};  // the Google Play store's value
    T _standalone{};  // the value of builds outside a store
};

using PlatformSpecificString = PlatformSpecific<std::string>;

}  // namespace Tamsel::Initialization
