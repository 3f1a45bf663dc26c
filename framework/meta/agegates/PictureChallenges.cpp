/*
 * Asks the player to tap one picture among several, either a coloured shape or a shirt picture.
 * EnableUI switches the layout and collects the active buttons; Reset gives each a picture and a
 * name, and the name on one randomly chosen button becomes the answer and the question text. A tap
 * is then judged by comparing its text with that answer. Reset therefore does nothing until
 * buttons have been collected. The image variants reuse this flow with their own layout and texts,
 * and collect and draw again whenever they are enabled.
 */
#include "framework/meta/agegates/PictureChallenges.h"

#include <algorithm>
#include <cctype>

#include "engine/Random.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/AgeGateUtilities.h"

namespace Tamsel::AgeGates {

RALLUX_CONTENT_NAMES(Text, "AGEGATE_SHAPE_TITLE", "AGEGATE_SHAPE_TITLE_2");

namespace {

// Returns a copy and leaves the list unchanged, so the value stays usable after RemoveValue has
// taken it out. The index must lie within the list; callers make sure it is not empty.
template <typename T>
T PickAt(std::vector<T>& list, int index) {
    const T value = list[static_cast<std::size_t>(index)];
    return value;
}

// Takes the value by copy because std::remove shifts elements, which would change a reference into
// the same list. A value that is absent leaves the list as it was.
template <typename T>
void RemoveValue(std::vector<T>& list, T value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Fills only the first "{0}", whose length is the 3 below; a format without it comes back
// unchanged. "AGEGATE_SHAPE_{0}_2" with "GreyHeart" gives "AGEGATE_SHAPE_GreyHeart_2".
std::string Replace(std::string_view format, std::string_view value) {
    std::string text(format);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size check comes first because std::equal reads as many characters from b as a has. The
    // casts matter since std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Judges activity at the moment of the call, so the layout has to be switched before the buttons
// are collected.
std::vector<IAgeGateChallengeButton*> ActiveButtons(IAgeGateChallengeLayout* ui) {
    std::vector<IAgeGateChallengeButton*> buttons;
    if (ui == nullptr) return buttons;
    for (IAgeGateChallengeButton* button : ui->KeypadButtons())
        if (button != nullptr && button->IsActiveInHierarchy()) buttons.push_back(button);
    return buttons;
}

}  // namespace

// displayDelay is written only when the parameter is present, so the caller's own default survives
// otherwise. Missing pictures stay null.
ChallengeImages ChallengeImages::Read(const Flow::ParameterDictionary* parameters, float& displayDelay) {
    ChallengeImages images;
    if (parameters == nullptr) return images;
    using Texture = std::shared_ptr<Engine::Texture2D>;
    if (const auto* image = Flow::FindParameter<Texture>(*parameters, "IMAGE_SHAPE_GATE")) images.Image = *image;
    if (const auto* mask = Flow::FindParameter<Texture>(*parameters, "MASK_SHAPE_GATE")) images.Mask = *mask;
    if (const auto* delay = Flow::FindParameter<float>(*parameters, "MESSAGE_DISPLAY_DELAY_DURATION"))
        displayDelay = *delay;
    return images;
}

// ----- Shapes -----

ShapeChallenge::ShapeChallenge(IAgeGateChallengeLayout* ui, const Flow::ParameterDictionary* parameters) {
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::GateType, ChallengeName);
    Construct(ui);
    ApplyLayerParameter(parameters);
}

std::string ShapeChallenge::ShapeTexturePath(Shapes shape) { return "Sprites/" + std::string(Engine::EnumName(shape)); }

Engine::Color ShapeChallenge::ColourTint(Colours colour) {
    switch (colour) {
        case Colours::Black:
            return {0.0f, 0.0f, 0.0f, 1.0f};
        case Colours::Grey:
            return {0.6f, 0.6f, 0.6f, 1.0f};
        case Colours::White:
            // White shares the return below the switch, which also covers a value outside the
            // enumeration.
            break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

// Appends without clearing; a caller that collects again has to empty the list first.
void ShapeChallenge::SetupButtons() {
    for (IAgeGateChallengeButton* button : ActiveButtons(m_UI)) ShapeButtons.push_back(button);
}

void ShapeChallenge::EnableUI() {
    if (m_UI == nullptr) return;
    m_UI->SetShapeLayout(true);
    m_UI->StretchBackground(0.16f, 0.84f);
    SetupButtons();
}

void ShapeChallenge::DisableUI() {
    if (m_UI != nullptr) m_UI->SetShapeLayout(false);
}

void ShapeChallenge::Reset() {
    if (ShapeButtons.empty()) return;
    std::vector<Shapes> shapes{Shapes::Triangle, Shapes::Square, Shapes::Circle, Shapes::Heart};
    std::vector<Colours> colours{Colours::White, Colours::Grey, Colours::Black};
    const std::vector<Colours> allColours = colours;
    // The answer's position is drawn before any picture, which gives each button the same chance.
    const int answerIndex = Engine::Random::Range(0, static_cast<int>(ShapeButtons.size()));
    Colours colour = PickAt(colours, Engine::Random::Range(0, 3));
    Shapes shape = PickAt(shapes, Engine::Random::Range(0, 4));
    for (std::size_t i = 0; i < ShapeButtons.size(); ++i) {
        // One string serves as button text, answer and part of the question key, so the three have
        // to stay in step.
        const std::string name = std::string(Engine::EnumName(colour)) + std::string(Engine::EnumName(shape));
        if (static_cast<int>(i) == answerIndex) {
            m_Answer = name;
            SetLocalizedShapeQuestion(name);
        }
        ShapeButtons[i]->SetText(name);
        ShapeButtons[i]->SetPicture(ShapeTexturePath(shape), ColourTint(colour));
        // Removing the used shape keeps the names distinct on up to four buttons, even when a
        // colour comes back.
        RemoveValue(shapes, shape);
        RemoveValue(colours, colour);
        // Guards the draw from an empty shape list. Three colours run out before four shapes do,
        // so after White, Grey and Black the fourth button draws from all colours again.
        if (!shapes.empty()) {
            const std::vector<Colours>& from = colours.empty() ? allColours : colours;
            colour = from[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(from.size())))];
            shape = PickAt(shapes, Engine::Random::Range(0, static_cast<int>(shapes.size())));
        }
    }
}

void ShapeChallenge::SetLocalizedShapeQuestion(const std::string& colorShape) {
    const std::string key = "AGEGATE_SHAPE_" + colorShape;
    Title = AgeGateUtilities::GetLocalizedText(key, key);
}

void ShapeChallenge::Attempt(const std::string& input, const OnResponse& onResponse) {
    // Without a question or a button text there is nothing to judge, so the response callback is
    // not called.
    if (m_Answer.empty() || input.empty()) return;
    AgeGateChallenge::Attempt(input, onResponse);
}

ShapeImageChallenge::ShapeImageChallenge(IAgeGateChallengeLayout* ui, const Flow::ParameterDictionary* parameters)
    : ShapeChallenge(ui, parameters) {
    // The base constructor has already run Construct. Virtual calls made during it resolve to
    // ShapeChallenge, so the overrides of this class apply only from here on.
    TopTitle = AgeGateUtilities::GetLocalizedText("AGEGATE_SHAPE_TITLE", "AGEGATE_SHAPE_TITLE");
    MiddleTitle = AgeGateUtilities::GetLocalizedText("AGEGATE_SHAPE_TITLE_2", "AGEGATE_SHAPE_TITLE_2");
    m_Images = ChallengeImages::Read(parameters, MessageDisplayDelayDuration);
}

void ShapeImageChallenge::EnableUI() {
    if (m_UI == nullptr) return;
    m_UI->SetShapeImageLayout(m_Images.Image, m_Images.Mask);
    // The list is emptied so that enabling again does not hold buttons twice, and a new question
    // is drawn for the buttons now active.
    ShapeButtons.clear();
    SetupButtons();
    Reset();
}

void ShapeImageChallenge::SetLocalizedShapeQuestion(const std::string& colorShape) {
    const std::string key = Replace("AGEGATE_SHAPE_{0}_2", colorShape);
    Title = AgeGateUtilities::GetLocalizedText(key, key);
}

// ----- Exit gate -----

ExitGateChallenge::ExitGateChallenge(IAgeGateChallengeLayout* ui, std::vector<std::string> images)
    : ExitGateChallenge(ui, std::move(images), true) {}

// Passing false leaves Construct to the derived constructor, where virtual calls reach the derived
// overrides; called from here they would stop at this class.
ExitGateChallenge::ExitGateChallenge(IAgeGateChallengeLayout* ui, std::vector<std::string> images, bool construct)
    : ConfiguredExitGateImages(std::move(images)) {
    if (construct) Construct(ui);
}

void ExitGateChallenge::SetupButtons() {
    for (IAgeGateChallengeButton* button : ActiveButtons(m_UI)) ChallengeButtons.push_back(button);
}

void ExitGateChallenge::EnableUI() {
    if (m_UI == nullptr) return;
    // The layout goes first because SetupButtons keeps only buttons that are active when it runs.
    m_UI->SetExitLayout(true);
    m_UI->StretchBackground(0.16f, 0.84f);
    SetupButtons();
}

void ExitGateChallenge::DisableUI() {
    if (m_UI != nullptr) m_UI->SetExitLayout(false);
}

// Turns the configured names into pictures, ignoring case and keeping their order. Duplicates are
// dropped, so "heart" and "Heart" cannot put one picture in the list twice.
std::vector<ChallengeGraphic> ExitGateChallenge::Candidates() {
    std::vector<ChallengeGraphic> candidates;
    for (const std::string& name : ConfiguredExitGateImages) {
        std::optional<ChallengeGraphic> graphic;
        for (const auto& entry : Engine::EnumEntries<ChallengeGraphic>())
            if (EqualsIgnoringCase(entry.Name, name)) graphic = entry.Value;
        if (!graphic) {
            // Reset asks for the candidates at every question; the set of reported names limits
            // the warning to one per spelling for this challenge.
            if (m_ReportedNames.insert(name).second)
                Debugging::Detamsel::LogWarningFormat(AgeGateUtilities::LogTag,
                                                      "Exit gate picture \"{0}\" is unknown and skipped.", name);
            continue;
        }
        if (std::find(candidates.begin(), candidates.end(), *graphic) == candidates.end())
            candidates.push_back(*graphic);
    }
    return candidates;
}

void ExitGateChallenge::Reset() {
    if (ChallengeButtons.empty()) return;
    std::vector<ChallengeGraphic> candidates = Candidates();
    // With no known picture the method leaves before touching anything, so an earlier question and
    // answer stay as they were.
    if (candidates.empty()) return;
    const int answerIndex = Engine::Random::Range(0, static_cast<int>(ChallengeButtons.size()));
    ChallengeGraphic picture = PickAt(candidates, Engine::Random::Range(0, static_cast<int>(candidates.size())));
    // Rebuilt with every question; it holds the buttons with a shirt graphic, which
    // IsValidResponse fades later.
    ChallengeGraphics.clear();
    std::string shown;
    for (std::size_t i = 0; i < ChallengeButtons.size(); ++i) {
        IAgeGateChallengeButton* button = ChallengeButtons[i];
        const std::string name(Engine::EnumName(picture));
        if (static_cast<int>(i) == answerIndex) {
            m_Answer = name;
            SetLocalizedChallengeGraphicQuestion(picture);
        }
        button->SetText(name);
        if (button->HasShirtGraphic()) {
            const std::string texture = button->SetShirtPicture("Sprites/ExitGate/" + name);
            ChallengeGraphics.push_back(button);
            if (!shown.empty()) shown += ',';
            shown += texture;
        }
        // Taking out the used picture keeps the buttons different, which requires at least as many
        // known names as there are buttons.
        RemoveValue(candidates, picture);
        if (!candidates.empty())
            picture = PickAt(candidates, Engine::Random::Range(0, static_cast<int>(candidates.size())));
    }
    // The first question also fills the second attempt's properties with "NoAttempt", so they have
    // a value if the player stops there. A question drawn after one attempt overwrites them; later
    // ones are not recorded.
    if (AttemptsCount == 0) {
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::FirstAttemptCorrectAnswer, m_Answer);
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::FirstAttemptImagesShown, shown);
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::SecondAttemptCorrectAnswer, "NoAttempt");
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::SecondAttemptImagesShown, "NoAttempt");
    } else if (AttemptsCount == 1) {
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::SecondAttemptCorrectAnswer, m_Answer);
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::SecondAttemptImagesShown, shown);
    }
}

