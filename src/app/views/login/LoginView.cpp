/*
 * Carries the player from the account fields to the game server. Opening the screen starts the
 * update check, whose events bring the server list or lead on to the SDK login. The start button
 * then goes through the account login, session registration and role check to the game connection,
 * and the LOGIN reply loads the player's data or starts the opening battle. The chosen server
 * record is the state these steps share: a tap or the saved id sets it, and the later steps read
 * their addresses from it. Answers that may come late find the view by its object id.
 */
#include "app/views/login/LoginView.h"

#include <algorithm>
#include <stdexcept>

#include "app/Config.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsSettings.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/GData.h"
#include "app/common/RowUtils.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/manager/UpdateManager.h"
#include "app/net/AccServerMgr.h"
#include "app/net/MsgID.h"
#include "app/net/NetCenterMgr.h"
#include "app/net/ServerRecord.h"
#include "app/net_service/BaseDataService.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/Misc.h"
#include "app/utils/ToString.h"
#include "app/views/common/ShowCommonTips.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/Random.h"
#include "platform/UserDefault.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::EditBox;

namespace {

constexpr const char* kLoginControls[] = {"img_name", "img_password", "btn_register", "btn_start",
                                          "img_server"};
constexpr const char* kRegistrationControls[] = {"img_regname", "img_regpsw1", "img_regpsw2",
                                                 "btn_sure", "btn_cancel"};
// Registration controls wait this far right of their layout place, and opening the panel takes off
// kPanelSwap. One laid out at x 900 waits at 1350 and comes to 350, so the layout has to allow for
// the net shift of 550 to the left.
constexpr float kRegistrationOffset = 450;
constexpr float kPanelSwap = 1000;
constexpr float kPanDelay = 0.5f;
constexpr float kPanTime = 15;
constexpr int kRecentCount = 10;
// Used when no server id was saved. It still parses as a number, so it preselects nothing only as
// long as no server has the ID -100.
constexpr std::string_view kNoPreselection = "-100";

constexpr const char* kPointNew = "resource/load/load_green.png";
constexpr const char* kPointFull = "resource/load/load_red.png";
constexpr const char* kMarkNew = "resource/load/load_newser.png";
constexpr const char* kMarkFull = "resource/load/load_fullser.png";
constexpr const char* kLogo = "resource/bg/bg_logo.png";
constexpr const char* kLogo360 = "resource/bg/bg_logo_1.png";
constexpr std::string_view kVersionPrefix = "当前版本号：";
constexpr std::string_view kSeveralRoles = "该账号在此服务器上有多个角色，无法进入";

void tip(const char* textId) { functions::showCommonTips(Value(textId)); }

// The touch phase is expected as the second argument. The OnClick_ui handlers test it so that they
// act once, on release, and not on the press as well; a call with fewer arguments counts as not
// ended.
bool isEnded(const Args& args) {
    return args.size() > 1 &&
           args[1].toNumber() == static_cast<double>(platform::ui::TouchEventType::Ended);
}

bool isNew(const Value& server) { return server.get("new").toNumber() == 1.0; }

std::string zoneLabel(const Value& server) {
    return functions::getString("2000117", server.get("ServerID").toText());
}

void setText(const NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

// The upper edge in the parent's coordinates: at y 100 with anchor 0.5, height 200 and scale 1 it
// is 200.
float top(const platform::Node& n) {
    return n.getPositionY() +
           (1 - n.getAnchorPoint().y) * n.getContentSize().height * n.getScaleY();
}

// Solves the same relation for the lower edge: to rest on 200, a node of that size gets y 300.
void placeBottomAt(platform::Node& n, float bottom) {
    n.setPositionY(bottom + n.getAnchorPoint().y * n.getContentSize().height * n.getScaleY());
}

// One or two servers a row, in order.
Value pairs(const std::vector<Value>& servers) {
    Value rows = Value::table();
    // Five servers give rows of two, two and one. No servers give an empty table, which the lists
    // take as their new data.
    for (std::size_t i = 0; i < servers.size(); i += 2) {
        Value row = Value::list({servers[i]});
        if (i + 1 < servers.size()) row.asTable()->push(servers[i + 1]);
        rows.asTable()->push(row);
    }
    return rows;
}

// The key-value store of an older client may still hold the password: it moves to the
// protected storage (unless that holds one already) and leaves the store.
std::string storedPassword() {
    auto& store = platform::UserDefault::shared();
    if (auto old = store.getString(AccServerMgr::kPasswordKey)) {
        store.deleteValueForKey(AccServerMgr::kPasswordKey);
        store.flush();
        if (!AccServerMgr::storedPassword()) AccServerMgr::storePassword(*old);
    }
    return AccServerMgr::storedPassword().value_or("");
}

}  // namespace

// listenGlobalEvent and bindButtonClick in OnCreate name these methods as strings, so renaming one
// means changing both places.
PLATFORM_DEFINE_METHODS(LoginView, (BaseUI)) {
    t.add("eventGetServerList", &LoginView::eventGetServerList);
    t.add("eventUpdateAssetFinished", &LoginView::eventUpdateAssetFinished);
    t.add("OnClick_ui_btn_start", &LoginView::OnClick_ui_btn_start);
    t.add("OnClick_ui_btn_sure", &LoginView::OnClick_ui_btn_sure);
    t.add("OnClick_ui_btn_cancel", &LoginView::OnClick_ui_btn_cancel);
    t.add("OnClick_ui_btn_register", &LoginView::OnClick_ui_btn_register);
    t.add("OnServerBoxClick", &LoginView::OnServerBoxClick);
    t.add("OnServerCloseClick", &LoginView::OnServerCloseClick);
}

LoginView::LoginView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    stackBackgrounds();

