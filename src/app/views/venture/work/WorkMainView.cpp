#include "app/views/venture/work/WorkMainView.h"

#include <string>

#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewAsynOpen.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/WorkService.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "platform/Armature.h"
#include "platform/ui/Button.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr const char* kIndexKey = "__work_index__";
constexpr const char* kPlotKey = "__work_plot__";
constexpr const char* kCloudAction = "cloud";

void show(const NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

WorkMainView::WorkMainView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)), m_timing(WorkRules::timing()) {
    const std::pair<const char*, const char*> buttons[] = {
        {"Button_close", "OnCloseClick"},     {"Button_baifang", "OnBaifangClick"},
        {"Button_qiangduo", "OnHuntClick"},   {"Button_fuchou", "OnRevengeClick"},
        {"Button_return", "OnReturnClick"},   {"Button_return2", "OnReturnClick"},
        {"Button_search", "OnSearchClick"},   {"Button_next", "OnNextClick"},
        {"Button_compare", "OnCompareClick"},
    };
    for (const auto& [name, method] : buttons)
        if (auto node = ui(name)) bindButtonClick(node, method);
    for (int i = 1; i <= kTiles; ++i) {
        if (auto tile = tileNode("Button_job", i)) {
            tile->setUserData(kIndexKey, Value(i));
            bindButtonClick(tile, "OnWorkClick");
        }
    }
    show(ui("ArmatureNode_cloud"), false);
    if (auto mask = ui<Widget>("Panel_mask")) mask->setTouchEnabled(false);
}

NodePtr WorkMainView::tileNode(const char* name, int index) const {
    return ui(name + std::to_string(index));
}

void WorkMainView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1) return;
    switch (static_cast<int>(msgId.toNumber().value_or(0))) {
        case MsgID::WORK_MAININFO:
            m_myData = msgData;
            m_otherData = Value();
            m_mode = Mode::Own;
            ShowWorkListInfo(msgData, true);
            show(ui("Node_me"), true);
            show(ui("Node_other"), false);
            show(ui("Button_fuchou"), true);
            show(ui("Button_return2"), false);
            UpdateWorkMonster();
            if (!m_isOpen) PlayCloudEffect(true);
            break;
        case MsgID::WORK_HUNTPLAYERINFO:
            m_mode = Mode::Raid;
            show(ui("Node_me"), false);
            show(ui("Node_other"), true);
            m_otherData = msgData;
            ShowWorkListInfo(msgData, false);
            PlayCloudEffect(true);
            break;
        case MsgID::WORK_FIRENDMAININFO:
            m_mode = Mode::Visit;
            m_otherData = msgData;
            show(ui("Button_fuchou"), false);
            show(ui("Button_return2"), true);
            ShowWorkListInfo(msgData, false);
            PlayCloudEffect(true);
            break;
        case MsgID::WORK_HUNT:
            // A plunder fight took place, whatever its outcome.
            lowerCount("rob");
            if (!m_otherData.isNil()) WorkService::searchPlayer(m_otherData.get("name"));
            break;
        case MsgID::WORK_RESCUE:
            if (rows::num(msgData, "res") == 2) break;  // a draw: another attempt follows
            lowerCount("help");
            if (!m_otherData.isNil()) WorkService::getFirendMainInfo(m_otherData.get("roleid"));
            break;
        default:
            break;
    }
}

void WorkMainView::lowerCount(const char* field) {
    if (!m_myData.isTable()) return;
    m_myData.set(field, rows::num(m_myData, field) - 1);
    ShowOperateNum();
    UpdateRedShow();
}

void WorkMainView::ShowWorkListInfo(const Value& page, bool own) {
    const Value list = page.get("list");
    const auto plots = static_cast<int>(list.isTable() ? list.length() : 0);
    if (own && m_myData.isTable()) m_myData.set("maxNum", plots);
    const std::int64_t now = WorkRules::seconds(page.get("systemTime"));
    for (int i = 1; i <= kTiles; ++i) {
        const Value plot = i <= plots ? list.get(static_cast<double>(i)) : Value();
        UpdateWorkHouseShow(i, plot.isTable() ? plot : Value(), own, now);
        if (auto tile = tileNode("Button_job", i)) {
            tile->setUserData(kPlotKey, plot.isTable() ? plot : Value());
        }
    }
    uifunctions::setLabel(ui("Text_name"), functions::getString(kTitleText, {Value(rows::text(page, "name"))}));
    ShowOperateNum();
    UpdateRedShow();
}

