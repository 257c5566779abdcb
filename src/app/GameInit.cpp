#include "app/GameInit.h"

#include "app/HostServices.h"
#include "app/Runtime.h"
#include "app/action/ActionDefine.h"
#include "app/common/GData.h"
#include "app/const/FaceConst.h"
#include "app/const/ImageConst.h"
#include "app/const/TextConst.h"
#include "app/const/ViewConst.h"
#include "app/core/fight/WarController.h"
#include "app/core/guide/DialogueLayer.h"
#include "app/manager/AudioManager.h"
#include "app/manager/GlobalEventCenter.h"
#include "app/manager/ImageManager.h"
#include "app/manager/LoopManager.h"
#include "app/manager/RedBagManager.h"
#include "app/manager/ViewAsynOpen.h"
#include "app/manager/ViewManager.h"
#include "app/manager/ViewState.h"
#include "app/net_service/BaseDataService.h"
#include "app/order/OrderManager.h"
#include "app/port/ScreenPort.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Misc.h"
#include "app/views/common/ViewScreens.h"

namespace qorble::GameInit {

namespace {

struct GameInitState {
    bool loaded = false;
};

// A module of literal data or pure functions: nothing to set up.
void stateless() {}

void initConstTables() {
    TextConst::entries();
    ImageConst::groupNames();
}

// The emoticon list is built when its module loads.
void initFaceConst() { FaceConst::getFaceList(); }

void initFunctionLibrary() { functions::initObjectsAndEvents(); }

void initOrders() { OrderManager::getInstance(); }

// The frame loop; its periodic purge, never while a battle shows, releases through the image
// manager (effect files first, then the textures nothing uses).
void initLoopManager() {
    LoopManager& loop = LoopManager::getInstance();
    loop.setWarCheck([] { return WarController::getInstance().isWar(); });
    loop.setTextureRelease([] { ImageManager::getInstance().removeUnusedTextures(); });
}

void initWarController() { WarController::getInstance(); }

// The battle's dialogue records play on the tutorial's dialogue layer; the engine itself is
// made by the first request, which asks it for the step id.
void initGuide() {
    WarController::getInstance().services().playDialogue = [](double dialogId,
                                                               const platform::Value& event) {
        auto layer = DialogueLayer::getInstance();
        if (layer) layer->setDialogue(dialogId, event);
        return layer != nullptr;
    };
}

void initRedBagManager() { RedBagManager::getInstance(); }

void initGlobalEventCenter() { GlobalEventCenter::getInstance(); }

void initActionDefine() { mma::hasFactory("getDelayTime"); }

void initImageManager() { ImageManager::getInstance(); }

void initAudioManager() { AudioManager::getInstance(); }

void initViewManager() {
    installScreens(makeViewScreens());  // before anything below the screens asks for one
    ViewManager::getInstance();
}

void initGData() {
    g_Data();
    g_LoginServer();
}

// Every module initialises here, in this order; later modules fill in their step.
const std::vector<Step> kSteps = {
    {1, "bitExtendNew", stateless},      // bit operations
    {2, "Encode", stateless},            // global Encode
    {3, "TrainConfig", stateless},       // tournament constants, compiled in
    {4, "Player", initFunctionLibrary},  // the profile; the function library first, so the id
                                         // counter, registry and bus exist before any object
    {5, "Cache", stateless},             // configuration accessors (state lives in the runtime),
                                         // then the player-state half
    {6, "ChatCache", stateless},  // the chat store (state lives in the runtime)
    {7, "MsgID, NetCenterMgr, NetEvent, AccServerMgr, NetPushManager", HostServices::install},
    {8, "SdkHandler", SdkHandler::install},  // SdkHandler and CHANNEL_NAME
    {9, "gData", initGData},      // g_Data, g_LoginServer
    {10, "ViewConst", ViewConst::load},  // the view registry
    {11, "ViewManager", initViewManager},  // ViewManager and UN_CLOSE_VIEW
    {12, "TextConst, ImageConst", initConstTables},
    {13, "CCSLoader", stateless},  // the layout loader
    {14, "WarConfig", stateless},  // battle constants
    {15, "LoginService", stateless},
    {16, "BaseDataService", BaseDataService::OnInit},  // BaseDataService and loadLocalData
    {17, "Functions", initFunctionLibrary},  // already present since step 4: left as it is
    {18, "UIFunction", stateless},           // uifunctions: free functions over nodes
    {19, "RedBagManager", initRedBagManager},  // initialised at once
    {20, "SysData", stateless},  // rule queries over the tables
    {21, "EventConfig", stateless},   // FORCE_EXECUTE, EVENT_DEFINE
    {22, "OrderFactory", stateless},  // mmo: order classes, the global event centre's class
    {23, "ActionDefine", initActionDefine},  // mma: the named action factories
    {24, "VisibleRect", stateless},    // nothing in the client calls it: an empty module
    {25, "CommonService", stateless},  // its requests are constants
    {26, "XmlParse", stateless},  // the markup parser
    {27, "FaceConst", initFaceConst},
    {28, "Misc", stateless},       // logging: loaded by the entry already
    {29, "ViewAsynOpen", ViewAsynOpen::init},  // views opened after a request's reply
    {30, "ViewState", ViewState::init},  // page flags on the view registry's entries
    {31, "AudioManager", initAudioManager},  // its singleton at once
    {32, "ImageManager", initImageManager},  // its singleton at once: the emoticon sheet
    {33, "ActionManager, EffectManager", stateless},  // the shared effect manager on first use
    {34, "OrderManager", initOrders},   // OrderManager and TEMP_ORDER_TYPE
    {35, "NetPushManager", stateless},  // the global name for the push module of step 7
    {36, "GlobalEventCenter", stateless},  // the class (its order receiver comes with it)
    {37, "WarController", initWarController},  // MAX_WAR_SPEED; creates the controller
    {38, "WarOrderAnalysis, PlayerGuide", initGuide},  // GUIDE_OVER_ID; singletons on first use
    {39, "ResourceData", stateless},                // hit images
    {40, "LoopManager", initLoopManager},           // getInstance() creates the frame loop
    {41, "GlobalEventCenter.getInstance", initGlobalEventCenter},  // the global event centre
    {42, "ccerr", stateless},  // ccerr prints through the global print Misc installed
};

}  // namespace

const std::vector<Step>& steps() { return kSteps; }

bool load() {
    GameInitState& state = Runtime::current().slot<GameInitState>();
    if (state.loaded) return false;
    state.loaded = true;
    for (const Step& step : kSteps) step.init();
    Misc::print(PRINT_CORE, "GameInit: composition root loaded");
    return true;
}

bool isLoaded() {
    auto* state = Runtime::current().findSlot<GameInitState>();
    return state && state->loaded;
}

}  // namespace qorble::GameInit
