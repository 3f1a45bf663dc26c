// What became of a file save, so that callers can react (the memory-warning
// popup exists for a full disk) instead of assuming it worked.
#pragma once

#include <utility>  // std::in_range, used by the name tables

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing::Utilities {

#define RACING_FILE_SAVE_RESULT_LIST(X)                                                    \
    X(OK, 0)                                                                               \
    X(NO_SPACE, 1)        /* too little free space, or the disk filled up */               \
    X(READ_ONLY, 2)       /* the folder cannot be written (pre-saved maps, permissions) */ \
    X(IO_ERROR, 3)        /* any other failure of the file system */                       \
    X(INVALID_NAME, 4)    /* the file name could leave its folder; nothing touched */      \
    X(INVALID_CONTENT, 5) /* the content cannot be written as JSON */

ENGINE_ENUM(eFileSaveResult, int, RACING_FILE_SAVE_RESULT_LIST)

}  // namespace Tamsel::Racing::Utilities
