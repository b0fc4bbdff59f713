// The keys the game acts on, as the window reports them. Only code that reads keys includes this; the rest of the
// engine sees `Key` declared, so that a new key rebuilds only its readers.
#pragma once

namespace bristlow {

enum class Key {
    BACK,
    HOME,
    CONFIRM,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    /// Page Up and Page Down: a list a page on.
    PAGE_UP,
    PAGE_DOWN,
    /// Home and End: a list to its first or its last row. Not the back key's `HOME`.
    FIRST,
    LAST,
    /// Tab: the focus to the next control.
    NEXT,
    /// Shift+Tab: the focus to the one before.
    PREVIOUS,
    /// F11.
    FULLSCREEN,
    /// Alt+Enter, which toggles fullscreen where Enter would not be taken for an answer.
    ALT_CONFIRM,
    /// 1 to 4, above the letters or on the keypad: the things in a row of numbered places, from the left.
    DIGIT_1,
    DIGIT_2,
    DIGIT_3,
    DIGIT_4,
};

} // namespace bristlow
