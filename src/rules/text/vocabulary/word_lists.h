// The words that blocks show. All are stored in small letters: the case on screen is an attribute of the cell.
#pragma once

#include <array>
#include <string_view>

namespace bristlow::Words {

// Both forms view string literals, which last as long as the program, so a copy of a pair stays
// valid anywhere.
struct Noun {
    std::string_view singular;
    std::string_view plural;
};

// Filled in by position: the name first, then the mark.
struct Punctuation {
    /// As the player reads it.
    std::string_view name;
    // A single char, so a mark must fit in one byte.
    char mark;
};

// clang-format off
inline constexpr auto twoLetterWords = std::to_array<std::string_view>({
    "ad", "ai", "am", "an", "as", "at", "be", "by", "ex", "go", "ha", "he", "hi", "ho", "if", "in", "is", "it",
    "ma", "me", "my", "no", "of", "oh", "ok", "om", "on", "op", "or", "ox", "oz", "pa", "so", "to", "uh", "up",
    "us", "we", "yo",
});

// drawWithLetter takes this list as the source for length 3, so each entry must have exactly three
// letters. No entry begins with q or x, and none contains q; a draw for those has to make words
// up. Entries are drawn by position, so adding, removing or moving one changes which word a given
// random number yields.
inline constexpr auto threeLetterWords = std::to_array<std::string_view>({
    "aba", "abs", "ace", "act", "add", "ads", "age", "aha", "aid", "ail", "aim", "air", "ale", "all", "alt", "ana",
    "and", "ant", "any", "ape", "app", "apt", "are", "art", "ate", "awe", "bag", "bed", "bee", "bid", "big", "bin",
    "bio", "bit", "boo", "bot", "boy", "bro", "bug", "bus", "bye", "cab", "can", "cat", "cop", "cot", "cow", "cry",
    "cue", "cut", "cup", "dad", "dev", "day", "dew", "did", "die", "dog", "dip", "dot", "due", "dug", "ear", "eat",
    "egg", "end", "eve", "eye", "era", "emu", "fab", "far", "fat", "fee", "few", "fig", "fit", "flu", "foe", "fog",
    "for", "fox", "fun", "fur", "gag", "gal", "gap", "gas", "gee", "get", "gie", "goa", "git", "goo", "gym", "had",
    "ham", "has", "hat", "hen", "her", "his", "hit", "hot", "hue", "hug", "hut", "ice", "ilk", "ink", "imp", "inn",
    "ion", "ire", "ivy", "jam", "jar", "jet", "job", "joe", "kea", "keg", "key", "kid", "kin", "lab", "lad", "lag",
    "lap", "law", "lax", "lee", "leu", "lie", "lib", "loo", "log", "mac", "man", "map", "may", "mix", "mom", "moo",
    "mud", "mug", "nab", "nap", "net", "nip", "not", "now", "nut", "oar", "oat", "odd", "ode", "off", "oil", "old",
    "one", "orc", "ore", "our", "out", "owl", "own", "pal", "pad", "paw", "pea", "pen", "pet", "pie", "pop", "pub",
    "pun", "rag", "rat", "raw", "ray", "red", "rid", "rod", "rot", "rue", "rye", "sad", "saw", "sat", "sea", "see",
    "sew", "she", "shy", "six", "sky", "ski", "son", "spy", "sty", "sue", "tab", "tan", "tap", "tax", "tea", "ten",
    "the", "thy", "toe", "too", "try", "tie", "urn", "use", "var", "vat", "vee", "veg", "via", "war", "was", "wax",
    "web", "who", "why", "woo", "wry", "yeh", "yen", "yes", "yet", "yea", "you", "zap", "zee", "zip", "zed", "zoo",
});

// Not the full set of palindromes in the vocabulary: "dad" and "pop" stand in threeLetterWords
// alone. No entry may consist of one repeated letter, because getNonPalindromeConfusingWords adds
// a letter to an entry to spoil it, and "aa" with another "a" would still read the same both ways.
// A draw of more than these ten repeats some.
inline constexpr auto palindromes = std::to_array<std::string_view>({
    "ana", "anna", "bob", "elle", "eve", "mom", "noon", "otto", "sees", "ada",
});

// Both forms are spelled out, since no single rule gives the plural: "wife" becomes "wives" but
// "safe" becomes "safes". A draw of more than 16 pairs repeats some.
inline constexpr auto singularPlural = std::to_array<Noun>({
    {"boat", "boats"}, {"cat", "cats"}, {"box", "boxes"}, {"spy", "spies"},
    {"man", "men"}, {"foot", "feet"}, {"mouse", "mice"}, {"wife", "wives"},
    {"elf", "elves"}, {"cup", "cups"}, {"toy", "toys"}, {"woman", "women"},
    {"life", "lives"}, {"desk", "desks"}, {"safe", "safes"}, {"fox", "foxes"},
});

// Nine marks, so a draw of up to nine has no repeats.
inline constexpr auto punctuation = std::to_array<Punctuation>({
    {"Colon", ':'}, {"Comma", ','}, {"Apostrophe", '\''},
    {"Exclamation Mark", '!'}, {"Semicolon", ';'}, {"Slash", '/'},
    {"Question Mark", '?'}, {"Full Stop/Period", '.'}, {"Hyphen", '-'},
});
// clang-format on

} // namespace bristlow::Words