    // Each text node gives way to an edit box stored under the same name, which is what fieldText
    // and setFieldText look up. This has to come before the saved account is filled in below and
    // before setRandomAccount in OnCreate.
    for (const char* field :
         {"text_name", "text_password", "text_regname", "text_regpsw1", "text_regpsw2"}) {
        if (auto box = createEditBox(ui(field))) setUi(field, box);
    }
    for (const char* control : kRegistrationControls)
        if (auto node = ui(control)) node->setPositionX(node->getPositionX() + kRegistrationOffset);

    if (auto panel = ui("Panel_server")) panel->setVisible(false);
    auto fillRecent = [this](const NodePtr& row, const Value& servers, int) {
        LoadRecentServerItem(row, servers);
    };
    auto fillAll = [this](const NodePtr& row, const Value& servers, int) {
        LoadAllServerItem(row, servers);
    };
    m_recentList = CommonScroll::create(ui<platform::ui::ScrollView>("scroll_server_recent"),
                                        std::string("ServerItemLayer.csb"), fillRecent);
    m_allList = CommonScroll::create(ui<platform::ui::ScrollView>("scroll_server_all"),
                                     std::string("ServerItemLayer.csb"), fillAll);

    // Read before any list is there, because fillRow compares it with each server as the full
    // list's rows are filled. Until a server is chosen the name and zone stay blank and the mark
    // stays hidden.
    m_preSelectId = functions::getUserLocalInfo("serverID", kNoPreselection).toText();
    setText(ui("text_serverName"), "");
    setText(ui("text_serverScope"), "");
    if (auto mark = ui("img_serverFresh")) mark->setVisible(false);

    const std::string name = functions::getUserLocalInfo("accname", "").toText();
    const std::string password = storedPassword();
    // Filled in as a pair or not at all: a saved name without a password leaves both fields as
    // they were.
    if (!name.empty() && !password.empty()) {
        setFieldText("text_name", name);
        setFieldText("text_password", password);
    }

    // With an outer account the SDK does the login, so the view's own account fields and the way
    // to registration disappear, while the start button stays.
    if (SdkHandler::isOuterAccount()) {
        for (const char* node :
             {"img_name", "text_name", "img_password", "text_password", "btn_register"})
            if (auto n = ui(node)) n->setVisible(false);
    }
}

