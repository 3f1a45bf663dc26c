/*
 * Keeps one process-wide set of clock values, which the static getters read. BeginFrame advances
 * it from the two durations its caller passes; between BeginFixedStep and EndFixedStep, deltaTime
 * answers with the step's length instead. Totals are summed as doubles and narrowed only in the
 * float getters, so small steps are not lost in a long run.
 */
#include "engine/Time.h"

#include <algorithm>

namespace Engine {

namespace {
struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    int frameCount = 0;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedTime = 0.0;
    float fixedStep = 0.0f;
    bool inFixedStep = false;
};

Clock& TheClock() {
    static Clock s_Clock;
    return s_Clock;
}
}  // namespace

float Time::deltaTime() {
    const Clock& c = TheClock();
    return c.inFixedStep ? c.fixedStep : c.deltaTime;
}
bool Time::inFixedTimeStep() { return TheClock().inFixedStep; }
float Time::fixedTime() { return static_cast<float>(TheClock().fixedTime); }
float Time::unscaledDeltaTime() { return TheClock().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(TheClock().time); }
double Time::timeAsDouble() { return TheClock().time; }
float Time::unscaledTime() { return static_cast<float>(TheClock().unscaledTime); }
double Time::unscaledTimeAsDouble() { return TheClock().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(TheClock().realtime); }
double Time::realtimeSinceStartupAsDouble() { return TheClock().realtime; }
int Time::frameCount() { return TheClock().frameCount; }
float Time::timeScale() { return TheClock().timeScale; }
void Time::setTimeScale(float scale) { TheClock().timeScale = std::max(0.0f, scale); }
float Time::maximumDeltaTime() { return TheClock().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float seconds) { TheClock().maximumDeltaTime = std::max(0.0001f, seconds); }

void Time::BeginFrame(float frameDelta, float realDelta) {
    Clock& c = TheClock();
    // The cap applies before the scale: with a cap of 1/3 and a scale of 0.5, a 1 s frame gives
    // 0.333 s unscaled and 0.167 s scaled. A negative frame counts as 0.
    float unscaled = std::clamp(frameDelta, 0.0f, c.maximumDeltaTime);
    c.unscaledDeltaTime = unscaled;
    c.deltaTime = unscaled * c.timeScale;
    c.unscaledTime += unscaled;
    c.time += c.deltaTime;
    // Not capped, so after a long hitch real time runs ahead of unscaled time.
    c.realtime += std::max(0.0f, realDelta);
    ++c.frameCount;
}

void Time::BeginFixedStep(float step) {
    Clock& c = TheClock();
    c.inFixedStep = true;
    c.fixedStep = step;
    // Grows as the step begins, so code inside the step already sees the time at its end.
    c.fixedTime += step;
}

void Time::EndFixedStep() { TheClock().inFixedStep = false; }

void Time::Reset() { TheClock() = Clock{}; }

}  // namespace Engine
