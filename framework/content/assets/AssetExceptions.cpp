/*
 * Decides what happens to an asset error when it is reported: a stored preference, read again for
 * each report, selects between throwing to the caller and logging.
 */
#include "framework/content/assets/AssetExceptions.h"

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Assets {

bool AssetExceptions::IsThrowEnabled() { return Engine::PlayerPrefs::GetInt(IS_THROW_ENABLED_KEY, 1) == 1; }

void AssetExceptions::SetIsThrowEnabled(bool value) {
    Engine::PlayerPrefs::SetInt(IS_THROW_ENABLED_KEY, value ? 1 : 0);
}

void AssetExceptions::Handle(const std::exception_ptr& exception) {
    if (!exception) throw ArgumentNullException("exception");
    // Rethrowing the pointer keeps the error's concrete type, so callers can still catch it
    // specifically.
    if (IsThrowEnabled()) std::rethrow_exception(exception);
    try {
        // A captured error cannot be read directly; throwing it locally gives the handlers below
        // the object to log.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Log(e);
    } catch (...) {
        LogUnknown();
    }
}

void AssetExceptions::Log(const std::exception& exception) { Engine::Debug::LogException(exception); }

void AssetExceptions::LogUnknown() { Engine::Debug::LogException("An asset operation failed with an unknown error."); }

}  // namespace Tamsel::Assets
