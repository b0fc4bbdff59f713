// The older tutorial, which the game no longer shows: a row of pages to leaf through.
#pragma once

#include "engine/tween/tween.h"
#include "legacy/tutorial/tutorial_screen_creator.h"

namespace bristlow::legacy {

class TutorialManager : public Component {
public:
    static constexpr const char* TUTORIAL_COMPLETE_VIEW_ONCE_KEY = "TUTORIAL_COMPLETE_VIEW_ONCE_KEY";

    /// In order. They must start inactive, since a page builds its content as soon as it is active.
    std::vector<Handle<TutorialScreenCreator>> tutorialScreens;
    // Each is optional.
    Handle<Node> closeButton;
    Handle<Node> nextButton;
    Handle<Node> prevButton;
    Handle<Node> loadingMessage;
    /// Keeps the close button back until the last page. Cleared when the tutorial starts.
    bool isTutorialPresentedFirstTime = false;

    static bool isTutorialCompletedAtleastOnce() { return true; }
    static void markTutorialCompleted();

    void onNextButtonClick() { turnAfterTap(1); }
    void onPrevButtonClick() { turnAfterTap(-1); }
    static void onCloseButtonClick();

    void showNextPage() { turnPage(1); }
    void showPrevPage() { turnPage(-1); }
    /// Without a slide.
    void activatePageWithIndex(int pageIndex);
    /// -1 until the first page is up.
    int currentPageIndex() const { return currentPageIndex_; }

private:
    void onStart() override;
    void turnAfterTap(int step);
    void turnPage(int step);
    Sequence slide(TutorialScreenCreator* leaving, TutorialScreenCreator& arriving, Vec2 from);
    void toggleVisibilityOfButtons() const;
    void turnOffAllButtons() const;
    /// Null outside the row.
    TutorialScreenCreator* page(int index) const;

    int currentPageIndex_ = -1;
};

/// The frame, under PrefabPaths::TUTORIAL_MAIN_PREFAB_PATH, and its pages. The buttons are "previous", "next" and
/// "close".
void registerPageTutorialTemplates();

} // namespace bristlow::legacy
