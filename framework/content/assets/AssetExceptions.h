// The one error policy of the asset handles and sources: an error they find
// is thrown by default, or only logged (as an exception) when the engine
// preference "Tamsel.Assets.AssetExceptions.Is_THROW_ENABLED" holds another
// value than 1, and the reporting operation then simply stops.
//
// Errors found inside an asynchronous completion (a load request that
// finished in the frame step) are never thrown from there: the completion
// runs through RunCompletion, which logs what it catches, so an asset error
// never unwinds the frame loop. Synchronous call sites throw.
#pragma once

#include <exception>
#include <string_view>
#include <type_traits>

namespace Tamsel::Assets {

class AssetExceptions {
public:
    /// The preference key: the policy's full type name, a point and "Is_THROW_ENABLED".
    static constexpr std::string_view IS_THROW_ENABLED_KEY = "Tamsel.Assets.AssetExceptions.Is_THROW_ENABLED";

    /// True when the stored value is 1 (the default).
    static bool IsThrowEnabled();
    /// Stores the flag as 1 or 0.
    static void SetIsThrowEnabled(bool value);

    /// Throws the error when throwing is enabled; otherwise logs it as an
    /// exception and returns.
    template <typename E>
        requires std::is_base_of_v<std::exception, E>
    static void Handle(const E& exception) {
        if (IsThrowEnabled()) throw exception;
        Log(exception);
    }
    /// The same for a captured error; a null one is an argument-null error
    /// ("exception"), which is always thrown.
    static void Handle(const std::exception_ptr& exception);

    /// Runs the work of an asynchronous completion: an error it raises is
    /// logged as an exception here instead of reaching the frame loop.
    template <typename F>
    static void RunCompletion(F&& work) noexcept {
        try {
            work();
        } catch (const std::exception& e) {
            Log(e);
        } catch (...) {
            LogUnknown();
        }
    }

    /// Logs an error as an exception.
    static void Log(const std::exception& exception);

private:
    static void LogUnknown();
};

}  // namespace Tamsel::Assets
