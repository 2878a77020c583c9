#pragma once
// The screen hub: the root object of the game's scene. When it is created it starts
// the shared services in a fixed order and builds the boards of the game screen; when
// the scene starts it fits the canvases to the screen, scales the drag threshold to the
// screen's density and shows the home screen. Every dialog is opened through it, and
// so are rewarded videos.
//
// A dialog whose template does not exist yet is absent: asking for it logs that and
// opens nothing. Every request is kept in order in `requests`, so that the game's flow
// can be followed (and tested) whatever is drawn.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Object.h"
#include "progress/GameNotification.h"
#include "runtime/Callback.h"
#include "runtime/Singleton.h"

namespace engine {
class GameObject;
}

namespace ninefold {

struct DataReward;
class UIFloatDialog;
class UIHome;
class UIGame;
class UIWin;
class UITipPause;
class UITipOption;
class UITipMessage;
class UITipReward;
class UITipScoreRecord;
class UITipShop;
class UITipRate;
class UITipLanguage;
class UITipTarget;
class UITipWin;
class UIDailyChallenge;
class UITrophyDisplay;
class UITipDailyInformation;
class UITipDailyTask;
class UITipHelp;

class UIControl : public Singleton<UIControl> {
  public:
    struct Request {
        std::string dialog;
        std::string argument;
    };

    // Set when the scene is built.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> floatCanvas;
    engine::Ref<engine::GameObject> adCanvas;
    engine::Ref<UIHome> uiHome;
    engine::Ref<UIGame> uiGame;
    engine::Ref<UIDailyChallenge> uiDailyChallenge;
    engine::Ref<UITrophyDisplay> uiTrophyDisplay;

    // The dialogs, made on demand; empty again once a dialog is destroyed.
    engine::Ref<UIWin> uiWin;
    engine::Ref<UITipPause> uiTipPause;
    engine::Ref<UITipMessage> uiTipMessage;
    engine::Ref<UITipRate> uiTipRate;
    engine::Ref<UITipWin> uiTipWin;
    engine::Ref<UITipTarget> uiTipTarget;
    engine::Ref<UITipLanguage> uITipLanguage;
    engine::Ref<UITipOption> uiTipOption;
    engine::Ref<UITipScoreRecord> uiTipScoreRecord;
    engine::Ref<UITipShop> uiTipShop;
    engine::Ref<UITipReward> uiTipReward;
    engine::Ref<UITipHelp> uiTipHelp;
    engine::Ref<UITipDailyInformation> uiTipDailyInformation;
    engine::Ref<UITipDailyTask> uiTipDailyTask;
    // Dialogs of screens still to come; their templates are absent until then, so
    // asking for one logs that and opens nothing.
    engine::Ref<UIFloatDialog> uiJigsawAccount;
    engine::Ref<UIFloatDialog> uiJigsawLockTip;

    // Set by the scene that the hub is the root of: only then do its creation and start
    // steps run. A hub made on demand (a test of one screen) starts nothing.
    bool sceneRoot = false;
    bool isMatchWidth = false;
    bool canShowBanner = false;
    std::vector<Request> requests;
    // The reminders' texts; made in Init.
    std::unique_ptr<GameNotification> gameNotification;

    // The creation step and the start step; the engine calls them.
    void Awake() override;
    void Start() override;

    void Init();
    void CreateGameMap();
    void FitCanvas();
    void DragThresholdUtil();

    // The guide; opened at creation for a player who plays for the first time. The
    // banner is withheld while it is open.
    void ShowUITipHelp();
    void ShowUITipDailyInformation(const engine::DateTime& date, int levelIndex);
    void ShowUIWin(int gettingTrophyId, bool hasNewRecord);
    void ShowUITipOption();
    // The plain result form: the open result if there is one, else a new one.
    void ShowUITipWin();
    // The result of a challenge; a loss has no reward, and a win without one shows no
    // reward row.
    void ShowUITipWin(int modeId, int collectedCount, int targetCount, bool isWin,
                      std::optional<DataReward> reward, Callback<> callback);
    void ShowUITipTarget(int modeId);
    // Shows a reward already paid; callback runs once, after the dialog has closed
    // (also without a reward, which the dialog logs).
    void ShowUITipReward(std::optional<DataReward> reward, Callback<> callback);
    void ShowUITipDailyTask();
    void ShowUITipScoreRecord();
    void ShowUITipLanguage();
    void ShowUITipShop();
    void ShowUITipJigsawAccount(int levelId, bool firstWin);
    void ShowUIJigSawLockTip();
    void ShowUITipPause();
    // A short message; the text is shown as it is given (callers pass translations).
    void ShowUITipMessage(const std::string& message);
    void ShowUITipRate(std::function<void(int)> cb);
    // The message of "PUBLIC_TEXT_VIDEOTIP".
    void ShowUIRewardedVideoNotReady();
    // Plays a rewarded advertisement; onWatched runs only when it was watched to the end.
    void ShowRewardedVideo(const std::string& rewardTag, std::function<void()> onWatched);

    // A reminder text in the language shown; empty before Init.
    std::string GetRandomNoticeMesg() const;

    void OnAdConfigReady();
    void OnAdItemsReady();

    bool Requested(const std::string& dialog) const;

  private:
    void Record(const std::string& dialog, std::string argument);
    // The dialog's template under the float canvas, or nullptr (logged) when absent.
    template <class T>
    T* CreateDialog(const std::string& templateName);
    void SendRewardEvent(const std::string& rewardTag, const char* step);
    // A dialog of a screen still to come: opened when its template exists (only when
    // none is open, unless always), else logged as absent.
    // The dialog made from its template and stored in field, not shown yet; nullptr
    // while one is open (the request is still recorded) or when it cannot be made.
    template <class T>
    T* ShowOnce(engine::Ref<T>& field, const std::string& templateName);
    UIFloatDialog* ShowLater(engine::Ref<UIFloatDialog>& field, const std::string& templateName,
                             bool always = false);
    bool listening_ = false;
};

}  // namespace ninefold
