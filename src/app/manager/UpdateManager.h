#pragma once

// The server-list and version check and the hot update (`UpdateManager`): fetches the server
// list from the account host, compares its "client_ver" with the version data read afresh, and
// when the client is behind has the host's updater download, verify and apply a patch, showing
// its progress on UPDATE_LAYER. Every failure leaves the one retry box ("重新下载"), whose
// button runs the check again; nothing of the login goes on until a check succeeds.
//
//   UpdateManager::getInstance().checkFinished();
//   // "global_get_server_list" (the answer), then either "global_update_asset_finished"
//   // ({hasUpdate}) or a download, whose code 8 runs the check again
//
// After a download the version data comes from the patched files: the check raises the
// finished event with hasUpdate true (the login screen restarts the client's logic) once the
// announced version is reached, and downloads again when the patch raised the version but not
// far enough. A patch that left the version as it was gets the retry box instead: downloading
// the same package again would never end.

#include <optional>
#include <string>

#include "app/Version.h"
#include "app/order/GameObject.h"
#include "platform/Value.h"
#include "platform/host/HttpRequest.h"

namespace qorble {

class UpdateManager : public GameObject {
    PLATFORM_METHODS(UpdateManager)
  public:
    static UpdateManager& getInstance();

    // The check: LOADING_VIEW, GET of the server list (10 s), the answer's checks, the events.
    void checkFinished();
    // A download: the hasUpdate mark, the progress layer, SetParam and CheckUpdate.
    void update();
    // The host's update events: 5 and 6 the retry box, 7 progress, 8 the check again.
    void onAssetUpdateCallback(int code, const std::string& message);
    // True when the server's version reads as a number not above client_version.
    static bool isUpdateFinished(const platform::Value& serverVersion);
    // The retry box with the text ("更新异常" for none).
    void showCheckBox(const platform::Value& text = {});

    // The version data read afresh along the search paths.
    static VersionData getVersionData();
    static int getClientVersion();
    static std::string getClientShowVersion();

    void showUpdateMessage(const platform::Value& text);
    void removeUpdateLayer();

    bool hasUpdate() const { return m_hasUpdate; }
    // What the check does with the server list's answer (any status, failures included).
    void onServerList(const platform::HttpResponse& response);

  private:
    bool m_hasUpdate = false;
    // The version when the last download started, kept until the check after its code 8.
    std::optional<int> m_versionBeforeDownload;
    bool m_checkAfterDownload = false;
};

}  // namespace qorble
