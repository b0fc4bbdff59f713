/*
 * Directs the entrance of the opening screen as a chain in which the end of one step starts the
 * next. The frame comes first, then the ribbons and the character together. The landing hat sets
 * off the title and the grin, the typed title brings the icons, and the icons bring the play
 * button, the currency count, the login button and the news ticker. The chain is started once from
 * onUpdate; coming back to the screen later only refreshes the currency count.
 */
#include "screens/opening/start_up_animation_event_handler.h"

#include "character/face/bristlow_character_overall_animation_controller.h"
#include "economy/displays/currency_count_container_animation.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/text/text_util.h"
#include "screens/opening/opening_screen_movement_animation.h"
#include "screens/opening/play_button_animation.h"
#include "screens/opening/start_screen_icon_container_animation.h"
#include "screens/opening/start_up_canvas_animation.h"
#include "screens/opening/stroked_decoration_animation.h"
#include "services/localized.h"
#include "services/social/facebook_login_incentive.h"
#include "services/social/facebook_login_invite_button.h"
#include "stats/news/news_ticker_manager.h"

namespace bristlow {
namespace {

constexpr int MOST_FRAMES_TO_WAIT = 150;
constexpr float FRAME_SECONDS = 1;
constexpr float TOP_TEXT_SECONDS = 0.06f;
constexpr float BOTTOM_TEXT_SECONDS = 0.3f;
constexpr float ICONS_SECONDS = 1.25f;
constexpr float PLAY_BUTTON_SECONDS = 0.5f;
constexpr float LOGIN_BUTTON_SECONDS = 0.3f;

constexpr float GRIN_SECONDS = 3;
constexpr float RELAX_AFTER_SECONDS = 6;
constexpr float RELAX_SECONDS = 2;
constexpr float MOOD_AFTER_SECONDS = 9;

constexpr const char* ENGLISH_TOP_TEXT = "<size=100.0%>m</size><size=70.0%>r.</size>";
constexpr const char* ENGLISH_BOTTOM_TEXT = "<size=100.0%>b</size><size=75.0%>ristlo</size><size=100.0%>w</size>";
// Small, italic and close under the name, as part of the second line.
constexpr const char* TAG_LINE =
    "<line-height=30%>\n</line-height><line-height=100%><size=30.0%><#CE6562FF><i># 100 Rounds</size>";

// English uses fixed markup that sizes the letters one by one. Other languages look the text up by
// key, and it is made bold only when the language names a default font of its own.
std::string titleLine(const char* english, const char* key)
{
    if (LocalizationManager::isCurrentLanguageEnglish())
        return english;
    const bool hasOwnFont = !LocalizationManager::currentLanguage()->defaultFont.empty();
    return hasOwnFont ? TextUtil::getBoldText(localized(key)) : localized(key);
}

// Empties the label and hands its text to the caller, who types it out later. An empty handle
// gives an empty text.
std::string takeText(const Handle<Label>& label)
{
    if (!label)
        return {};
    std::string text = label->text();
    label->setText("");
    return text;
}

std::string topText()
{
    return titleLine(ENGLISH_TOP_TEXT, "gameName.mr");
}

std::string bottomText()
{
    // The tag line shares the label with the name, so both are typed in one go.
    return titleLine(ENGLISH_BOTTOM_TEXT, "gameName.bristlow") + TAG_LINE;
}

} // namespace

void StartUpAnimationEventHandler::onStart()
{
    // The ticker stays off until the icons have appeared.
    newsTicker->setEnabled(false);
    // The title is typed out later, as it was when the screen started.
    localizeGameName();
    // The labels must already hold the localized title here, since this text is what gets typed.
    // They stay blank until the hat lands.
    topTextHolder_ = takeText(topTextUI);
    bottomTextHolder_ = takeText(bottomTextUI);
    SynchronousNotificationCenter::registerForNotification(*this, LocalizationManager::LANGUAGE_CHANGED_NOTIFICATION,
                                                           [this] { localizeGameName(); });
    bristlowCharacterOpeningScreenMovementAnimation->hatLanded.connect(*this, [this] {
        startTextAnimation();
        triggerFaceAnimationHugeGrin();
    });
}

void StartUpAnimationEventHandler::onUpdate()
{
    if (!isStartUpAnimationRequired || isAnimationTriggered_)
        return;
    // The wait for the application has a limit. The counter is compared before it is raised, so
    // counting from 0 it lets 151 updates pass, and the next one starts the entrance in any case.
    if (Application::isStartingUp() && framesWaited_++ <= MOST_FRAMES_TO_WAIT)
        return;
    // Set before the start, because updates keep coming while the entrance plays and would start
    // it again.
    isAnimationTriggered_ = true;
    runInitialCnavasAnimation();
}

void StartUpAnimationEventHandler::onEnable()
{
    // The player may be back from a game with their first diamonds.
    if (areIconsShown_)
        currencyCountContainerAnimationController->prepareForHomeScreenReload();
}

void StartUpAnimationEventHandler::localizeGameName() const
{
    // Writes the whole line at once, without typing, which is also what a change of language does.
    if (topTextUI)
        topTextUI->setText(topText());
    if (bottomTextUI)
        bottomTextUI->setText(bottomText());
}

void StartUpAnimationEventHandler::runInitialCnavasAnimation()
{
    whenDone(*this, startCanvasAnimator->runStartUpAnimation(FRAME_SECONDS), [this] { onCanvasInitialAnimationEnd(); });
}

void StartUpAnimationEventHandler::onCanvasInitialAnimationEnd() const
{
    // Neither of these is waited for. The chain goes on from the hatLanded signal, so the title is
    // already being typed while the character finishes his bump.
    strokeDecorationAnimator->runStrokedDecoratorAnimation();
    bristlowCharacterOpeningScreenMovementAnimation->runAnimation();
}

void StartUpAnimationEventHandler::startTextAnimation()
{
    const Sequence typing = makeSequence(*this);
    if (topTextUI)
        typing.append(tweenText(*topTextUI, topTextHolder_, TOP_TEXT_SECONDS));
    // The icons are hooked to the end of the typing in this branch, so the entrance needs the
    // bottom label to go on. With both lines set they start after 0.06 + 0.3 = 0.36 s.
    if (bottomTextUI)
        typing.append(tweenText(*bottomTextUI, bottomTextHolder_, BOTTOM_TEXT_SECONDS)).onComplete([this] {
            triggerIconContainerAnimator();
        });
}

void StartUpAnimationEventHandler::triggerFaceAnimationHugeGrin() const
{
    faceAnimationsController->animateWithProperties(
        {.faceAnimation = FaceAnimationTypes::HUGE_GRIN, .animationDuration = GRIN_SECONDS});
    // Both delays count from the landing of the hat, not from each other. The grin is given 3 s,
    // the face relaxes from 6 s to 8 s, and the start screen moods begin at 9 s, when it has
    // settled.
    afterSeconds(*this, RELAX_AFTER_SECONDS,
                 [this] { faceAnimationsController->resetToDefault(RELAX_SECONDS, MouthExpressionType::NORMAL_GRIN); });
    afterSeconds(*this, MOOD_AFTER_SECONDS,
                 [this] { bristlowCharacterAnimationsController->runStartScreenCharacterAnimations(); });
}

void StartUpAnimationEventHandler::triggerIconContainerAnimator()
{
    whenDone(*this, startScreenIconContainerAnimation->runAnimationSequence(ICONS_SECONDS),
             [this] { onIconContainerScaleUpAnimationComplete(); });
}

void StartUpAnimationEventHandler::onIconContainerScaleUpAnimationComplete()
{
    // From now on, onEnable refreshes the currency count whenever the screen comes back.
    areIconsShown_ = true;
    startScreenIconContainerAnimation->runSettingsIconRotationAnimation(
        StartScreenIconContainerAnimation::GEAR_TURN_SECONDS);
    playButtonAnimation->runPlayButtonAnimationSequence(PLAY_BUTTON_SECONDS);
    currencyCountContainerAnimationController->runCurrencyCountAnimation();
    // The incentive text waits for the login button to appear; the other steps here start at once.
    whenDone(*this, facebookLoginButton->runFacebookLoginButtonAppearAnimation(LOGIN_BUTTON_SECONDS),
             FacebookLoginIncentive::attemptToShowLoginIncentiveText);
    // Undoes the switch-off in onStart before the ticker is asked to run.
    newsTicker->setEnabled(true);
    newsTicker->attemptToStartTicker();
}

} // namespace bristlow