// The listeners come before the request, so that an event sent while toGetServerList is still
// running already finds them.
void LoginView::OnCreate() {
    listenGlobalEvent("global_get_server_list", "eventGetServerList");
    listenGlobalEvent("global_update_asset_finished", "eventUpdateAssetFinished");
    toGetServerList();
    doWithDelay(
        kPanDelay, [this] { panBackgrounds(); }, "backgroundPan");
    setRandomAccount();
    setImage(ui("img_gameLogo"),
             SdkHandler::channel() == CHANNEL_NAME::QIHOO360 ? kLogo360 : kLogo);
    if (auto box = ui("img_server")) bindButtonClick(box, "OnServerBoxClick");
    if (auto close = ui("img_close")) bindButtonClick(close, "OnServerCloseClick");
    refreshShowVersion();
}

void LoginView::stackBackgrounds() {
    auto bg1 = ui("img_bg1"), bg2 = ui("img_bg2"), bg3 = ui("img_bg3");
    if (!bg1 || !bg2 || !bg3) return;
    // The order matters: the third picture is placed on the second one's top edge, which is right
    // only once the second has moved. If one of the three is missing, none is moved.
    placeBottomAt(*bg2, top(*bg1));
    placeBottomAt(*bg3, top(*bg2));
}

void LoginView::panBackgrounds() {
    auto bg3 = ui("img_bg3");
    if (!bg3 || !bg3->getParent()) return;
    const platform::Size screen = platform::Director::getInstance().getWinSize();
    const float screenTop = bg3->getParent()->convertToNodeSpace({0, screen.height}).y;
    // The distance from the top of the stack to the top of the screen, both in the parent's
    // coordinates. With the screen's top at 1280 and the stack's at 3000 it is -1720, so the
    // pictures slide down until the upper edge of the stack meets the screen's. All three move by
    // the same amount, which keeps their edges joined.
    const float rise = screenTop - top(*bg3);
    for (const char* name : {"img_bg1", "img_bg2", "img_bg3"})
        if (auto bg = ui(name)) bg->runAction(platform::MoveBy::create(kPanTime, {0, rise}));
}

// --- the server list ------------------------------------------------------------------------

void LoginView::toGetServerList() { UpdateManager::getInstance().checkFinished(); }

// An answer that is missing, empty or without servers is ignored. The lists stay as they were, and
// if none has arrived yet, a tap on the server box asks again.
void LoginView::eventGetServerList(const Args& args) {
    const Value answer = args.empty() ? Value() : args[0];
    const auto& members = answer.asTable();
    if (!members || members->empty()) return;
    const Value list = answer.get("list");
    if (!list.asTable() || list.asTable()->empty()) return;
    showSeverList(list);
}

// After an update the scripts are reloaded and the SDK login is not started from here; without one
// the login goes ahead at once.
void LoginView::eventUpdateAssetFinished(const Args& args) {
    refreshShowVersion();
    if (!args.empty() && args[0].get("hasUpdate").asBool()) {
        functions::reloadLua();
        return;
    }
    SendLoginMsgToSdk();
}

