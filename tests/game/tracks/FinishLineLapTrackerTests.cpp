/*
 * Drives the lap tracker with hand-made car frames and compares what it reports, in order. During
 * a race, UpdateCarProgress takes cars over the vortex line and EvaluateVehicles takes them over
 * the finish line; between the two calls the tracker remembers which car is in between. StartRace
 * sets the watched cars, and a car leaves that set when it finishes its last lap.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/tracks/finish/FinishLineLapTracker.h"

namespace {

using Tamsel::Racing::FinishLineCarFrame;
using Tamsel::Racing::FinishLineLapTracker;

// Writes every event into one list, so a comparison checks the order across kinds of event as well
// as the ids.
class RecordingLapListener : public Tamsel::Racing::IFinishLineLapListener {
public:
    void OnVortexCrossedNotLoopingNotFinalLap(int id) override { log.push_back("portal " + std::to_string(id)); }
    void OnVortexCrossed(int id) override { log.push_back("vortex " + std::to_string(id)); }
    void OnVehicleFinished(int id) override { log.push_back("finished " + std::to_string(id)); }
    void OnRaceEndSequenceTriggered() override { log.push_back("race end"); }
    void OnReachedFinishLine(int id) override { log.push_back("finish " + std::to_string(id)); }
    std::vector<std::string> log;
};

FinishLineCarFrame Car(int id, bool human, bool lastLap, bool vortex, bool finish = false) {
    return FinishLineCarFrame{id, human, lastLap, vortex, finish};
}

TEST(FinishLineLapTrackerTest, InARaceTheVortexLineComesBeforeTheFinish) {
    FinishLineLapTracker tracker;
    RecordingLapListener listener;
    tracker.StartRace({1, 2});
    tracker.EvaluateVehicles({Car(1, true, false, false, true)}, true, listener);
    EXPECT_TRUE(listener.log.empty()) << "the finish line without the vortex line first";

    // A non-looping track: every lap gives the vortex event, then the finish.
    tracker.UpdateCarProgress({Car(1, true, false, true)}, true, false, listener);
    EXPECT_TRUE(tracker.IsInBetweenVortexAndFinishLines(1));
    tracker.EvaluateVehicles({Car(1, true, false, false, true)}, true, listener);
    EXPECT_FALSE(tracker.IsInBetweenVortexAndFinishLines(1));
    EXPECT_EQ(listener.log, (std::vector<std::string>{"portal 1", "vortex 1", "finish 1"}));
    EXPECT_TRUE(tracker.IsWatched(1)) << "not on its last lap: still watched";
}

TEST(FinishLineLapTrackerTest, OnALoopAnEarlierLapIsPassedOverWithoutLosingOtherCars) {
    FinishLineLapTracker tracker;
    RecordingLapListener listener;
    tracker.StartRace({1, 2, 3});
    // Scanned from the last watched car: 3 is on an earlier lap, 2 and 1 on their last.
    tracker.UpdateCarProgress({Car(1, true, true, true), Car(2, true, true, true), Car(3, false, false, true)}, true,
                              true, listener);
    // The scan runs backwards, so car 2 reports before car 1. Both are human, yet the race end is
    // logged once, with the first of them to finish.
    EXPECT_EQ(listener.log, (std::vector<std::string>{"vortex 2", "finished 2", "race end", "vortex 1", "finished 1"}));
    EXPECT_FALSE(tracker.IsInBetweenVortexAndFinishLines(3));
    EXPECT_TRUE(tracker.IsWatched(3));
    EXPECT_FALSE(tracker.IsWatched(1));
    EXPECT_TRUE(tracker.RaceEndSequenceTriggered());

    tracker.WatchAgain(1);
    EXPECT_TRUE(tracker.IsWatched(1));
    // Starting again clears the race-end flag, which would otherwise stay set from the previous
    // race.
    tracker.StartRace({1});
    EXPECT_FALSE(tracker.RaceEndSequenceTriggered());
}

TEST(FinishLineLapTrackerTest, AnAiCarFinishesWithoutStartingTheRaceEnd) {
    FinishLineLapTracker tracker;
    RecordingLapListener listener;
    tracker.StartRace({1});
    tracker.UpdateCarProgress({Car(1, false, true, true)}, true, false, listener);
    // No portal event appears although the track does not loop, because this is the car's last
    // lap.
    EXPECT_EQ(listener.log, (std::vector<std::string>{"vortex 1", "finished 1"}));
    EXPECT_FALSE(tracker.RaceEndSequenceTriggered());
}

TEST(FinishLineLapTrackerTest, OutsideARaceTheVortexLineIsTheFinish) {
    FinishLineLapTracker tracker;
    RecordingLapListener listener;
    // There is no StartRace here: outside a race car 4 finishes on the vortex line without being
    // watched, and car 5 reports nothing on the finish line.
    tracker.EvaluateVehicles({Car(4, true, false, true), Car(5, true, false, false, true)}, false, listener);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"finish 4"}));
}

}  // namespace
