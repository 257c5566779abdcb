#pragma once

// The deployment settings (the data file "deployment.json" beside the launch configuration): the
// hosts of the account system and of the pay server, and the app key the token server shares
// with this client. They come from the shipped copy only, so neither a patch nor the writable
// folder changes them; the repository ships the development values (the development server on
// this machine and a development key). The key is never logged.
//
// Hosts are https by default. A deployment that really serves plain http names those hosts in
// "plainHttpHosts" (host names or addresses, no scheme or port); each is used over http and
// named in one warning line at start. The game servers' validation pages follow the same list.
//
//   AccServerMgr: deployment().tokenHost + "/user/getToken", signed with deployment().appKey

#include <string>
#include <string_view>
#include <vector>

#include "platform/FileUtils.h"
#include "platform/Value.h"

namespace qorble {

struct Deployment {
    // Origins ("https://host[:port]"); empty when none is configured or it was refused.
    std::string accountHost;   // the server list (and the patch endpoint's host)
    std::string registerHost;  // the account registration
    std::string tokenHost;     // the token server
    std::string payServer;     // the pay server (App Store purchases)
    std::string appKey;        // 32 lower-case hexadecimal characters; empty when refused
    std::vector<std::string> plainHttpHosts;  // lower case, without brackets
};

inline constexpr std::string_view kDeploymentFileName = "deployment.json";

// The settings of the current runtime (all empty until they are loaded).
Deployment& deployment();

// Reads the settings from their data. A host must be an http or https origin with nothing after
// it, plain http only on a loopback host or one of "plainHttpHosts" (passwords and session ids
// travel to these hosts); a key must be 32 lower-case hexadecimal characters. What is refused
// stays empty, with a line in `errors` that never shows the key; each plain-http host adds one
// warning line there.
Deployment parseDeployment(const platform::Value& data, std::vector<std::string>* errors);
Deployment parseDeploymentText(std::string_view text, std::vector<std::string>* errors);

// True when plain http to that host (a URL's host, brackets allowed) is intended: a loopback
// host or one the settings name.
bool plainHttpIntended(const Deployment& settings, std::string_view host);

// The shipped copy's settings ("src/" of the shipped folder); all empty, with a line in
// `errors`, when it is missing.
Deployment loadDeployment(const platform::FileUtils& files, std::vector<std::string>* errors);

}  // namespace qorble