void LoginView::showSeverList(const Value& list) {
    std::vector<Value> servers;
    list.asTable()->forEach([&](const platform::Key&, const Value& record) {
        // A record without a numeric ServerID stops the whole list before anything is replaced,
        // while an unusable one below is only logged and dropped. The sort and the search further
        // down rely on this check when they read the number without testing it.
        if (!record.isTable() || !record.get("ServerID").toNumber())
            throw std::runtime_error("a server record without a numeric ServerID");
        std::string why;
        if (!net::usableServerRecord(record, &why)) {
            ccerr("LoginView: server", record.get("ServerID"), "left out: unusable", why);
            return;
        }
        servers.push_back(record);
    });
    // Highest ID first: 3, 12 and 7 are shown as 12, 7, 3.
    std::stable_sort(servers.begin(), servers.end(), [](const Value& a, const Value& b) {
        return *a.get("ServerID").toNumber() > *b.get("ServerID").toNumber();
    });
    m_serverList = Value::table();
    for (const Value& server : servers) m_serverList.asTable()->push(server);
    // From here on the server box opens and closes the panel instead of asking for the list.
    m_found = true;

    std::vector<Value> recent;
    // Follows the saved order, latest choice first, and skips servers no longer listed: with 7, 3
    // and 12 saved and 3 gone, the row holds 7 and 12.
    for (double id : getRecentServerIdlist()) {
        auto listed = std::find_if(servers.begin(), servers.end(), [id](const Value& server) {
            return *server.get("ServerID").toNumber() == id;
        });
        if (listed != servers.end()) recent.push_back(*listed);
    }
    if (m_recentList) m_recentList->setDataList(pairs(recent));
    if (m_allList) m_allList->setDataList(pairs(servers));
}

void LoginView::LoadAllServerItem(const NodePtr& row, const Value& servers) {
    fillRow(row, servers, true);
}

void LoginView::LoadRecentServerItem(const NodePtr& row, const Value& servers) {
    fillRow(row, servers, false);
}

// Fills both kinds of list; only the full one preselects. Cells count from 1 like the entries of
// the row, and both are hidden first, so a row with a single server does not show a second cell
// left from earlier use.
void LoginView::fillRow(const NodePtr& row, const Value& servers, bool preselect) {
    for (int cell = 1; cell <= 2; ++cell) {
        const std::string n = std::to_string(cell);
        auto button = functions::getBoundNode(*row, "btn_server" + n);
        if (button) button->setVisible(false);
        const Value server = servers.get(cell);
        if (!server.isTable() || !button) continue;
        button->setVisible(true);
        setText(functions::getBoundNode(*row, "text_name" + n), server.get("name").toText());
        setText(functions::getBoundNode(*row, "text_scope" + n), zoneLabel(server));
        setImage(functions::getBoundNode(*row, "img_point" + n),
                 isNew(server) ? kPointNew : kPointFull);
        setImage(functions::getBoundNode(*row, "img_fresh" + n),
                 isNew(server) ? kMarkNew : kMarkFull);
        // The listener keeps the view's id instead of a pointer, so a touch that arrives after the
        // view is gone finds nothing and ends. The server record is captured with it, independent
        // of what the row shows later.
        const ObjectId self = getObjectID();
        addTouchEventListener(button, [self, server](Widget&, TouchEventType type, const Args&) {
            if (type != TouchEventType::Ended) return;
            auto view = std::dynamic_pointer_cast<LoginView>(functions::getObjectByID(self));
            if (!view) return;
            view->chooseServer(server);
            if (auto panel = view->ui("Panel_server")) panel->setVisible(false);
        });
        // Chooses the saved server while its row is being filled, without a tap: a saved 7 picks
        // the server whose ID is 7. A saved text that is not a number picks none.
        if (preselect) {
            auto wanted = rows::number(m_preSelectId);
            if (wanted && server.get("ServerID").toNumber() == *wanted) chooseServer(server);
        }
    }
}

// Keeps the whole record, not just the ID, because the session and the game connection later take
// their address, ports and scope from it.
void LoginView::chooseServer(const Value& server) {
    m_chooseServer = server;
    showChosenServer();
}

void LoginView::showChosenServer() {
    setText(ui("text_serverName"), m_chooseServer.get("name").toText());
    setText(ui("text_serverScope"), zoneLabel(m_chooseServer));
    if (auto mark = ui("img_serverFresh")) {
        mark->setVisible(true);
        setImage(mark, isNew(m_chooseServer) ? kMarkNew : kMarkFull);
    }
}

void LoginView::OnServerBoxClick(const Args&) {
    // Before a list has arrived there is nothing to pick from, so the tap repeats the request and
    // leaves the panel alone.
    if (!m_found) {
        toGetServerList();
        return;
    }
    if (auto panel = ui("Panel_server")) panel->setVisible(!panel->isVisible());
}

