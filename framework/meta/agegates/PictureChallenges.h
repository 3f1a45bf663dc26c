// The challenges answered by tapping a picture: a coloured shape, and the
// t-shirt pictures of the exit gate, each plain and over an app image. The
// challenge writes every button's text (what the keypad reports) and
// picture; one tap is one attempt.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/meta/agegates/AgeGateChallenge.h"

namespace Engine {
class Texture2D;
}

namespace Tamsel::AgeGates {

#define TAMSEL_AGE_GATE_SHAPES(X) X(Triangle, 0) X(Square, 1) X(Circle, 2) X(Heart, 3)
ENGINE_ENUM(Shapes, int, TAMSEL_AGE_GATE_SHAPES)
#define TAMSEL_AGE_GATE_COLOURS(X) X(Black, 0) X(Grey, 1) X(White, 2)
ENGINE_ENUM(Colours, int, TAMSEL_AGE_GATE_COLOURS)
#define TAMSEL_AGE_GATE_CHALLENGE_GRAPHIC(X) \
    X(Apple, 0) X(Cloud, 1) X(Flower, 2) X(Heart, 3) X(House, 4) X(Leaf, 5) X(Airplane, 6) X(Star, 7) X(Sun, 8)
ENGINE_ENUM(ChallengeGraphic, int, TAMSEL_AGE_GATE_CHALLENGE_GRAPHIC)

/// The challenge parameters' pictures and display delay.
struct ChallengeImages {
    std::shared_ptr<Engine::Texture2D> Image;  // "IMAGE_SHAPE_GATE"
    std::shared_ptr<Engine::Texture2D> Mask;   // "MASK_SHAPE_GATE"
    static ChallengeImages Read(const Flow::ParameterDictionary* parameters, float& displayDelay);
};

class ShapeChallenge : public AgeGateChallenge, public IAnswerableChallenge {
public:
    static constexpr std::string_view ChallengeName = "Shape";

    ShapeChallenge(IAgeGateChallengeLayout* ui, const Flow::ParameterDictionary* parameters);

    const std::string& Answer() const override { return m_Answer; }
    void EnableUI() override;
    void DisableUI() override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override { return input == m_Answer; }
    void Attempt(const std::string& input, const OnResponse& onResponse) override;
    virtual void SetLocalizedShapeQuestion(const std::string& colorShape);

    /// The picture of a shape ("Sprites/Square", ...) and the tint of a colour.
    static std::string ShapeTexturePath(Shapes shape);
    static Engine::Color ColourTint(Colours colour);

    std::vector<IAgeGateChallengeButton*> ShapeButtons;

protected:
    void SetupButtons();

    std::string m_Answer;
};

class ShapeImageChallenge final : public ShapeChallenge {
public:
    static constexpr std::string_view Name = "ShapeImage";

    ShapeImageChallenge(IAgeGateChallengeLayout* ui, const Flow::ParameterDictionary* parameters);

    void EnableUI() override;
    void SetLocalizedShapeQuestion(const std::string& colorShape) override;

private:
    ChallengeImages m_Images;
};

class ExitGateChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view Name = "ExitGate";
    /// Dimmed opacity of the shirts after an answer.
    static constexpr float AnsweredAlpha = 0.3f;

    /// `images`: the configured picture names (any letter case).
    ExitGateChallenge(IAgeGateChallengeLayout* ui, std::vector<std::string> images);

    /// An exit gate allows two attempts, whatever is set.
    int MaxRetryCount() const override { return 2; }
    void EnableUI() override;
    void DisableUI() override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override;
    void Attempt(const std::string& input, const OnResponse& onResponse) override;
    virtual void SetLocalizedChallengeGraphicQuestion(ChallengeGraphic graphic);

    const std::string& CorrectPicture() const { return m_Answer; }

    std::vector<IAgeGateChallengeButton*> ChallengeButtons;
    std::vector<IAgeGateChallengeButton*> ChallengeGraphics;
    std::vector<std::string> ConfiguredExitGateImages;

protected:
    ExitGateChallenge(IAgeGateChallengeLayout* ui, std::vector<std::string> images, bool construct);
    void SetupButtons();
    std::vector<ChallengeGraphic> Candidates();

    std::string m_Answer;
    std::set<std::string> m_ReportedNames;  // unknown configured names, logged once
};

class ExitGateImageChallenge final : public ExitGateChallenge {
public:
    static constexpr std::string_view Name = "ExitShapeImage";
    struct Keys {
        static constexpr std::string_view IMAGE_SHAPE_GATE = "IMAGE_SHAPE_GATE";
        static constexpr std::string_view APP_NAME = "APP_NAME";
        static constexpr std::string_view MASK_SHAPE_GATE = "MASK_SHAPE_GATE";
        static constexpr std::string_view MESSAGE_DISPLAY_DELAY_DURATION = "MESSAGE_DISPLAY_DELAY_DURATION";
    };
    struct LocalizationKeys {
        static constexpr std::string_view Graphic = "EXIT_GATE_{0}";
        static constexpr std::string_view ToDownload = "EXIT_GATE_TO_DOWNLOAD";
        static constexpr std::string_view TapTheBlurb = "EXIT_GATE_TAP_THE_BLURB";
        static constexpr std::string_view With = "EXIT_GATE_WITH";
    };

    ExitGateImageChallenge(IAgeGateChallengeLayout* ui, std::vector<std::string> images,
                           const Flow::ParameterDictionary* parameters);

    void EnableUI() override;
    void SetLocalizedChallengeGraphicQuestion(ChallengeGraphic graphic) override;

    std::string PictureText;

private:
    ChallengeImages m_Images;
    std::string m_AppName;
};

}  // namespace Tamsel::AgeGates
