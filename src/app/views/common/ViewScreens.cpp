/*
 * Implements the screen port by forwarding each request to the dialogs, managers and views that do
 * the work. The adapter has no fields, so whatever state matters belongs to those singletons and
 * live views. Requests aimed at one particular screen do nothing when that screen isn't there, and
 * a failure to open or close a view by id is logged here instead of reaching the caller.
 */
#include "app/views/common/ViewScreens.h"

#include <exception>

#include "app/const/ViewConst.h"
#include "app/core/BaseUI.h"
#include "app/core/fight/WarController.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/manager/NewFuncOpenManager.h"
#include "app/manager/RedBagManager.h"
#include "app/manager/UpdateManager.h"
#include "app/manager/ViewManager.h"
#include "app/utils/Misc.h"
#include "app/views/common/ConfirmationBoxUpdate.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "app/views/common/WarSaoDangBaseUI.h"
#include "app/views/login/LoginView.h"
#include "app/views/login/UpdateLayer.h"

namespace qorble {

using platform::Value;

namespace {

// Callers hold it as a ScreenPort, so code below the views needs no view headers.
class ViewScreens final : public ScreenPort {
  public:
    void toast(const Value& message) override { functions::showCommonTips(message); }

    bool confirm(const Value& content, const Value& sureFunc, const Value& sureText,
                 const Value& cancelFunc) override {
        // A null view means the view manager refused the dialog; false tells the caller that
        // neither callback will come from it.
        return uifunctions::showConfirmTip(content, sureFunc, sureText, cancelFunc) != nullptr;
    }

    bool showItemsReceived(const Value& itemList, const Value& event) override {
        // False also covers an empty reward list. In that case showGetItems has already finished
        // the event's order, so the caller must not finish it again.
        return uifunctions::showGetItems(itemList, event) != nullptr;
    }

    void showBuyCountLack() override { uifunctions::showBuyCountLack(); }

    void gotoRecharge() override { uifunctions::gotoRechange(); }

    bool showUpdateBox(const Value& options) override {
        auto box = ConfirmationBoxUpdate::getInstance();
        // Without a box the options are dropped, and false is the caller's only sign of it.
        if (!box) return false;
        box->update(options);
        return true;
    }

    void showUpdateProgress(const Value& text) override {
        // Progress arriving while no update layer exists is ignored; this call doesn't create one.
        if (auto layer = UpdateLayer::getInstance()) layer->updatePercent(text);
    }

    void closeUpdateProgress() override { UpdateLayer::destroyLive(); }

    void openView(const std::string& viewId, const Value& data) override {
        // The id lookup sits inside the try together with the opening, so a std::exception from
        // either ends in the log. The caller gets no result and can't tell that nothing opened.
        try {
            ViewManager::getInstance().openView(ViewConst::get(viewId), data);
        } catch (const std::exception& e) {
            ccerr("error: could not open", viewId, e.what());
        }
    }

    void closeView(const std::string& viewId) override {
        // Guarded like openView, so a failed close doesn't interrupt the caller's remaining steps.
        try {
            ViewManager::getInstance().closeView(ViewConst::get(viewId));
        } catch (const std::exception& e) {
            ccerr("error: could not close", viewId, e.what());
        }
    }

    void closeAllViews() override { ViewManager::getInstance().closeOtherViewsExcept(); }

    platform::NodePtr viewRoot() override { return ViewManager::getInstance().getViewRoot(); }

    void deliverToViews(const Value& msgId, const Value& msgFlag, const Value& data) override {
        ViewManager::getInstance().OnNetMessage(msgId, msgFlag, data);
    }

    void deliverToGuide(const Value& msgId, const Value& msgFlag, const Value& data) override {
        PlayerGuide::getInstance().verifyGuideByNet(msgId, msgFlag, data);
    }

    void dropPendingOpen(const Value& msgId) override {
        ViewManager::getInstance().dropPendingOpen(msgId);
    }

    Value guideStepForServer() override { return PlayerGuide::getInstance().getGuideIDToServer(); }

    void assetUpdateReport(int code, const std::string& text) override {
        UpdateManager::getInstance().onAssetUpdateCallback(code, text);
    }

    void popupRedBag(const Value& push) override { RedBagManager::getInstance().PopupRedbag(push); }

    void newFeaturePrompt(const Value& levelUp) override {
        NewFuncOpenManager::PlayerUpgrade(levelUp);
    }

    void restartLogin(const std::string& name, const std::string& password) override {
        // The cast gives null both when no login view is found and when the view has another type;
        // the name and password are then dropped.
        if (auto view = std::dynamic_pointer_cast<LoginView>(
                ViewManager::getInstance().getView(ViewConst::LOGIN_VIEW())))
            view->successReg(name, password);
    }

    void showLoginStart() override {
        // Same condition as restartLogin: without a live LoginView the request has no effect.
        if (auto view = std::dynamic_pointer_cast<LoginView>(
                ViewManager::getInstance().getView(ViewConst::LOGIN_VIEW())))
            view->ShowStartBtn();
    }

    // Refuses during a war, and also while one of the listed open views carries a truthy
    // kNoLevelUpFlag. WarSaoDangBaseUI sets that flag in its constructor, so an open sweep result
    // holds the level-up pop-up back even though no war is running.
    bool levelUpMayShow() override {
        if (WarController::getInstance().isWar()) return false;
        for (const BaseUIPtr& view : ViewManager::getInstance().getOpenViewListExceptUnClose())
            if (view->getUserData(WarSaoDangBaseUI::kNoLevelUpFlag).truthy()) return false;
        return true;
    }
};

}  // namespace

// Each call builds a new adapter, but as it holds no state, two of them would behave alike.
std::shared_ptr<ScreenPort> makeViewScreens() { return std::make_shared<ViewScreens>(); }

}  // namespace qorble
