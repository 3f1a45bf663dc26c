/*
 * Turns a running count of generated pieces into the difficulty of the next pattern.
 * DeterminePatternDifficulty reads the segment count and spends the rests, while
 * OnTrackPieceGenerated advances the counters and grants new rests, so the pacing needs both
 * calls. PrepareRestart zeroes the counters.
 */
#include "game/endless/EndlessRunnerPatternHelper.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/endless/EndlessRunnerContext.h"

namespace Tamsel::Racing {

void EndlessRunnerPatternHelper::EndlessRunnerDifficultyData::DescribeFields(
    Engine::FieldTable<EndlessRunnerDifficultyData>& f) {
    f.Field("m_DifficultyLevel", &EndlessRunnerDifficultyData::m_DifficultyLevel);
    f.Field("m_NumSegmentsAtDifficulty", &EndlessRunnerDifficultyData::m_NumSegmentsAtDifficulty);
}

void EndlessRunnerPatternHelper::DescribeFields(Engine::FieldTable<EndlessRunnerPatternHelper>& f) {
    f.Field("m_DifficultyStages", &EndlessRunnerPatternHelper::m_DifficultyStages);
    f.Field("m_NumSegmentsBeforeRest", &EndlessRunnerPatternHelper::m_NumSegmentsBeforeRest);
    f.Field("m_MaxRestsPerSegment", &EndlessRunnerPatternHelper::m_MaxRestsPerSegment);
    f.Field("m_Context", &EndlessRunnerPatternHelper::m_Context);
}

// A rest is due when the completed segments divide evenly by m_NumSegmentsBeforeRest: with 6, at
// 6, 12 and 18. The value -1 makes one due after every segment; 0 avoids the modulo and gives no
// rest, since the count is above zero once a segment is complete.
TileObject::ePatternDifficulty EndlessRunnerPatternHelper::DeterminePatternDifficulty() {
    int remainder = m_TotalNumSegmentsGenerated;
    if (m_NumSegmentsBeforeRest == -1)
        remainder = 0;
    else if (m_NumSegmentsBeforeRest != 0)
        remainder = m_TotalNumSegmentsGenerated % m_NumSegmentsBeforeRest;
    if (remainder == 0 && m_SegmentHasRestsLeft) {
        // With a limit of 1, the first call after the sixth segment gives the rest and the second
        // gives the current difficulty.
        ++m_NumRestsInSegment;
        if (m_NumRestsInSegment >= m_MaxRestsPerSegment) m_SegmentHasRestsLeft = false;
        return ePatternDifficulty::REST_PATTERN;
    }
    m_NumRestsInSegment = 0;
    return m_CurrentDifficulty;
}

void EndlessRunnerPatternHelper::OnTrackPieceGenerated() {
    ++m_NumTrackPiecesGenerated;
    if (m_NumTrackPiecesGenerated < m_SegmentLength) return;
    m_NumTrackPiecesGenerated = 0;
    ++m_TotalNumSegmentsGenerated;
    ++m_NumSegmentsGeneratedThisDifficulty;
    m_SegmentHasRestsLeft = true;
    CheckIfDifficultyComplete();
}

// The configuration's count wins over the stage's own, which serves only without a context or for
// a level outside these five.
int EndlessRunnerPatternHelper::StageLength(const EndlessRunnerDifficultyData& stage) const {
    const EndlessRunnerContext* context = m_Context.get();
    if (context == nullptr) return stage.m_NumSegmentsAtDifficulty;
    const EndlessRunnerConfiguration& configuration = context->Configuration();
    switch (stage.m_DifficultyLevel) {
        case ePatternDifficulty::SUPER_EASY:
            return configuration.VeryEasySegmentsCount;
        case ePatternDifficulty::EASY:
            return configuration.EasySegmentsCount;
        case ePatternDifficulty::MEDIUM:
            return configuration.MediumSegmentsCount;
        case ePatternDifficulty::HARD:
            return configuration.HardSegmentsCount;
        case ePatternDifficulty::SUPER_HARD:
            return configuration.VeryHardSegmentsCount;
        default:
            return stage.m_NumSegmentsAtDifficulty;
    }
}

void EndlessRunnerPatternHelper::CheckIfDifficultyComplete() {
    for (std::size_t i = 0; i < m_DifficultyStages.size(); ++i) {
        if (m_DifficultyStages[i].m_DifficultyLevel != m_CurrentDifficulty) continue;
        // With a length of 2, the third completed segment moves the difficulty on. Only the first
        // stage with the current level is examined, so the list relies on each level appearing
        // once.
        if (m_NumSegmentsGeneratedThisDifficulty > StageLength(m_DifficultyStages[i])) {
            m_NumSegmentsGeneratedThisDifficulty = 0;
            if (i + 1 < m_DifficultyStages.size()) m_CurrentDifficulty = m_DifficultyStages[i + 1].m_DifficultyLevel;
        }
        return;
    }
}

void EndlessRunnerPatternHelper::PrepareRestart(int segmentLength) {
    m_NumTrackPiecesGenerated = 0;
    m_TotalNumSegmentsGenerated = 0;
    m_NumSegmentsGeneratedThisDifficulty = 0;
    m_NumRestsInSegment = 0;
    m_CurrentDifficulty = DEFAULT_DIFFICULTY;
    m_SegmentLength = segmentLength;
    // Zero completed segments also leave no remainder, so this flag is what keeps a rest off the
    // run's first piece.
    m_SegmentHasRestsLeft = false;
}

}  // namespace Tamsel::Racing
