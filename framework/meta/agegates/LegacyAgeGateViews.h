// The older gate screens built from world-space buttons and 3D text: each
// assembles the gate controller on its own object with the adapters of
// LegacyAgeGateControls.h, asks its own kind of question and hears the
// result first (OnSuccess, OnFailed, OnCancelled) before the gate view
// closes or passes the gate. The view's own type, fail count, sequence
// length and minimum age apply once its challenge exists.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/agegates/AgeGateView.h"

namespace Engine {
class GameObject;
class TextMesh;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::AgeGates::Legacy::UI {
class LegacyAgeGateViewUi;
}

namespace Tamsel::AgeGates::Legacy::Views {

class AgeGateView : public AgeGates::AgeGateView {
public:
    Engine::Ref<Tamsel::UI::UIButton> CloseButton;
    Engine::Ref<Tamsel::UI::UIButton> FullScreenCloseButton;
    Engine::Ref<Engine::GameObject> LeavingNote;
    int NumberOfFailsAllowed = 1;

    virtual AgeGateChallengeType GetChallengeType() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;

    static void DescribeFields(Engine::FieldTable<AgeGateView>& f);

protected:
    /// Settings of the view's own kind of question, once the challenge exists.
    virtual void ConfigureChallenge() {}
    virtual void OnCancelled() {}
    virtual void OnFailed() {}
    virtual void OnSuccess() {}

private:
    void OnLegacyResultReceived(AgeGateChallengeResult result);
    bool _subscribedResult = false;
};

class NumberAgeGateView : public AgeGateView {
public:
    Engine::Ref<Engine::TextMesh> CodeText;
    Engine::Ref<Engine::TextMesh> InputText;
    std::vector<Engine::Ref<Tamsel::UI::UIButton>> NumberPadButtons;
    bool AddSpaceAfterInput = false;

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<NumberAgeGateView>& f);
};

class BirthYearAgeGateView : public NumberAgeGateView {
public:
    AgeGateChallengeType GetChallengeType() const override { return AgeGateChallengeType::BirthYear; }
    static void DescribeFields(Engine::FieldTable<BirthYearAgeGateView>&) {}
};

class MultiplicationAgeGateView : public NumberAgeGateView {
public:
    AgeGateChallengeType GetChallengeType() const override { return AgeGateChallengeType::Multiplication; }
    static void DescribeFields(Engine::FieldTable<MultiplicationAgeGateView>&) {}
};

class SequenceAgeGateView : public NumberAgeGateView {
public:
    int InputLength = 4;
    AgeGateChallengeType GetChallengeType() const override { return AgeGateChallengeType::Sequence; }
    static void DescribeFields(Engine::FieldTable<SequenceAgeGateView>& f);

protected:
    void ConfigureChallenge() override;
};

class YearsAgeOldGateView : public NumberAgeGateView {
public:
    AgeGateChallengeType GetChallengeType() const override { return AgeGateChallengeType::Age; }
    static void DescribeFields(Engine::FieldTable<YearsAgeOldGateView>& f);

protected:
    /// The minimum age of the age question (and of a birth-year one).
    void ConfigureChallenge() override;

private:
    int _minimumAge = 13;
};

}  // namespace Tamsel::AgeGates::Legacy::Views
