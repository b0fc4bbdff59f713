// Now and then a right answer earns a word of praise, and the higher the level the warmer it gets.
#pragma once

#include "engine/scene/component.h"
#include "foundation/util/destroy_static_instance.h"

#include <string>

namespace bristlow {

class PositiveWordsVocabulary : public Component, public IDestroyStaticInstance {
public:
    static inline Handle<PositiveWordsVocabulary> currentPositiveWordsVocabulary;
    // How many right answers pass between two phrases.
    static constexpr int minMisses = 3;
    static constexpr int maxMisses = 6;

    /// For every right answer: a localization key, or empty when no phrase is due.
    std::string retrievePhraseIfTime(int currentLevelNum);
    static std::string getRandomPhrase(int currentLevelNum);
    void DestroyStaticInstance() override;

private:
    void onCreate() override { currentPositiveWordsVocabulary = this; }
    void onStart() override { drawNextGap(); }
    void drawNextGap();

    int nextPhraseAfterNumMisses_ = 0;
    int currentNumMisses_ = 0;
};

} // namespace bristlow