void LoginView::OnServerCloseClick(const Args&) {
    if (auto panel = ui("Panel_server")) panel->setVisible(false);
}

// Splits the saved text at semicolons: "7;3;12" gives 7, 3, 12. Pieces that are not numbers are
// passed over, and an empty text gives an empty list.
std::vector<double> LoginView::getRecentServerIdlist() {
    std::vector<double> ids;
    const std::string stored = functions::getUserLocalInfo("recentServerList", "").toText();
    for (std::string_view piece : rows::split(stored, ';'))
        if (auto id = rows::number(piece)) ids.push_back(*id);
    return ids;
}

void LoginView::saveRecentServerIdList(const Value& serverId) {
    const auto chosen = serverId.toNumber();
    if (!chosen) return;
    std::vector<double> ids = getRecentServerIdlist();
    // Taking the old entry out before the ID goes in front avoids a duplicate: 7, 3, 12 with 12
    // chosen becomes 12, 7, 3.
    if (auto it = std::find(ids.begin(), ids.end(), *chosen); it != ids.end()) ids.erase(it);
    std::string text = tostring(Value(*chosen));
    // The chosen server already takes one of the kRecentCount places, so at most nine earlier ones
    // follow and the oldest drops off the end.
    for (std::size_t i = 0; i < ids.size() && i + 1 < kRecentCount; ++i)
        text += ";" + tostring(Value(ids[i]));
    functions::setUserLocalInfo("recentServerList", text);
}

// --- the fields and the panels --------------------------------------------------------------

std::string LoginView::fieldText(std::string_view name) const {
    // A missing box reads as empty text, so the callers' checks for empty fields stop it with a
    // tip.
    auto box = ui<EditBox>(name);
    return box ? box->getText() : std::string();
}

void LoginView::setFieldText(std::string_view name, const std::string& text) {
    if (auto box = ui<EditBox>(name)) box->setText(text);
}

// Suggests an account of three small letters and six digits with a six-digit password. The
// password goes into both fields, so the form passes the comparison in OnClick_ui_btn_sure unless
// the player edits one of them.
void LoginView::setRandomAccount() {
    auto& random = platform::Random::shared();
    std::string name;
    for (int i = 0; i < 3; ++i) name += static_cast<char>('a' + random.nextInt(0, 25));
    for (int i = 0; i < 6; ++i) name += static_cast<char>('0' + random.nextInt(0, 9));
    std::string password;
    for (int i = 0; i < 6; ++i) password += static_cast<char>('0' + random.nextInt(0, 9));
    setFieldText("text_regname", name);
    setFieldText("text_regpsw1", password);
    setFieldText("text_regpsw2", password);
}

void LoginView::refreshShowVersion() {
    setText(ui("Text_ver"), std::string(kVersionPrefix) + UpdateManager::getClientShowVersion());
}

void LoginView::ShowStartBtn() {
    if (auto start = ui("btn_start")) start->setVisible(true);
}

// Copies the new account into the login fields and brings them back into place; the player still
// has to press start.
void LoginView::successReg(const std::string& name, const std::string& password) {
    setFieldText("text_name", name);
    setFieldText("text_password", password);
    changeLoginRegState(false);
}

void LoginView::OnClick_ui_btn_register(const Args& args) {
    if (isEnded(args)) changeLoginRegState(true);
}

void LoginView::OnClick_ui_btn_cancel(const Args& args) {
    if (isEnded(args)) changeLoginRegState(false);
}

void LoginView::changeLoginRegState(bool toRegistration) {
    // A registration answered after the player went back must not move the panels again.
    if (toRegistration == m_registering) return;
    m_registering = toRegistration;
    // Positions are shifted, not set, so the two directions must alternate: a login control at 100
    // goes to -900 and returns to 100. A second shift the same way would put it at -1900, which
    // the check on m_registering prevents.
    const float dx = toRegistration ? -kPanelSwap : kPanelSwap;
    auto move = [&](const char* name) {
        if (auto node = ui(name)) node->setPositionX(node->getPositionX() + dx);
    };
    for (const char* name : kLoginControls) move(name);
    for (const char* name : kRegistrationControls) move(name);
}

