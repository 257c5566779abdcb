#pragma once

// The login screen (LOGIN_VIEW, "LoginLayer.csb"): the first screen and the one a logout
// returns to. It starts the server-list and version check, lists the servers (the recent ones
// and all of them, two a row, "ServerItemLayer.csb"), logs the player in (an own account at the
// token server, a channel's account through the channel bridge), has the chosen server
// validate the login, connects, and on the LOGIN answer starts role creation or the table
// synchronisation that enters the game.
//
// What it keeps: the last server in "serverID", the ten most recent servers (newest first) in
// "recentServerList", the account name in "accname"; the password lives in the platform's
// protected storage, never in the key-value store.
//
// Server records that could carry anything but an address, ports and a plain path segment are
// left out of the lists (logged); a record without a numeric "ServerID" fails the list, which
// the update manager turns into its retry box.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class LoginView : public BaseUI {
    PLATFORM_METHODS(LoginView)
  public:
    LoginView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    // "global_get_server_list" (the answer) and "global_update_asset_finished" ({hasUpdate}).
    void eventGetServerList(const platform::Args& args);
    void eventUpdateAssetFinished(const platform::Args& args);

    void toGetServerList();
    void showSeverList(const platform::Value& list);
    // The row fillers of the two lists: a row holds one or two server records.
    void LoadAllServerItem(const platform::NodePtr& row, const platform::Value& servers);
    void LoadRecentServerItem(const platform::NodePtr& row, const platform::Value& servers);
    // The stored recent ids, blank and non-numeric entries dropped.
    static std::vector<double> getRecentServerIdlist();
    // The chosen id first, then the first nine others of the stored list.
    static void saveRecentServerIdList(const platform::Value& serverId);
    void setRandomAccount();
    void refreshShowVersion();
    void ShowStartBtn();
    void successReg(const std::string& name, const std::string& password);

    void OnClick_ui_btn_start(const platform::Args& args);
    void OnSavrinLogin();
    void OnValidateAccount();
    void OnLogin();
    void loginGameServer();
    void SendLoginMsgToSdk();
    void OnClick_ui_btn_sure(const platform::Args& args);
    void OnClick_ui_btn_cancel(const platform::Args& args);
    void OnClick_ui_btn_register(const platform::Args& args);
    void OnServerBoxClick(const platform::Args& args);
    void OnServerCloseClick(const platform::Args& args);
    void changeLoginRegState(bool toRegistration);
    void initDebug();
    void removeView() override;

    // --- read-back (the development login and tests) --------------------------------------
    bool hasServerList() const { return m_found; }
    const platform::Value& chosenServer() const { return m_chooseServer; }
    bool isRegistering() const { return m_registering; }
    // The text of an edit box of the screen ("text_name", "text_regname", ...).
    std::string fieldText(std::string_view name) const;

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& servers, bool preselect);
    void chooseServer(const platform::Value& server);
    void showChosenServer();
    void setFieldText(std::string_view name, const std::string& text);
    void stackBackgrounds();
    void panBackgrounds();

    platform::Value m_serverList;
    bool m_found = false;
    platform::Value m_chooseServer;
    std::string m_preSelectId;
    bool m_registering = false;
    std::shared_ptr<CommonScroll> m_recentList;
    std::shared_ptr<CommonScroll> m_allList;
};

}  // namespace qorble
