#include "app/Deployment.h"

#include "app/Entry.h"
#include "app/Runtime.h"
#include "app/utils/DataFile.h"
#include "platform/host/HttpRequest.h"

namespace qorble {

using platform::Value;

namespace {

std::string withoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// "scheme://host[:port]" and nothing more, https or loopback http.
bool usableOrigin(const std::string& url) {
    auto origin = platform::urlOrigin(url);
    if (!origin || !platform::isSecureOrLoopbackUrl(url)) return false;
    const auto rest = url.substr(url.find("://") + 3);
    return rest.find_first_of("/?#@") == std::string::npos;
}

bool isAppKey(std::string_view key) {
    if (key.size() != 32) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

Deployment& deployment() { return Runtime::current().slot<Deployment>(); }

Deployment parseDeployment(const Value& data, std::vector<std::string>* errors) {
    Deployment out;
    auto error = [&](std::string line) {
        if (errors) errors->push_back("deployment settings: " + std::move(line));
    };
    if (!data.isTable() || data.length() > 0) {
        error("not a record; nothing is configured");
        return out;
    }
    auto host = [&](const char* field, std::string& into) {
        const Value value = data.get(field);
        if (value.isNil()) return;
        const std::string url = withoutTrailingSlashes(value.toText());
        if (value.isText() && usableOrigin(url)) {
            into = url;
        } else {
            error(std::string(field) +
                  " should be an https origin (plain http on this machine only); left out");
        }
    };
    host("accountHost", out.accountHost);
    host("registerHost", out.registerHost);
    host("tokenHost", out.tokenHost);
    host("payServer", out.payServer);
    const Value key = data.get("appKey");
    if (key.isText() && isAppKey(key.textView()))
        out.appKey = key.asText();
    else if (!key.isNil())
        error("appKey should be 32 lower-case hexadecimal characters; left out");
    return out;
}

Deployment parseDeploymentText(std::string_view text, std::vector<std::string>* errors) {
    auto data = parseDataText(text, "deployment settings", errors);
    return data ? parseDeployment(*data, errors) : Deployment{};
}

Deployment loadDeployment(const platform::FileUtils& files, std::vector<std::string>* errors) {
    const std::string path = Entry::shippedFilePath(files, kDeploymentFileName);
    auto text = files.getStringFromFile(path);
    if (!text) {
        if (errors)
            errors->push_back("deployment settings: " + std::string(kDeploymentFileName) +
                              " is not in the shipped folder; nothing is configured");
        return Deployment{};
    }
    return parseDeploymentText(*text, errors);
}

}  // namespace qorble
