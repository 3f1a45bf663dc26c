// The tools' stopwatch over a clock the test moves: a stop records the total
// (a second stop in a row records it again), a resume goes on from it, a
// start begins again at zero.
#include <gtest/gtest.h>

#include "game/debug/SimulationTimeDisplay.h"

namespace SimulationTimeTesting {

using Tamsel::Racing::SimulationTimeDisplay;

TEST(SimulationTimeDisplayTest, StopTwiceKeepsTheTimeResumeContinuesAndStartRestarts) {
    double now = 1000.0;
    SimulationTimeDisplay::SetClock([&now] { return now; });
    SimulationTimeDisplay::StartRecording();
    now += 40.0;
    SimulationTimeDisplay::StopRecording(false);
    EXPECT_DOUBLE_EQ(SimulationTimeDisplay::s_SimulationTime, 40.0);
    now += 25.0;  // stopped: this time does not count
    SimulationTimeDisplay::StopRecording(false);
    EXPECT_DOUBLE_EQ(SimulationTimeDisplay::s_SimulationTime, 40.0) << "a second stop in a row";

    SimulationTimeDisplay::ResumeRecording();
    EXPECT_DOUBLE_EQ(SimulationTimeDisplay::s_SimulationTime, 40.0) << "resuming records nothing";
    now += 10.0;
    SimulationTimeDisplay::StopRecording(false);
    EXPECT_DOUBLE_EQ(SimulationTimeDisplay::s_SimulationTime, 50.0);

    SimulationTimeDisplay::StartRecording();
    EXPECT_DOUBLE_EQ(SimulationTimeDisplay::s_SimulationTime, 50.0) << "starting records nothing";
    now += 5.0;
    SimulationTimeDisplay::StopRecording(false);
    EXPECT_DOUBLE_EQ(SimulationTimeDisplay::s_SimulationTime, 5.0);

    SimulationTimeDisplay::SetClock(nullptr);
    SimulationTimeDisplay::StartRecording();
    SimulationTimeDisplay::StopRecording(false);
    EXPECT_DOUBLE_EQ(SimulationTimeDisplay::s_SimulationTime, 0.0);
}

TEST(SimulationTimeDisplayTest, TheSteadyClockOfToolRunsNeverGoesBack) {
    SimulationTimeDisplay::UseSteadyClock();
    SimulationTimeDisplay::StartRecording();
    SimulationTimeDisplay::StopRecording(false);
    const double first = SimulationTimeDisplay::s_SimulationTime;
    SimulationTimeDisplay::ResumeRecording();
    SimulationTimeDisplay::StopRecording(false);
    EXPECT_GE(first, 0.0);
    EXPECT_GE(SimulationTimeDisplay::s_SimulationTime, first);
    SimulationTimeDisplay::SetClock(nullptr);
    SimulationTimeDisplay::StartRecording();
    SimulationTimeDisplay::StopRecording(false);
}

}  // namespace SimulationTimeTesting
