// The parameter dictionaries that contexts, screens and flow actions pass
// around: the screen flow's own dictionary (text keys to values of any type,
// read back by type test), so a screen's parameters reach the game's states
// without a copy.
#pragma once

#include "framework/flow_ui/flow/FlowTypes.h"

namespace Tamsel::Racing {

using Tamsel::Flow::FindParameter;
using Tamsel::Flow::ParameterDictionary;
using Tamsel::Flow::ParameterKeyHash;

/// A shared empty dictionary, for calls that pass none.
inline const ParameterDictionary& NoParameters() {
    static const ParameterDictionary s_Empty;
    return s_Empty;
}

}  // namespace Tamsel::Racing