void LoginView::OnClick_ui_btn_sure(const Args& args) {
    if (!isEnded(args)) return;
    // Trimmed before the checks, so a field of spaces counts as empty. The checks run in order and
    // the first that fails shows its tip and sends nothing.
    const std::string name(rows::trim(fieldText("text_regname")));
    const std::string password(rows::trim(fieldText("text_regpsw1")));
    const std::string repeated(rows::trim(fieldText("text_regpsw2")));
    if (name.empty()) return tip("1000000");
    if (password.empty()) return tip("1000001");
    if (repeated.empty()) return tip("1000003");
    if (password != repeated) return tip("1000004");
    AccServerMgr::Register(Value::record({{"name", name}, {"password", password}}));
}

// --- the login road -------------------------------------------------------------------------

void LoginView::SendLoginMsgToSdk() {
    SdkHandler::SendMsgToActivity(SdkHandler::MSG_SDK_LOGIN, "");
}

void LoginView::OnClick_ui_btn_start(const Args& args) {
    if (!isEnded(args)) return;
    // Handed over before the branch, so the handler has the server in both kinds of login, even
    // when the SDK login is only about to start. No server may be chosen yet at this point; the
    // later steps test for that.
    if (sdkbase* handler = SdkHandler::GetPlatformHandler())
        handler->paramTable.set("serverData", m_chooseServer);
    if (SdkHandler::isOuterAccount()) {
        // With an outer account the first press may only start the SDK login; once that has
        // succeeded, a press goes straight to the session step.
        if (!SdkHandler::isLoginSuc())
            SendLoginMsgToSdk();
        else
            OnValidateAccount();
        return;
    }
    OnSavrinLogin();
}

void LoginView::OnSavrinLogin() {
    const std::string name = fieldText("text_name");
    const std::string password = fieldText("text_password");
    if (name.empty()) return tip("1000000");
    if (password.empty()) return tip("1000001");
    // Tested before the account is sent, so no login request goes out without a server to continue
    // to.
    if (m_chooseServer.isNil()) return tip("1000002");
    const ObjectId self = getObjectID();
    AccServerMgr::login(Value::record({{"name", name}, {"password", password}}), [self] {
        if (auto view = std::dynamic_pointer_cast<LoginView>(functions::getObjectByID(self)))
            view->OnValidateAccount();
    });
}

void LoginView::OnValidateAccount() {
    // Tested again because the outer account path arrives here without passing through
    // OnSavrinLogin.
    if (m_chooseServer.isNil()) return tip("1000002");
    sdkbase* handler = SdkHandler::GetPlatformHandler();
    const Value login = handler ? handler->GetLoginParam() : Value::table();
    // Replaces nil with an empty text, so a value missing from the server record or the SDK's
    // answer still goes out under its key.
    auto orEmpty = [](const Value& value) { return value.isNil() ? Value("") : value; };
    // The session is registered at the record's hport, while loginGameServer connects to its port;
    // the two must not be swapped.
    Value params = Value::record({
        {"serverID", orEmpty(m_chooseServer.get("ServerID"))},
        {"ip", orEmpty(m_chooseServer.get("ip"))},
        {"port", orEmpty(m_chooseServer.get("hport"))},
        {"scope", orEmpty(m_chooseServer.get("scope"))},
        {"version", UpdateManager::getClientVersion()},
        {"time", orEmpty(login.get("time"))},
        {"sessionId", orEmpty(login.get("session_id"))},
        {"extraData", orEmpty(login.get("extraData"))},
        {"accountId", orEmpty(login.get("accountId"))},
        {"imei", SdkHandler::imei()},
        {"platform", SdkHandler::platform()},
        {"channel", SdkHandler::channel()},
    });
    // The view's own accounts take token and userID from the login answer. They are set after the
    // record is built, so that they replace the values read from the handler.
    if (!SdkHandler::isOuterAccount()) {
        const Value answer = SdkHandler::getLoginExtension().get("data");
        params.set("sessionId", orEmpty(answer.get("token")));
        params.set("accountId", orEmpty(answer.get("userID")));
    }
    const ObjectId self = getObjectID();
    NetCenterMgr::regSession(params, [self] {
        if (auto view = std::dynamic_pointer_cast<LoginView>(functions::getObjectByID(self)))
            view->OnLogin();
    });
}

