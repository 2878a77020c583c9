/*
 * Brings up the game scene's hub and opens dialogs on the float canvas. Awake starts the services
 * and builds the boards, and Start later fits the canvases and shows home over the closed game and
 * daily screens. A Show method records its request first, then makes a dialog from a template,
 * keeps it in a field and shows it. The field's live reference is what usually stops a second
 * copy; the message tip replaces the open one instead, and the plain result form shows it again.
 * Rewarded videos take a separate path, with a message when no video is ready.
 */
#include "shell/UIControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ads/AdHelper.h"
#include "ads/AdLogicManager.h"
#include "ads/AdSdk.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/BlockAnalytics.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "pieces/DataGameOpts.h"
#include "progress/PlayerManager.h"
#include "progress/RewardManager.h"
#include "runtime/GameObjectPool.h"
#include "runtime/Messenger.h"
#include "runtime/UISpritePool.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIDialog.h"
#include "ui/UIFloatDialog.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipDailyInformation.h"
#include "ui/UITipDailyTask.h"
#include "ui/UITipHelp.h"
#include "ui/UITipLanguage.h"
#include "ui/UITipMessage.h"
#include "ui/UITipOption.h"
#include "ui/UITipPause.h"
#include "ui/UITipRate.h"
#include "ui/UITipReward.h"
#include "ui/UITipScoreRecord.h"
#include "ui/UITipShop.h"
#include "ui/UITipTarget.h"
#include "ui/UITipWin.h"
#include "ui/UIWin.h"

