// A gate screen of plain records for the challenges: buttons that keep their
// text and pictures, and a layout that remembers what was switched.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/agegates/IAgeGateChallengeLayout.h"

namespace AgeGateTesting {

// Replaces the gate's screen with records that a test can read after running a challenge. The
// layout owns its buttons and hands out plain pointers to them, so it must outlive the challenges
// that use it. Most setters overwrite the last value, while dropdown options pile up and fail
// feedbacks are counted. Localised texts are registered separately, in the shared service
// registry, for as long as their scope object lives.
struct FakeButton final : Tamsel::AgeGates::IAgeGateChallengeButton {
    bool Active = true;
    bool Shirt = false;
    std::string Text;
    std::string Picture;
    Engine::Color Tint;
    std::string ShirtPicture;
    float ShirtAlpha = 0.0f;

    bool IsActiveInHierarchy() const override { return Active; }
    void SetText(std::string_view text) override { Text = text; }
    void SetPicture(std::string_view path, const Engine::Color& tint) override {
        Picture = path;
        Tint = tint;
    }
    bool HasShirtGraphic() const override { return Shirt; }
    // Makes the shirt fully visible and returns the part after the last slash: "a/b/star" gives
    // "star". Without a slash, find_last_of gives npos, which wraps to 0 when 1 is added, so the
    // whole path comes back.
    std::string SetShirtPicture(std::string_view path) override {
        ShirtPicture = path;
        ShirtAlpha = 1.0f;
        return std::string(path.substr(path.find_last_of('/') + 1));
    }
    void SetShirtAlpha(float alpha) override { ShirtAlpha = alpha; }
};

struct FakeLayout final : Tamsel::AgeGates::IAgeGateChallengeLayout {
    // Held by pointer, so a button keeps its address when the vector grows.
    std::vector<std::unique_ptr<FakeButton>> Buttons;
    // A missing key means the layout was never switched, while false means it was switched off.
    // Reading with operator[] would add the key and blur the two.
    std::map<std::string, bool> Layouts;
    std::vector<std::string> DropdownOptions;
    // -1 until an option is selected.
    int SelectedOption = -1;
    int FailFeedbacks = 0;
    std::vector<std::string> ExitTitle;
    bool PromptVisible = true;

    explicit FakeLayout(int buttons = 4, bool shirts = false) {
        for (int i = 0; i < buttons; ++i) {
            Buttons.push_back(std::make_unique<FakeButton>());
            Buttons.back()->Shirt = shirts;
        }
    }
    // Builds a new list on each call, in button order and with inactive buttons included. The
    // pointers do not own anything.
    std::vector<Tamsel::AgeGates::IAgeGateChallengeButton*> KeypadButtons() override {
        std::vector<Tamsel::AgeGates::IAgeGateChallengeButton*> list;
        for (auto& button : Buttons) list.push_back(button.get());
        return list;
    }
    Engine::Transform* LayerRoot() override { return nullptr; }
    void SetShapeLayout(bool active) override { Layouts["shape"] = active; }
    void SetShapeImageLayout(const std::shared_ptr<Engine::Texture2D>&,
                             const std::shared_ptr<Engine::Texture2D>&) override {
        // The image variant has its own key and leaves "shape" as it was; the textures are not
        // kept.
        Layouts["shapeImage"] = true;
    }
    void SetExitLayout(bool active) override { Layouts["exit"] = active; }
    void SetExitImageLayout(const std::shared_ptr<Engine::Texture2D>&,
                            const std::shared_ptr<Engine::Texture2D>&) override {
        Layouts["exitImage"] = true;
    }
    void SetNumberLayout(bool active) override { Layouts["number"] = active; }
    void SetDropdownLayout(bool active) override { Layouts["dropdown"] = active; }
    void SetPromptVisible(bool visible) override { PromptVisible = visible; }
    void StretchBackground(float, float) override {}
    void AddDropdownOptions(const std::vector<std::string>& options) override {
        DropdownOptions.insert(DropdownOptions.end(), options.begin(), options.end());
    }
    void SelectDropdownOption(int index) override { SelectedOption = index; }
    void SetExitTitle(std::string_view first, std::string_view app, std::string_view middle,
                      std::string_view end) override {
        // Copies the views into strings, so the record stays valid after the caller's text is
        // gone. It always holds four parts, in argument order.
        ExitTitle = {std::string(first), std::string(app), std::string(middle), std::string(end)};
    }
    void DoFailFeedback() override { ++FailFeedbacks; }
};

/// Registers a localisation with the given texts for the test's lifetime.
class ScopedTexts {
public:
    explicit ScopedTexts(std::map<std::string, std::string, std::less<>> texts) {
        auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        service->Texts = std::move(texts);
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
    }
    // Removes the registration without putting back an earlier service, so two of these should not
    // overlap.
    ~ScopedTexts() { Tamsel::Core::CoreServices::Remove<Tamsel::Localization::ILocalizationService>(); }
    // A copy's destructor would remove the service while the original was still in use.
    ScopedTexts(const ScopedTexts&) = delete;
    ScopedTexts& operator=(const ScopedTexts&) = delete;
};

}  // namespace AgeGateTesting
