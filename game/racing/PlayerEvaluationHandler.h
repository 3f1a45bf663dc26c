// The evaluation of how the human drives during a race.
// Stand-in: the tap sampling and the difficulty adjustment.
// The tap rate feeds the AI's difficulty; the race's context creates one
// and owns it.
#pragma once

namespace Tamsel::Racing {

class PlayerEvaluationHandler {
public:
    explicit PlayerEvaluationHandler(bool isOwnedByContext) : m_IsOwnedByContext(isOwnedByContext) {}

    bool IsOwnedByContext() const { return m_IsOwnedByContext; }
    void UpdateHandler(float deltaTime) { m_EvaluatedTime += deltaTime; }
    void Reset() { m_EvaluatedTime = 0.0f; }
    /// The race's evaluation ends.
    void OnEvaluationOver() { ++m_EvaluationsOver; }
    void CleanUp() {}

    float EvaluatedTime() const { return m_EvaluatedTime; }
    int EvaluationsOver() const { return m_EvaluationsOver; }

private:
    bool m_IsOwnedByContext;
    float m_EvaluatedTime = 0.0f;  // seconds evaluated this race
    int m_EvaluationsOver = 0;
};

}  // namespace Tamsel::Racing