namespace ninefold {

namespace {
constexpr const char* kAdItemsReady = "MESSAGE_ADSDK_ADITEMS_READY";
// This is 9:16, and the comparison is strict: 1080 by 1920 gives exactly 0.5625 and is not narrow,
// while 1080 by 2340 gives about 0.46 and is.
constexpr float kNarrowAspect = 0.5625f;
}  // namespace

// ---------------------------------------------------------------------------------------
// Start-up

void UIControl::Awake() {
    if (!sceneRoot) return;
    Init();
    CreateGameMap();
    // Guards against a second registration, which would make one message call OnAdItemsReady
    // twice. The listener holds a Ref instead of a plain this, so a message that arrives after the
    // hub is destroyed does nothing.
    if (!listening_) {
        engine::Ref<UIControl> self(this);
        Messenger::AddListener(kAdItemsReady, [self] {
            if (UIControl* hub = self.Get()) hub->OnAdItemsReady();
        });
        listening_ = true;
    }
    // Comes after Init, which has initialised the PlayerManager asked here. The guide therefore
    // opens before Start shows home, and Start has to raise it again.
    if (PlayerManager* player = PlayerManager::Instance(); player && player->IsFirstPlay()) ShowUITipHelp();
}

// A service without an instance is skipped and the rest still start. gameNotification is made
// before the ad layer gets a callback that draws its texts from it, and canShowBanner is true
// before the banner check that reads it is installed.
void UIControl::Init() {
    app().SetTargetFrameRate(60);
    if (UISpritePool* sprites = UISpritePool::Instance()) sprites->LoadAllSprite();
    if (PlayerManager* player = PlayerManager::Instance()) player->Init();
    if (RewardManager* rewards = RewardManager::Instance()) rewards->Init();
    if (BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance()) spawner->Init();
    if (GameObjectPool* pool = GameObjectPool::Instance()) pool->PreCreateAnim();
    DataGameOpts::Init();
    gameNotification = std::make_unique<GameNotification>();
    canShowBanner = true;
    if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->Init();

    // The ad layer: no network yet, but the banner check is the game's from the start.
    // Reminders get a text of the moment, in the language shown then.
    engine::Ref<UIControl> hubRef(this);
    // The text is picked when the callback runs. If the hub is gone by then, the setting is still
    // returned as on, with its text left at the default.
    Vorn::NotificationSettingCallback notificationSetting = [hubRef] {
        Vorn::VornNotificationSetting setting;
        setting.on = true;
        if (UIControl* hub = hubRef.Get()) setting.nofictionText = hub->GetRandomNoticeMesg();
        engine::LogDebug("ntfSetting.nofictionText:" + setting.nofictionText);
        return setting;
    };
    if (AdHelper* ads = AdHelper::Instance()) ads->Init();
    if (AdSdk* sdk = AdSdk::Instance()) {
        sdk->BANNER_POSITION = AdSdk::BannerPosition::Bottom;
        engine::Ref<UIControl> self(this);
        // Handing over a function instead of a value lets later changes of canShowBanner count,
        // such as the one in ShowUITipHelp. A destroyed hub answers false, and without an AdHelper
        // nothing blocks the banner.
        sdk->SetCheckShowBanner([self] {
            UIControl* hub = self.Get();
            AdHelper* ads = AdHelper::Instance();
            const bool show = hub && hub->canShowBanner && !(ads && ads->IsBlockBanner());
            engine::LogDebug(std::string("SetCheckShowBanner :") + (show ? "True" : "False"));
            return show;
        });
    }
    if (Vorn::AdLogicManager* logic = Vorn::AdLogicManager::Instance())
        logic->Init(adCanvas.Get(), std::move(notificationSetting));
}

std::string UIControl::GetRandomNoticeMesg() const {
    return gameNotification ? gameNotification->GetRandomTranslatedMesg() : std::string();
}

// Relies on uiGame being set before Awake, since without it no board is built. A holder that is
// empty, has no "ItemBoard" or has no MainMap on it is passed over, and the others are still
// built.
void UIControl::CreateGameMap() {
    UIGame* game = uiGame.Get();
    if (!game) return;
    for (auto& holder : game->gosBoardContent) {
        if (!holder) continue;
        engine::GameObject* board = holder->Find("ItemBoard");
        MainMap* map = board ? board->GetComponent<MainMap>() : nullptr;
        if (!map) continue;
        // The holder's name alone decides the kind of board: "Center2" gets the jigsaw map of 10
        // and any other holder the ordinary map of 9. Renaming that object would change its board.
        if (holder->name() == "Center2")
            map->CreateJigsawMap(10);
        else
            map->CreateMap(9, true);
    }
}

void UIControl::Start() {
    if (!sceneRoot) return;
    FitCanvas();
    DragThresholdUtil();
    if (UIHome* home = uiHome.Get()) home->Show(true);
    // A guide opened at creation floats over home, which was shown beneath it.
    if (UITipHelp* help = uiTipHelp.Get()) help->KeepOnTop();
    if (UIGame* game = uiGame.Get()) game->Close(false);
    if (UIDailyChallenge* daily = uiDailyChallenge.Get()) daily->Close(false);
}

void UIControl::FitCanvas() {
    const engine::Screen& screen = app().screen();
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    engine::LogDebug(fmt::format("width / height: {}", aspect));
    isMatchWidth = aspect < kNarrowAspect;
    engine::LogDebug(std::string("isMatchWidth: ") + (isMatchWidth ? "True" : "False"));
    // Only these two canvases are adjusted; adCanvas keeps the scaling it was built with.
    for (auto& ref : {canvas, floatCanvas}) {
        engine::GameObject* go = ref.Get();
        auto* scaler = go ? go->GetComponent<engine::CanvasScaler>() : nullptr;
        if (!scaler) continue;
        // Despite the name isMatchWidth, a narrow screen gets the middle value 0.5 and not a pure
        // width match. It is set before FitToScreen so that the fit works with the new value.
        scaler->matchWidthOrHeight = isMatchWidth ? 0.5f : 1.0f;
        if (auto* c = go->GetComponent<engine::Canvas>()) c->FitToScreen(screen);
    }
}

// Scales the threshold against a base of 160 dpi and never lowers it. A threshold of 10 becomes 30
// at 480 dpi; at 120 dpi the product is 7.5, cut to 7, and 10 is kept. The result is written over
// its own input, so a second call would scale it again, from 30 to 90.
void UIControl::DragThresholdUtil() {
    engine::EventSystem& events = app().events();
    const int threshold = events.pixelDragThreshold;
    const int scaled = static_cast<int>(app().screen().dpi * static_cast<float>(threshold) / 160.0f);
    events.pixelDragThreshold = std::max(threshold, scaled);
}

// ---------------------------------------------------------------------------------------
// Dialogs

template <class T>
T* UIControl::CreateDialog(const std::string& templateName) {
    engine::GameObject* parent = floatCanvas.Get();
    // Callers treat this nullptr like that of an absent template: their field stays empty, and a
    // later request tries again.
    if (!parent) {
        engine::LogError("UIControl: there is no float canvas for the dialog " + templateName);
        return nullptr;
    }
    return UIDialog::Create<T>(parent, templateName);
}

// Both templates share uiWin, so an open result of one kind also holds back the other.
void UIControl::ShowUIWin(int gettingTrophyId, bool hasNewRecord) {
    const std::string name = hasNewRecord ? "UIAccountsNewBest" : "UIAccounts";
    Record(name, std::to_string(gettingTrophyId));
    if (uiWin) return;
    if (UIWin* win = CreateDialog<UIWin>(name)) {
        // Dialog data is filled in before Show throughout this class, so that the dialog already
        // has it when it opens.
        win->gettingTrophyId = gettingTrophyId;
        uiWin = win;
        win->Show(true);
    }
}

// Has three outcomes. With an empty field it makes and shows the dialog; with one open it returns
// nullptr, or with always set it shows the open one again and returns it. A nullptr thus means
// that this call showed nothing.
UIFloatDialog* UIControl::ShowLater(engine::Ref<UIFloatDialog>& field, const std::string& templateName,
                                    bool always) {
    Record(templateName, {});
    if (field && !always) return nullptr;
    if (UIFloatDialog* open = field.Get()) {
        open->Show(true);
        return open;
    }
    UIFloatDialog* dialog = CreateDialog<UIFloatDialog>(templateName);
    if (!dialog) return nullptr;
    field = dialog;
    dialog->Show(true);
    return dialog;
}

void UIControl::ShowUITipHelp() {
    Record("UIGuide", {});
    if (uiTipHelp) return;
    // The banner is withheld only while a guide is actually open.
    if (UITipHelp* help = CreateDialog<UITipHelp>("UIGuide")) {
        // Cleared before HideBanner, so that a banner check made from this point on already
        // answers false.
        canShowBanner = false;
        if (AdSdk* sdk = AdSdk::Instance()) sdk->HideBanner();
        uiTipHelp = help;
        help->Show(true);
    }
}

void UIControl::ShowUITipDailyInformation(const engine::DateTime& date, int levelIndex) {
    Record("UIDailyInformation", date.DateString());
    if (uiTipDailyInformation) return;
    if (auto* dialog = CreateDialog<UITipDailyInformation>("UIDailyInformation")) {
        dialog->date = date;
        dialog->levelIndex = levelIndex;
        uiTipDailyInformation = dialog;
        dialog->Show(true);
    }
}

// Leaves the showing to the caller, who can first hand over data, as ShowUITipReward does. The
// request is recorded with an empty argument, so such data does not appear in requests.
template <class T>
T* UIControl::ShowOnce(engine::Ref<T>& field, const std::string& templateName) {
    Record(templateName, {});
    if (field) return nullptr;
    T* dialog = CreateDialog<T>(templateName);
    if (!dialog) return nullptr;
    field = dialog;
    return dialog;
}

void UIControl::ShowUITipOption() {
    if (UITipOption* option = ShowOnce(uiTipOption, "UIOptions")) option->Show(true);
}

// Shares uiTipWin with the challenge overload, so an open challenge result is what gets shown
// again here, whichever template it came from.
void UIControl::ShowUITipWin() {
    Record("UITipWin", {});
    if (UITipWin* open = uiTipWin.Get()) {
        open->Show(true);
        return;
    }
    if (UITipWin* win = CreateDialog<UITipWin>("UITipWin")) {
        uiTipWin = win;
        win->Show(true);
    }
}

void UIControl::ShowUITipWin(int modeId, int collectedCount, int targetCount, bool isWin,
                             std::optional<DataReward> reward, Callback<> callback) {
    const std::string name = isWin ? "UIDailyClear" : "UIDailyFailed";
    // The argument is the progress as text: 3 collected of 5 is recorded as "3/5". While a result
    // is open that record is all that happens, and the reward and callback are not used.
    Record(name, fmt::format("{}/{}", collectedCount, targetCount));
    if (uiTipWin) return;
    if (UITipWin* win = CreateDialog<UITipWin>(name)) {
        win->SetData(modeId, collectedCount, targetCount, isWin, std::move(reward));
        win->afterCloseCallback = std::move(callback);
        uiTipWin = win;
        win->Show(true);
    }
}

void UIControl::ShowUITipTarget(int modeId) {
    Record("ItemDailyQuestTip", std::to_string(modeId));
    if (uiTipTarget) return;
    if (UITipTarget* tip = CreateDialog<UITipTarget>("ItemDailyQuestTip")) {
        tip->SetData(modeId);
        tip->InitText();
        uiTipTarget = tip;
        tip->Show(true);
    }
}

void UIControl::ShowUITipReward(std::optional<DataReward> reward, Callback<> callback) {
    if (UITipReward* dialog = ShowOnce(uiTipReward, "UITipReward")) {
        dialog->SetReward(std::move(reward));
        dialog->afterCloseCallback = std::move(callback);
        dialog->Show(true);
    }
}

void UIControl::ShowUITipDailyTask() {
    Record("UIDailyTip", {});
    if (uiTipDailyTask) return;
    if (auto* tip = CreateDialog<UITipDailyTask>("UIDailyTip")) {
        uiTipDailyTask = tip;
        tip->Show(true);
    }
}

void UIControl::ShowUITipScoreRecord() {
    if (UITipScoreRecord* record = ShowOnce(uiTipScoreRecord, "UIStatistics")) record->Show(true);
}

void UIControl::ShowUITipLanguage() {
    Record("UILanguage", {});
    if (uITipLanguage) return;
    if (UITipLanguage* dialog = CreateDialog<UITipLanguage>("UILanguage")) {
        uITipLanguage = dialog;
        dialog->Show(true);
    }
}

void UIControl::ShowUITipShop() {
    if (UITipShop* shop = ShowOnce(uiTipShop, "UIStore")) shop->Show(true);
}

// The level and the win flag are not passed on, so the recorded argument is empty.
void UIControl::ShowUITipJigsawAccount(int, bool) {
    ShowLater(uiJigsawAccount, "UIJigsawAccounts");
}

void UIControl::ShowUIJigSawLockTip() {
    ShowLater(uiJigsawLockTip, "UIJigsawLock");
}

void UIControl::ShowUITipPause() {
    Record("UIPause", {});
    if (uiTipPause) return;
    if (UITipPause* pause = CreateDialog<UITipPause>("UIPause")) {
        uiTipPause = pause;
        pause->Show(true);
    }
}

void UIControl::ShowUITipMessage(const std::string& message) {
    Record("UITipMessage", message);
    if (UITipMessage* open = uiTipMessage.Get()) {
        open->Close(true);
        // Close may leave the old tip alive for a while, so the field is emptied by hand.
        // Otherwise it would still refer to the closed tip if the new one could not be made.
        uiTipMessage.Reset();
    }
    if (UITipMessage* tip = CreateDialog<UITipMessage>("UITipMessage")) {
        tip->message = message;
        uiTipMessage = tip;
        tip->Show(true);
    }
}

void UIControl::ShowUITipRate(std::function<void(int)> cb) {
    Record("UITipRate", {});
    if (uiTipRate) return;
    if (UITipRate* rate = CreateDialog<UITipRate>("UITipRate")) {
        rate->rateCallback = std::move(cb);
        uiTipRate = rate;
        rate->Show(true);
    }
}

// Translates here because ShowUITipMessage shows its text unchanged. The request is recorded as
// "UITipMessage", not under a name of its own.
void UIControl::ShowUIRewardedVideoNotReady() {
    ShowUITipMessage(app().localization().Get("PUBLIC_TEXT_VIDEOTIP"));
}

void UIControl::ShowRewardedVideo(const std::string& rewardTag, std::function<void()> onWatched) {
    AdSdk* sdk = AdSdk::Instance();
    // A video is on screen already (a second tap behind it): the network would refuse
    // another, so nothing is asked and nothing is logged as watched.
    if (sdk && sdk->IsShowing()) return;
    engine::Ref<UIControl> self(this);
    // Captures copies, since the result may come after this method has returned. If the hub is
    // gone by then, only the "Finished" event is lost and onWatched still runs.
    auto onResult = [self, rewardTag, onWatched](bool watched) {
        if (!watched) return;
        if (UIControl* hub = self.Get()) hub->SendRewardEvent(rewardTag, "Finished");
        if (onWatched) onWatched();
    };
    // The reward interstitial has precedence and the video is the fallback. For a tag "hint" the
    // events are "hint:Watch" before the showing and "hint:Finished" after a full viewing; an
    // abandoned one leaves just the first.
    if (sdk && sdk->IsRewardInterstitialReady()) {
        SendRewardEvent(rewardTag, "Watch");
        sdk->ShowRewardInterstitial(onResult);
    } else if (sdk && sdk->IsVideoReady()) {
        SendRewardEvent(rewardTag, "Watch");
        sdk->ShowRewardedVideo(onResult);
    } else {
        ShowUIRewardedVideoNotReady();
    }
}

void UIControl::SendRewardEvent(const std::string& rewardTag, const char* step) {
    const std::string event = fmt::format("{}:{}", rewardTag, step);
    Record("RewardedVideo", event);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->OnEvent(event);
}

void UIControl::OnAdConfigReady() {
    engine::LogDebug("OnAdConfigReady");
}

void UIControl::OnAdItemsReady() {
    // The ad-blocking check comes with the ad policy.
    engine::LogDebug("OnAdItemsReady");
}

// Looks for an exact name among the recorded requests, including those that opened nothing. A
// result with a new record is found as "UIAccountsNewBest" and not as "UIAccounts".
bool UIControl::Requested(const std::string& dialog) const {
    return std::any_of(requests.begin(), requests.end(),
                       [&](const Request& r) { return r.dialog == dialog; });
}

// The Show methods call this before they test their field, so requests also holds those that were
// turned away.
void UIControl::Record(const std::string& dialog, std::string argument) {
    requests.push_back({dialog, std::move(argument)});
}

}  // namespace ninefold
