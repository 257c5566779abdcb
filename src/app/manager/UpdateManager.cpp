/*
 * Runs a loop of check, download and check again. checkFinished requests the server list,
 * onServerList validates the answer and picks one of three ends: the finished event, the retry box
 * or update. The host's updater then reports back through onAssetUpdateCallback, where code 8
 * re-enters the check. Two members carry state across that loop: the version seen before the
 * download and a mark that the next check follows one, which together tell a patch that changed
 * nothing from one that helped.
 */
#include "app/manager/UpdateManager.h"

#include <chrono>
#include <exception>
#include <utility>

#include "app/LaunchFiles.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/RowUtils.h"
#include "app/net/AccServerMgr.h"
#include "app/net/NetViews.h"
#include "app/port/ScreenPort.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Misc.h"
#include "app/utils/Singleton.h"
#include "platform/FileUtils.h"
#include "platform/Json.h"
#include "platform/host/Host.h"

namespace qorble {

using platform::Value;

namespace {

constexpr std::chrono::milliseconds kServerListTimeout{10000};

constexpr std::string_view kListDownloadFailed = "下载服务器列表失败 code=";
constexpr std::string_view kListUnreadable = "解析服务器列表失败";
constexpr std::string_view kListMissing = "服务器列表数据不存在";
constexpr std::string_view kNoVersion = "服务器列表数据错误：不存在版本号";
constexpr std::string_view kUpdateUrlFailed = "连接检查更新的url失败";
constexpr std::string_view kDownloadFailed = "下载更新资源失败";
constexpr std::string_view kUpdateFailed = "更新异常";
constexpr std::string_view kRetryLabel = "重新下载";

}  // namespace

PLATFORM_DEFINE_METHODS(UpdateManager, (GameObject)) {}

UpdateManager& UpdateManager::getInstance() { return runtimeSingleton<UpdateManager>(); }

void UpdateManager::checkFinished() {
    // Reads and clears the mark in one step, so it holds for this check alone. A check started any
    // other way, such as by the retry button, forgets the earlier version and may therefore
    // download again even if the version has not moved.
    const bool afterDownload = std::exchange(m_checkAfterDownload, false);
    if (!afterDownload) m_versionBeforeDownload.reset();
    removeUpdateLayer();
    platform::HttpRequest request;
    request.url = AccServerMgr::getServerlistUrl();
    request.timeout = kServerListTimeout;
    if (request.url.empty()) {
        ccerr("error: UpdateManager: no account host is configured for the server list");
        // The 0 stands where an HTTP status would be, as no request went out.
        showCheckBox(std::string(kListDownloadFailed) + "0");
        return;
    }
    if (!net::sendWithOverlay(std::move(request), [](const platform::HttpResponse& response) {
            // The answer can arrive after the runtime has ended, and getInstance needs a live one.
            if (Runtime::hasCurrent()) UpdateManager::getInstance().onServerList(response);
        }))
        showCheckBox(std::string(kListDownloadFailed) + "0");
}

void UpdateManager::onServerList(const platform::HttpResponse& response) {
    if (response.status != 200) {
        Misc::print(PRINT_UPDATE, "server list: status", response.status, response.errorText);
        showCheckBox(std::string(kListDownloadFailed) + std::to_string(response.status));
        return;
    }
    auto answer = platform::tryParseJson(rows::trim(response.body));
    if (!answer) {
        showCheckBox(kListUnreadable);
        return;
    }
    // An object with members; a JSON array decodes to a list.
    const auto& members = answer->asTable();
    // Only named members pass: {"client_ver": 5} does, while [1], {} and a bare string or number
    // end in the retry box.
    if (!members || members->empty() || members->length() > 0) {
        showCheckBox(kListMissing);
        return;
    }
    const Value serverVersion = answer->get("client_ver");
    // Tests whether a number can be read, not whether it is zero, so version 0 is accepted.
    if (!serverVersion.toNumber()) {
        showCheckBox(kNoVersion);
        return;
    }
    try {
        // Sent before the versions are compared, so listeners get the list even when a download
        // follows. An exception thrown by a listener is caught below and ends in the retry box.
        functions::dispatchGlobalEvent("global_get_server_list", {*answer});
        if (isUpdateFinished(serverVersion)) {
            functions::dispatchGlobalEvent("global_update_asset_finished",
                                           {Value::record({{"hasUpdate", m_hasUpdate}})});
        } else if (m_versionBeforeDownload && *m_versionBeforeDownload == getClientVersion()) {
            Misc::print(PRINT_UPDATE, "the patch left the version at", *m_versionBeforeDownload);
            m_versionBeforeDownload.reset();
            showCheckBox();
        } else {
            update();
        }
    } catch (const std::exception& e) {
        ccerr("error: UpdateManager: the server list could not be handed on:", e.what());
        showCheckBox(kListUnreadable);
    }
}

void UpdateManager::update() {
    // Nothing here resets this, so the finished event after a successful download reports true.
    m_hasUpdate = true;
    showUpdateMessage("");
    // One read supplies both the version and the patch address, so the two belong together.
    const VersionData version = getVersionData();
    // Stored before the updater starts, because the check after code 8 compares against it.
    m_versionBeforeDownload = version.client_version;
    platform::Host* host = platform::Host::find();
    if (!host) {
        ccerr("error: UpdateManager: no host to update through");
        showCheckBox(kUpdateUrlFailed);
        return;
    }
    // The parameters have to be in place before CheckUpdate starts the work.
    host->assetsUpdate().SetParam(true, version.client_version, version.getPatchUrl);
    host->assetsUpdate().CheckUpdate();
}

void UpdateManager::onAssetUpdateCallback(int code, const std::string& message) {
    switch (code) {
        case 5:
            showCheckBox(kUpdateUrlFailed);
            break;
        case 6:
            showCheckBox(kDownloadFailed);
            break;
        case 7:
            showUpdateMessage(message);
            break;
        case 8:
            // Must come before checkFinished, which consumes the mark; otherwise the stored
            // version would be thrown away and an ineffective patch would be downloaded again and
            // again.
            m_checkAfterDownload = true;
            checkFinished();
            break;
        default:
            if (functions::isDebug()) Misc::print(PRINT_UPDATE, "update event ignored", code);
            break;
    }
}

bool UpdateManager::isUpdateFinished(const Value& serverVersion) {
    auto version = serverVersion.toNumber();
    // Equal versions count as finished, and so does a client ahead of the server; an unreadable
    // version does not.
    return version && *version <= getClientVersion();
}

void UpdateManager::showCheckBox(const Value& text) {
    // Captures nothing and looks the manager up when the button is pressed.
    const Value retry = platform::Function([](const platform::Args&) {
        UpdateManager::getInstance().checkFinished();
        return Value();
    });
    const Value options = Value::record({{"content", text.isNil() ? Value(kUpdateFailed) : text},
                                         {"sureText", kRetryLabel},
                                         {"sureFunc", retry}});
    if (!screens().showUpdateBox(options))
        ccerr("error: UpdateManager: the retry box cannot be shown:", text);
}

VersionData UpdateManager::getVersionData() {
    std::vector<std::string> errors;
    // Read on each call with no cache, so a patch shows up at the next check. Read errors are only
    // logged, and the data is returned regardless.
    VersionData data = readVersionData(platform::FileUtils::shared(), &errors);
    for (const auto& line : errors) Misc::print(PRINT_UPDATE, line);
    return data;
}

int UpdateManager::getClientVersion() { return getVersionData().client_version; }

std::string UpdateManager::getClientShowVersion() { return getVersionData().show_version; }

void UpdateManager::showUpdateMessage(const Value& text) {
    screens().showUpdateProgress(text);
}

void UpdateManager::removeUpdateLayer() { screens().closeUpdateProgress(); }

}  // namespace qorble
