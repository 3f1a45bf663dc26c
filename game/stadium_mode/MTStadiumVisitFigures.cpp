/*
 * Keeps one process-wide record that the Record functions fill in step by step and Last reads.
 * RecordWin must come first, because it replaces the whole record and would wipe stunts, broken
 * objects or a completion written before it.
 */
#include "game/stadium_mode/MTStadiumVisitFigures.h"

#include <utility>

#include "engine/Application.h"

namespace RXN {

namespace {

MTStadiumVisitFigures& Record() {
    static MTStadiumVisitFigures figures;
    // A static initialiser runs once, so the reset hook is registered on the first use of the
    // record and not again.
    static const bool hooked = [] {
        Engine::Application::AddResetHook("MTStadiumVisitFigures", [] { Record() = MTStadiumVisitFigures(); });
        return true;
    }();
    (void)hooked;
    return figures;
}

}  // namespace

const MTStadiumVisitFigures& MTStadiumVisitFigures::Last() { return Record(); }

void MTStadiumVisitFigures::RecordWin(std::string levelName, float score, float target, long frame) {
    MTStadiumVisitFigures& figures = Record();
    // Starting from a fresh record keeps the previous win's completion and stunts from showing up
    // under the new level.
    figures = MTStadiumVisitFigures();
    figures.LevelName = std::move(levelName);
    figures.Score = score;
    figures.Target = target;
    figures.WinFrame = frame;
}

void MTStadiumVisitFigures::RecordStunts(int boosts, int jumps, std::string statuses) {
    MTStadiumVisitFigures& figures = Record();
    figures.Boosts = boosts;
    figures.Jumps = jumps;
    figures.Statuses = std::move(statuses);
}

void MTStadiumVisitFigures::RecordBroken(int brokenWorldObjects) { Record().BrokenWorldObjects = brokenWorldObjects; }

void MTStadiumVisitFigures::RecordCompletion() { Record().Completed = true; }

}  // namespace RXN
