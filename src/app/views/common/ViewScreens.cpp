#include "app/views/common/ViewScreens.h"

#include "app/const/ViewConst.h"
#include "app/core/BaseUI.h"
#include "app/core/fight/WarController.h"
#include "app/manager/ViewManager.h"
#include "app/views/common/ConfirmationBoxUpdate.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "app/views/common/WarSaoDangBaseUI.h"
#include "app/views/login/LoginView.h"
#include "app/views/login/UpdateLayer.h"

namespace qorble {

using platform::Value;

namespace {

class ViewScreens final : public ScreenPort {
  public:
    void toast(const Value& message) override { functions::showCommonTips(message); }

    bool confirm(const Value& content, const Value& sureFunc, const Value& sureText,
                 const Value& cancelFunc) override {
        return uifunctions::showConfirmTip(content, sureFunc, sureText, cancelFunc) != nullptr;
    }

    bool showItemsReceived(const Value& itemList, const Value& event) override {
        return uifunctions::showGetItems(itemList, event) != nullptr;
    }

    void showBuyCountLack() override { uifunctions::showBuyCountLack(); }

    void gotoRecharge() override { uifunctions::gotoRechange(); }

    bool showUpdateBox(const Value& options) override {
        auto box = ConfirmationBoxUpdate::getInstance();
        if (!box) return false;
        box->update(options);
        return true;
    }

    void showUpdateProgress(const Value& text) override {
        if (auto layer = UpdateLayer::getInstance()) layer->updatePercent(text);
    }

    void closeUpdateProgress() override { UpdateLayer::destroyLive(); }

    void openView(const std::string& viewId, const Value& data) override {
        ViewManager::getInstance().openView(ViewConst::get(viewId), data);
    }

    void restartLogin(const std::string& name, const std::string& password) override {
        if (auto view = std::dynamic_pointer_cast<LoginView>(
                ViewManager::getInstance().getView(ViewConst::LOGIN_VIEW())))
            view->successReg(name, password);
    }

    void showLoginStart() override {
        if (auto view = std::dynamic_pointer_cast<LoginView>(
                ViewManager::getInstance().getView(ViewConst::LOGIN_VIEW())))
            view->ShowStartBtn();
    }

    bool levelUpMayShow() override {
        if (WarController::getInstance().isWar()) return false;
        for (const BaseUIPtr& view : ViewManager::getInstance().getOpenViewListExceptUnClose())
            if (view->getUserData(WarSaoDangBaseUI::kNoLevelUpFlag).truthy()) return false;
        return true;
    }
};

}  // namespace

std::shared_ptr<ScreenPort> makeViewScreens() { return std::make_shared<ViewScreens>(); }

}  // namespace qorble