// More than a test: a wrong input triggers the fail feedback, and right or wrong, the shirts take
// the answered alpha. Calling it just to check an input would change the screen.
bool ExitGateChallenge::IsValidResponse(const std::string& input) {
    const bool valid = input == m_Answer;
    if (!valid && m_UI != nullptr) m_UI->DoFailFeedback();
    for (IAgeGateChallengeButton* graphic : ChallengeGraphics) graphic->SetShirtAlpha(AnsweredAlpha);
    return valid;
}

void ExitGateChallenge::Attempt(const std::string& input, const OnResponse& onResponse) {
    if (m_Answer.empty() || input.empty()) return;
    AgeGateChallenge::Attempt(input, onResponse);
}

void ExitGateChallenge::SetLocalizedChallengeGraphicQuestion(ChallengeGraphic graphic) {
    const std::string key = Replace("AGEGATE_TSHIRT_{0}", Engine::EnumName(graphic));
    Title = AgeGateUtilities::GetLocalizedText(key, key);
}

ExitGateImageChallenge::ExitGateImageChallenge(IAgeGateChallengeLayout* ui, std::vector<std::string> images,
                                               const Flow::ParameterDictionary* parameters)
    : ExitGateChallenge(ui, std::move(images), false) {
    // The gate type is set before Construct, the same order as in ShapeChallenge. The base was
    // told not to construct, so Construct runs once.
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::GateType, Name);
    Construct(ui);
    m_Images = ChallengeImages::Read(parameters, MessageDisplayDelayDuration);
    if (parameters != nullptr)
        if (const auto* app = Flow::FindParameter<std::string>(*parameters, Keys::APP_NAME)) m_AppName = *app;
    ApplyLayerParameter(parameters);
}

