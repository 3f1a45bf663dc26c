/*
 * Adds video files to the Android media store, one provider per file, and reports each outcome
 * through VideoFileAdded. AddVideoFile lists a Pending entry and starts the import; the provider's
 * success or failure event leads to Answer, which takes the entry out, disposes the provider and
 * raises the event. RegisterLoadHook has the library bound as Android's own once the load phase
 * runs.
 */
#include "framework/device/images/AndroidVideoLibrary.h"

#include <algorithm>
#include <system_error>

#include "engine/Application.h"
#include "engine/RuntimeInitialize.h"
#include "framework/core/Exceptions.h"
#include "framework/device/images/AndroidMediaProvider.h"
#include "framework/device/images/PlatformVideoLibrary.h"

namespace Tamsel::Device {

namespace fs = std::filesystem;

// One import under way. Its address is the key by which the event handlers and Answer find it, so
// entries are held by pointer and stay put when the vector grows.
struct AndroidVideoLibrary::Pending {
    fs::path file;
    std::unique_ptr<AndroidMediaProvider> provider;
};

AndroidVideoLibrary::AndroidVideoLibrary() = default;
AndroidVideoLibrary::~AndroidVideoLibrary() = default;

std::size_t AndroidVideoLibrary::PendingCount() const { return m_Pending.size(); }

void AndroidVideoLibrary::AddVideoFile(const fs::path& file) {
    m_Answered.clear();
    if (file.empty()) throw Tamsel::ArgumentNullException("file");
    std::error_code error;
    // With an error code, exists gives false for a path it cannot examine, which therefore ends in
    // the same exception.
    if (!fs::exists(file, error)) throw Tamsel::FileNotFoundException("Could not find file '" + file.string() + "'.");
    if (Engine::Application::isEditor()) {
        m_VideoFileAdded.Invoke(this, file);
        return;
    }
    auto pending = std::make_unique<Pending>();
    pending->file = file;
    pending->provider = std::make_unique<AndroidMediaProvider>();
    Pending* key = pending.get();
    pending->provider->AddVideoSucceeded().Add({key, [this, key] { Answer(key, true); }});
    pending->provider->AddVideoFailed().Add({key, [this, key] { Answer(key, false); }});
    m_Pending.push_back(std::move(pending));
    // The entry is listed before the import starts, since Answer ignores a pending it cannot find
    // in the list.
    key->provider->AddVideoToMediaStore(fs::absolute(file, error).string());
}

void AndroidVideoLibrary::Answer(Pending* pending, bool succeeded) {
    const auto found = std::find_if(m_Pending.begin(), m_Pending.end(),
                                    [pending](const std::unique_ptr<Pending>& p) { return p.get() == pending; });
    if (found == m_Pending.end()) return;  // answered already
    std::unique_ptr<Pending> answered = std::move(*found);
    m_Pending.erase(found);
    answered->provider->AddVideoSucceeded().Clear();
    answered->provider->AddVideoFailed().Clear();
    answered->provider->Dispose();
    const fs::path file = answered->file;
    // Answer runs inside this provider's own event, so the entry is parked here rather than
    // destroyed on return.
    m_Answered.push_back(std::move(answered));
    if (succeeded)
        m_VideoFileAdded.Invoke(this, file);
    else
        m_VideoFileAdded.Invoke(this, std::nullopt);
}

void AndroidVideoLibrary::Initialize() {
    // The engine has no editor platforms of its own: the players' Android is the one bound.
    PlatformVideoLibrary::BindConstructor(Engine::RuntimePlatform::Android,
                                          [] { return std::make_unique<AndroidVideoLibrary>(); });
}

void AndroidVideoLibrary::RegisterLoadHook() {
    Engine::RuntimeInitialize::Register(Engine::RuntimeInitializeLoadType::AfterAssembliesLoaded,
                                        "Tamsel.Device.AndroidVideoLibrary", [] { Initialize(); });
}

}  // namespace Tamsel::Device