void WorkMainView::UpdateWorkHouseShow(int i, const Value& plot, bool own, std::int64_t now) {
    const int openPlots = own && m_myData.isTable() ? static_cast<int>(rows::num(m_myData, "maxNum"))
                                                     : static_cast<int>(m_otherData.get("list").length());
    const bool present = plot.isTable();
    const bool idle = present && rows::num(plot, "cindervaleType") <= 0;
    const bool working = present && !idle;
    const bool next = !present && own && i == openPlots + 1;
    const bool locked = !present && !next;

    if (auto tile = tileNode("Button_job", i)) {
        if (auto w = std::dynamic_pointer_cast<Widget>(tile)) w->setEnabled(!locked);
    }
    if (auto house = tileNode("Image_fangzi", i)) {
        house->setVisible(!working);
        house->setColor(locked ? kGreyed : platform::Color3B{255, 255, 255});
    }
    show(tileNode("Image_name", i), !working);
    if (auto plus = tileNode("Image_jia", i)) {
        plus->setVisible(idle && own);
        if (idle && own) uifunctions::playBlinkAction(plus);
    }
    show(tileNode("Node_work", i), working);
    show(tileNode("Image_suo", i), locked);
    if (i > 1) {
        auto marker = tileNode("ArmatureNode_pz", i);
        show(marker, next);
        if (auto a = std::dynamic_pointer_cast<platform::Armature>(marker); a && next) a->getAnimation().play("pz");
    }
    if (!working) return;

    const double trouble = rows::num(plot, "troubleMonsterId");
    show(tileNode("ArmatureNode_fire", i), trouble > 0);
    auto daoluan = tileNode("ArmatureNode_daoluan", i);
    show(daoluan, trouble > 0);
    if (auto a = std::dynamic_pointer_cast<platform::Armature>(daoluan); a && trouble > 0)
        a->getAnimation().play("donghua" + platform::numberToText(trouble));
    if (auto fire = std::dynamic_pointer_cast<platform::Armature>(tileNode("ArmatureNode_fire", i)); fire && trouble > 0)
        fire->getAnimation().play("fire");
    const bool assisted = rows::num(plot, "assRoleId") > 0;
    show(tileNode("Image_assName", i), assisted);
    if (assisted) uifunctions::setLabel(tileNode("Text_assName", i), rows::text(plot, "assName"));
    const double stars = rows::num(plot, "star");
    for (int s = 1; s <= 5; ++s) show(ui("Image_star" + std::to_string(i) + "_" + std::to_string(s)), s <= stars);
    const auto type = static_cast<int>(rows::num(plot, "cindervaleType"));
    static constexpr int kIconOfType[] = {0, 2, 3, 1};
    if (type >= 1 && type <= 3)
        setImage(tileNode("Image_icon", i), "resource/common/common_icon" + std::to_string(kIconOfType[type]) + ".png");

    auto label = tileNode("Text_time", i);
    if (m_mode == Mode::Raid) {
        uifunctions::creatCoolTimer(0, 0, label);  // stops a countdown left from another page
        const double robbed = rows::num(plot, "robCount");
        uifunctions::setLabel(label, robbed > 0 ? functions::getString(kRobbedText, {Value(robbed)})
                                                : functions::getString(kNotRobbedText));
    } else if (rows::num(plot, "state") == 1) {
        uifunctions::creatCoolTimer(0, 0, label);
        uifunctions::setLabel(label, functions::getString(kClaimableText));
    } else if (m_timing) {
        const auto left = WorkRules::timeLeft(*m_timing, now, WorkRules::seconds(plot.get("plantTime")));
        uifunctions::creatCoolTimer(static_cast<double>(left), 1, label,
                                    [](std::int64_t s) { return functions::formatTimeToHourMinSec(s); });
    } else {
        uifunctions::creatCoolTimer(0, 0, label);
        uifunctions::setLabel(label, "");
    }
}

void WorkMainView::ShowOperateNum() {
    if (!m_myData.isTable()) return;
    uifunctions::setLabel(ui("Text_cishu"),
                          functions::getString(kCountsText, {Value(rows::num(m_myData, "help")),
                                                             Value(rows::num(m_myData, "rob")),
                                                             Value(rows::num(m_myData, "ass"))}));
}

void WorkMainView::UpdateRedShow() {
    if (!m_myData.isTable()) return;
    const Value rob(rows::num(m_myData, "rob"));
    uifunctions::refreshRedPoint(ui("Image_red1"), ui("Text_red1"), rob);
    uifunctions::refreshRedPoint(ui("Image_red2"), ui("Text_red2"), rob);
    uifunctions::refreshRedPoint(ui("Image_red3"), ui("Text_red3"), Value(rows::num(m_myData, "help")));
}

