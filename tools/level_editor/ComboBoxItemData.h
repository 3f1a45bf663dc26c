// A plain record with the text of one drop-down entry, for lists that show
// text only (the combo box itself shows challenge-file records).
#pragma once

#include <string>

namespace Tamsel::Racing::LevelEditor {

struct ComboBoxItemData {
    std::string m_ItemText;  // the entry's text
};

}  // namespace Tamsel::Racing::LevelEditor
