/*
 * Keeps one maker function pointer for the whole program and routes each action request through
 * it; a request made before SetMaker has run yields null.
 */
#include "game/framework/backbutton/ModeBackButtonActions.h"

namespace Tamsel::Racing {

namespace {

// A function-local static is initialised on first use, so SetMaker also works from another file's
// static initialiser.
ModeBackButtonActions::Maker& ModeBackButtonActionsMaker() {
    static ModeBackButtonActions::Maker maker = nullptr;
    return maker;
}

}  // namespace

void ModeBackButtonActions::SetMaker(Maker maker) { ModeBackButtonActionsMaker() = maker; }

ModeBackButtonActions::Maker ModeBackButtonActions::CurrentMaker() { return ModeBackButtonActionsMaker(); }

std::unique_ptr<AndroidBackButtonAction> ModeBackButtonActions::Make(eModeBackButtonAction action) {
    const Maker maker = ModeBackButtonActionsMaker();
    return maker ? maker(action) : nullptr;
}

}  // namespace Tamsel::Racing
