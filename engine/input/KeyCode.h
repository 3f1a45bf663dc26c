// The keys (and mouse buttons) the input can report, with a name table so
// that scripted input files and logs can name them ("Escape", "A", "Mouse0").
// On phones the back key arrives as Escape.
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// clang-format off
#define ENGINE_KEY_CODES(ENTRY)                                                                                        \
    ENTRY(None, 0)                                                                                                     \
    ENTRY(Backspace, 8) ENTRY(Tab, 9) ENTRY(Return, 13) ENTRY(Pause, 19) ENTRY(Escape, 27) ENTRY(Space, 32) ENTRY(     \
        Alpha0, 48) ENTRY(Alpha1, 49) ENTRY(Alpha2, 50) ENTRY(Alpha3, 51) ENTRY(Alpha4, 52) ENTRY(Alpha5, 53)          \
        ENTRY(Alpha6, 54) ENTRY(Alpha7, 55) ENTRY(Alpha8, 56) ENTRY(Alpha9, 57) ENTRY(A, 97) ENTRY(B, 98) ENTRY(C, 99) \
            ENTRY(D, 100) ENTRY(E, 101) ENTRY(F, 102) ENTRY(G, 103) ENTRY(H, 104) ENTRY(I, 105) ENTRY(J, 106)          \
                ENTRY(K, 107) ENTRY(L, 108) ENTRY(M, 109) ENTRY(N, 110) ENTRY(O, 111) ENTRY(P, 112) ENTRY(Q, 113)      \
                    ENTRY(R, 114) ENTRY(S, 115) ENTRY(T, 116) ENTRY(U, 117) ENTRY(V, 118) ENTRY(W, 119) ENTRY(X, 120)  \
                        ENTRY(Y, 121) ENTRY(Z, 122) ENTRY(Delete, 127) ENTRY(UpArrow, 273) ENTRY(DownArrow, 274)       \
                            ENTRY(RightArrow, 275) ENTRY(LeftArrow, 276) ENTRY(Insert, 277) ENTRY(Home, 278)           \
                                ENTRY(End, 279) ENTRY(PageUp, 280) ENTRY(PageDown, 281) ENTRY(F1, 282) ENTRY(F2, 283)  \
                                    ENTRY(F3, 284) ENTRY(F4, 285) ENTRY(F5, 286) ENTRY(F6, 287) ENTRY(F7, 288)         \
                                        ENTRY(F8, 289) ENTRY(F9, 290) ENTRY(F10, 291) ENTRY(F11, 292) ENTRY(F12, 293)  \
                                            ENTRY(RightShift, 303) ENTRY(LeftShift, 304) ENTRY(RightControl, 305)      \
                                                ENTRY(LeftControl, 306) ENTRY(RightAlt, 307) ENTRY(LeftAlt, 308)       \
                                                    ENTRY(Menu, 319) ENTRY(Mouse0, 323) ENTRY(Mouse1, 324)             \
                                                        ENTRY(Mouse2, 325) ENTRY(Mouse3, 326) ENTRY(Mouse4, 327)       \
                                                            ENTRY(Mouse5, 328) ENTRY(Mouse6, 329)
// clang-format on

enum class KeyCode : int {
#define ENGINE_KEY_ENUM(name, value) name = value,
    ENGINE_KEY_CODES(ENGINE_KEY_ENUM)
#undef ENGINE_KEY_ENUM
};

/// The key's name ("Escape"); "" for a value that names no key.
std::string_view ToString(KeyCode key);
/// The key of a name (exact, as ToString writes it) or of its number.
std::optional<KeyCode> ParseKeyCode(std::string_view text);
/// True for a value the table knows.
bool IsKnownKeyCode(int value);

}  // namespace Engine
