// The endless runner's tuning, the "EndlessRunner" configuration: the car's
// speed, the pacing's stage lengths, the close call, the power-ups' and the
// boost's durations, the score per unit of path and the red-wheel steps.
// The document's keys are the field names; a field it leaves out stays 0 or
// empty (the record sets no defaults of its own). A loaded document whose
// values the run would divide by or index with (no increment, an increment,
// the coins to boost or the speed not above 0) is logged and those values
// come from the built-in document instead.
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Racing {

class EndlessRunnerConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view FILE_NAME = "EndlessRunner";
    /// The shipped document, whose values replace unusable ones.
    static constexpr std::string_view BUILT_IN_PATH = "Configs/EndlessRunner";

    float CharacterSpeed = 0.0f;
    int VeryEasySegmentsCount = 0;
    int EasySegmentsCount = 0;
    int MediumSegmentsCount = 0;
    int HardSegmentsCount = 0;
    int VeryHardSegmentsCount = 0;
    float CloseCallDuration = 0.0f;
    float CloseCallExitTime = 0.0f;
    float ShieldDuration = 0.0f;
    float MagnetDuration = 0.0f;
    float ScorePerUnit = 0.0f;
    float UIGaugeCollectableCount = 0.0f;
    std::vector<int> ScoreNeededToRedWheel;
    int EndlessFlagPerExtraDistance = 0;
    int CoinsToBoost = 0;
    float BoostTopSpeedDuration = 0.0f;
    float BoostAccelerationDuration = 0.0f;
    float BoostDecelerationDuration = 0.0f;

    std::string_view Key() const override { return FILE_NAME; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
    /// Reads a document's text the same way (the built-in document and tests).
    void LoadFromJsonText(std::string_view text);
    /// Replaces the values the run cannot use by the built-in document's; false when one was.
    bool Validate();

    static void DescribeFields(Engine::FieldTable<EndlessRunnerConfiguration>& f);
};

}  // namespace Tamsel::Racing
