// One dialog on screen: a card over a veil, above everything else, which also takes the back key.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "screens/api/back_button_handler.h"

namespace bristlow {

struct DialogContent {
    struct Answer {
        /// The button's node.
        std::string name;
        std::string text;
        Action action;
        /// Shown beside the text: the key that gives this answer.
        std::string keyName;
    };

    std::string title;
    std::string message;
    /// The first is the one put forward, which Enter and Space give.
    std::vector<Answer> answers;
    Action onBackKey;
};

class DialogBox : public Component, public IAndroidBackButtonHandler {
public:
    Handle<Node> card;
    Action onBackKey;
    /// Before the answer's action runs.
    Signal<> closed;

    void closeWith(const Action& action);
    void handleAndroidBackButtonPress() override { closeWith(onBackKey); }
    bool removeHandlerAfterBackButtonHandled() const override { return true; }

private:
    void onCreate() override;
    void onUpdate() override;
};

/// As tall as its message needs.
Node& buildDialogBox(Node& parent, const DialogContent& content);

} // namespace bristlow