void LoginView::OnLogin() {
    sdkbase* handler = SdkHandler::GetPlatformHandler();
    const Value roles = handler ? handler->paramTable.get("playerList") : Value();
    // No handler or no list counts as no roles, and the login goes on with an empty roleId. One
    // role supplies its own id, and two or more end the attempt with a tip.
    const std::size_t count = roles.asTable() ? roles.length() : 0;
    if (count > 1) {
        // The client has no way to pick one: say so rather than stop without a word.
        functions::showCommonTips(Value(kSeveralRoles));
        return;
    }
    const Value roleId = count == 1 ? roles.path({1, "roleId"}) : Value("");
    if (handler) handler->paramTable.set("roleId", roleId.isNil() ? Value("") : roleId);
    loginGameServer();
}

// Remembers the server as soon as the connection is started, without waiting for the LOGIN reply,
// so a login that fails afterwards still leaves it as the latest choice.
void LoginView::loginGameServer() {
    NetCenterMgr::Start(Value::record({{"ip", m_chooseServer.get("ip")},
                                       {"port", m_chooseServer.get("port")},
                                       {"scope", m_chooseServer.get("scope")}}));
    functions::setUserLocalInfo("serverID", m_chooseServer.get("ServerID"));
    saveRecentServerIdList(m_chooseServer.get("ServerID"));
    // Unsaved values are gone at exit: the next start preselects this server.
    functions::flushUserLocalInfo();
}

// Finds the chosen server's type in the received list and sets the debug options by it. A type
// other than 2 leaves them alone; type 2, a missing type or an unlisted server turns debugging and
// formatted printing off.
void LoginView::initDebug() {
    Value type;
    bool internalTest = false;
    if (!m_chooseServer.isNil() && m_serverList.asTable() && !m_serverList.asTable()->empty()) {
        const auto chosen = m_chooseServer.get("ServerID").toNumber();
        m_serverList.asTable()->forEach([&](const platform::Key&, const Value& record) {
            // forEach runs through to the end, so once a type has been found the remaining records
            // are skipped here.
            if (!type.isNil() || internalTest) return;
            if (record.get("ServerID").toNumber() != chosen) return;
            type = record.get("type");
            internalTest = !type.isNil() && type.toNumber() != 2.0;
        });
    }
    setServerType(type);
    // The server list comes from outside: a server may switch debugging off, never on.
    if (internalTest) {
        Misc::print(PRINT_LOGIN, "an internal test server; the debug level stays", config().debug);
        return;
    }
    config().debug = 0;
    config().fmtPrint = false;
}

void LoginView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    if (msgId.toNumber() != MsgID::LOGIN || msgFlag.toNumber() != 1.0) return;
    // Runs before the role is looked at, so the debug options are settled for the new player's
    // path as well as for the one that loads data.
    initDebug();
    // A reply without a role means there is no player data to load, so the guide's battle starts
    // and the table request is not sent. With a role, the player data is set up before the tables
    // are asked for.
    if (msgData.get("role").isNil()) {
        PlayerGuide::getInstance().starGuideWar();
        return;
    }
    Player::initPlayerData(msgData);
    BaseDataService::GetTableList();
}

void LoginView::removeView() {
    // Forgets that a list had arrived, so the server box would ask for a new one instead of
    // opening the panel.
    m_found = false;
    BaseUI::removeView();
}

}  // namespace qorble