void ExitGateImageChallenge::EnableUI() {
    if (m_UI == nullptr) return;
    // Layout, buttons and question follow in this order: Reset needs the collected buttons, and it
    // sends the title to the layout through SetLocalizedChallengeGraphicQuestion.
    m_UI->SetExitImageLayout(m_Images.Image, m_Images.Mask);
    ChallengeButtons.clear();
    SetupButtons();
    Reset();
}

// Unlike the base version this leaves Title alone and hands the layout a title in parts, with the
// app name among them. Without a layout only PictureText is updated.
void ExitGateImageChallenge::SetLocalizedChallengeGraphicQuestion(ChallengeGraphic graphic) {
    const std::string key = Replace(LocalizationKeys::Graphic, Engine::EnumName(graphic));
    PictureText = AgeGateUtilities::GetLocalizedText(key, key);
    if (m_UI == nullptr) return;
    // The picture's text is joined to the "With" text directly, so any space between them has to
    // come from the localized texts.
    m_UI->SetExitTitle(
        AgeGateUtilities::GetLocalizedText(LocalizationKeys::ToDownload, LocalizationKeys::ToDownload), m_AppName,
        AgeGateUtilities::GetLocalizedText(LocalizationKeys::TapTheBlurb, LocalizationKeys::TapTheBlurb),
        AgeGateUtilities::GetLocalizedText(LocalizationKeys::With, LocalizationKeys::With) + PictureText);
}

}  // namespace Tamsel::AgeGates
