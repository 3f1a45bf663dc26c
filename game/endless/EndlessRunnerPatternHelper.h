// The endless runner's pacing: patterned pieces are counted into segments;
// a rest pattern comes on the first patterned piece after every few
// completed segments, and the difficulty steps through its stages, each
// lasting its configured number of segments plus one; after the last stage
// it stays.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/endless/TileObject.h"

namespace Tamsel::Racing {

class EndlessRunnerContext;

class EndlessRunnerPatternHelper : public Engine::Behaviour {
public:
    using ePatternDifficulty = TileObject::ePatternDifficulty;

    static constexpr int DEFAULT_SEGMENT_LENGTH = 3;
    static constexpr ePatternDifficulty DEFAULT_DIFFICULTY = ePatternDifficulty::SUPER_EASY;

    struct EndlessRunnerDifficultyData {
        ePatternDifficulty m_DifficultyLevel = ePatternDifficulty::NONE;
        int m_NumSegmentsAtDifficulty = 1;

        ePatternDifficulty Difficulty() const { return m_DifficultyLevel; }
        int NumSegments() const { return m_NumSegmentsAtDifficulty; }
        static void DescribeFields(Engine::FieldTable<EndlessRunnerDifficultyData>& f);
    };

    static void DescribeFields(Engine::FieldTable<EndlessRunnerPatternHelper>& f);

    /// REST_PATTERN when a rest is due, else the current difficulty.
    ePatternDifficulty DeterminePatternDifficulty();
    /// Counts a patterned piece; a full segment may move the difficulty on.
    void OnTrackPieceGenerated();
    void CheckIfDifficultyComplete();
    /// Back to the start of the pacing with segments of `segmentLength` pieces.
    void PrepareRestart(int segmentLength = DEFAULT_SEGMENT_LENGTH);

    int SegmentLength() const { return m_SegmentLength; }
    void SetSegmentLength(int value) { m_SegmentLength = value; }
    ePatternDifficulty CurrentDifficulty() const { return m_CurrentDifficulty; }
    int TotalNumSegmentsGenerated() const { return m_TotalNumSegmentsGenerated; }

    std::vector<EndlessRunnerDifficultyData> m_DifficultyStages;
    int m_NumSegmentsBeforeRest = 6;
    int m_MaxRestsPerSegment = 1;
    Engine::Ref<EndlessRunnerContext> m_Context;  // the run, whose configuration gives the stage lengths

private:
    int StageLength(const EndlessRunnerDifficultyData& stage) const;

    int m_SegmentLength = DEFAULT_SEGMENT_LENGTH;
    int m_NumTrackPiecesGenerated = 0;
    int m_TotalNumSegmentsGenerated = 0;
    int m_NumSegmentsGeneratedThisDifficulty = 0;
    ePatternDifficulty m_CurrentDifficulty = DEFAULT_DIFFICULTY;
    int m_NumRestsInSegment = 0;
    bool m_SegmentHasRestsLeft = false;
};

}  // namespace Tamsel::Racing
