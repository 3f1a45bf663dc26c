/*
 * Splits a track name into three slots by cutting it at the spaces and sharing out the pieces by
 * their count.
 */
#include "game/builder/BuilderModeStates.h"

#include <vector>

namespace Tamsel::Racing {

void BuilderModeSaveMapState::SplitName(std::string_view fullName, std::string& firstWord, std::string& middleWord,
                                        std::string& lastWord) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = fullName.find(' ', start);
        pieces.push_back(
            fullName.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    // The pieces are views into fullName, so it must not view one of the strings cleared here.
    firstWord.clear();
    middleWord.clear();
    lastWord.clear();
    if (pieces.size() == 1) {
        middleWord = pieces[0];
    } else if (pieces.size() == 2) {
        firstWord = pieces[0];
        middleWord = pieces[1];
    } else {
        firstWord = pieces.front();
        lastWord = pieces.back();
        // "MY BIG RED TRACK" gives four pieces, and i runs over 1 and 2 to join "BIG RED".
        for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
            if (i > 1) middleWord += ' ';
            middleWord += pieces[i];
        }
    }
}

}  // namespace Tamsel::Racing
