/*
 * Decodes photos delivered as base64 into textures, remembers the newest and raises the selection
 * event with it. Handlers and photo live in one function-local state, reached through PhotoStatics
 * by the instance methods and the static delivery alike, and an application reset empties both.
 */
#include "framework/device/hardware/iOSDevices.h"

#include "engine/Application.h"
#include "engine/render/Texture2D.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/security/Base64.h"

namespace Tamsel::Hardware {

namespace {

struct iOSPhotoState {
    IPhotoLibrary::ImageEvent imageSelected;
    std::shared_ptr<Engine::Texture2D> lastImage;
};

iOSPhotoState& PhotoStatics() {
    static iOSPhotoState s_State;
    // Initialised on the first call alone, so the reset hook is registered once however often the
    // state is fetched.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Hardware.iOSPhotoLibrary", [] {
            s_State.imageSelected.Clear();
            s_State.lastImage.reset();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

}  // namespace

IPhotoLibrary::ImageEvent& iOSPhotoLibrary::ImageSelected() { return PhotoStatics().imageSelected; }

std::shared_ptr<Engine::Texture2D> iOSPhotoLibrary::GetLastSelectedPhotoFromLibrary() {
    return PhotoStatics().lastImage;
}

void iOSPhotoLibrary::OnPhotoDelivered(const std::optional<std::string>& data) {
    iOSPhotoState& state = PhotoStatics();
    if (data) {
        // Filled apart from the state, so a text that fails to decode leaves lastImage as it was
        // and raises nothing.
        auto texture = std::make_shared<Engine::Texture2D>(1, 1);
        if (!data->empty()) {
            const auto bytes = Security::Base64::Decode(*data);
            if (!bytes || !texture->LoadImage(std::span<const std::uint8_t>(*bytes))) {
                Debugging::Detamsel::LogError("iOSPhotoLibrary",
                                              "The delivered photo is no picture the app can read; the last photo "
                                              "stays selected.");
                return;
            }
        }
        state.lastImage = std::move(texture);
    }
    // The photo is null when none has been delivered since the start or the last reset, so
    // handlers must cope with that.
    state.imageSelected.Invoke(state.lastImage);
}

}  // namespace Tamsel::Hardware