void WorkMainView::UpdateWorkMonster() {
    m_workingMonList.clear();
    for (const Value& plot : rows::rowsOf(m_myData.get("list")))
        if (const double id = rows::num(plot, "baseMonsterId"); id > 0) m_workingMonList.insert(id);
}

void WorkMainView::PlayCloudEffect(bool open, std::function<void()> then) {
    if (auto cloud = ui<platform::Armature>("ArmatureNode_cloud")) {
        cloud->setVisible(true);
        cloud->getAnimation().play(open ? "cloud_open" : "cloud_close");
    }
    m_isOpen = open;
    auto mask = ui<Widget>("Panel_mask");
    if (mask) mask->setTouchEnabled(true);
    doWithDelay(kCloudSeconds, [this, then = std::move(then)] {
        if (auto m = ui<Widget>("Panel_mask")) m->setTouchEnabled(false);
        if (then) then();
    }, kCloudAction);
}

void WorkMainView::OnCloseClick(const Args&) { onClose(false); }

void WorkMainView::OnBaifangClick(const Args&) { ViewManager::getInstance().openView(ViewConst::WORKSEE_VIEW()); }

void WorkMainView::OnHuntClick(const Args&) {
    PlayCloudEffect(false, [] { WorkService::searchPlayer(); });
}

void WorkMainView::OnRevengeClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::WORKREVENGE_VIEW());
}

void WorkMainView::OnReturnClick(const Args&) {
    PlayCloudEffect(false, [] { WorkService::getMainInfo(); });
}

void WorkMainView::OnSearchClick(const Args&) { ViewManager::getInstance().openView(ViewConst::WORKSEEK_VIEW()); }

void WorkMainView::OnNextClick(const Args&) {
    PlayCloudEffect(false, [] { WorkService::searchPlayer(); });
}

void WorkMainView::OnCompareClick(const Args&) {
    if (m_otherData.isNil()) return;
    uifunctions::lookTeam(m_otherData.get("roleid"));
}

void WorkMainView::OnWorkClick(const Args& args) {
    auto tile = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!tile) return;
    const Value index = tile->getUserData(kIndexKey);
    const Value plot = tile->getUserData(kPlotKey);
    if (m_mode == Mode::Raid) {
        WorkService::huntAward(m_otherData.get("roleid"), index);
        return;
    }
    const auto inside = ViewConst::WORKINSIDE_VIEW();
    ViewAsynOpen::unRegAsyn(inside);
    if (m_mode == Mode::Visit) {
        if (rows::num(plot, "troubleMonsterId") <= 0) {
            functions::showCommonTips(Value(functions::getString(kNoTroubleText)));
            return;
        }
        ViewAsynOpen::regAsynByFunc(inside, WorkService::getFirendWorkInfo.function(),
                                    Value::list({m_otherData.get("roleid"), index}));
    } else if (index.toNumber().value_or(0) <= rows::num(m_myData, "maxNum")) {
        ViewAsynOpen::regAsynByFunc(inside, WorkService::getWorkInfo.function(), index);
    }
    Value workList = Value::list({});
    for (const double id : m_workingMonList) workList.asTable()->push(Value(id));
    Value data = Value::record({{"index", index},
                                {"workList", workList},
                                {"helpCount", rows::num(m_myData, "help")},
                                {"maxNum", rows::num(m_myData, "maxNum")}});
    if (m_mode == Mode::Visit) data.set("roleId", m_otherData.get("roleid"));
    ViewManager::getInstance().openView(inside, data);
}

PLATFORM_DEFINE_METHODS(WorkMainView, (BaseUI)) {
    t.add("OnCloseClick", &WorkMainView::OnCloseClick);
    t.add("OnBaifangClick", &WorkMainView::OnBaifangClick);
    t.add("OnHuntClick", &WorkMainView::OnHuntClick);
    t.add("OnRevengeClick", &WorkMainView::OnRevengeClick);
    t.add("OnReturnClick", &WorkMainView::OnReturnClick);
    t.add("OnSearchClick", &WorkMainView::OnSearchClick);
    t.add("OnNextClick", &WorkMainView::OnNextClick);
    t.add("OnCompareClick", &WorkMainView::OnCompareClick);
    t.add("OnWorkClick", &WorkMainView::OnWorkClick);
}

}  // namespace qorble
