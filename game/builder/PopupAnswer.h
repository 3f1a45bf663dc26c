// How a builder popup answers: it closes through the flow's "CLOSE", with its
// answer as a parameter that the view underneath reads when it regains the
// focus. Nothing happens without a flow.
#pragma once

#include <any>
#include <string_view>

namespace Tamsel::Racing {

struct PopupAnswer {
    PopupAnswer() = delete;
    /// Closes the top popup without an answer.
    static void Close();
    /// Closes the top popup with one answer.
    static void Close(std::string_view key, std::any answer);
};

}  // namespace Tamsel::Racing
