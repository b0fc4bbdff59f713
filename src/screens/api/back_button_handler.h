// What a screen implements to answer the back key. It then registers its node with AndroidBackButton.
#pragma once

namespace bristlow {

class IAndroidBackButtonHandler {
public:
    virtual ~IAndroidBackButtonHandler() = default;

    virtual void handleAndroidBackButtonPress() = 0;
    /// Whether the press ends the registration.
    virtual bool removeHandlerAfterBackButtonHandled() const = 0;
};

} // namespace bristlow
