/*
 * Reads the deployment settings and admits only values that meet strict rules, leaving refused
 * ones empty. loadDeployment fetches the shipped text, parseDeploymentText decodes it and
 * parseDeployment checks the fields. The order inside parseDeployment matters: the list of
 * plain-http hosts is filled first, because each origin is then judged against it through
 * plainHttpIntended. The result is returned by value; the runtime's own copy, reached through
 * deployment(), is not changed here.
 */
#include "app/Deployment.h"

#include <algorithm>
#include <cctype>

#include "app/LaunchFiles.h"
#include "app/Runtime.h"
#include "app/net/ServerRecord.h"
#include "app/utils/DataFile.h"
#include "app/utils/ToString.h"
#include "platform/host/HttpRequest.h"

namespace qorble {

using platform::Value;

namespace {

std::string withoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// Gives hosts from URLs and hosts from the settings one form, so they can be compared as plain
// strings: "[X]" and "x" both become "x". The cast to unsigned char is needed because std::tolower
// is undefined for negative values.
std::string lowerHost(std::string_view host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    std::string out(host);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "scheme://host[:port]" and nothing more, https or http where it is intended.
bool usableOrigin(const std::string& url, const Deployment& settings) {
    // Trailing slashes must be gone by now, since even a single one is refused by the search
    // below.
    auto origin = platform::urlOrigin(url);
    if (!origin) return false;
    if (origin->scheme != "https" &&
        !(origin->scheme == "http" && plainHttpIntended(settings, origin->host)))
        return false;
    // The original text is searched, not the parsed origin, to catch whatever surrounds the host:
    // "host:8080" passes, while "host/path" and "user@host" are refused.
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

// Listed names must match in full, so naming a host does not cover its subdomains.
// `settings.plainHttpHosts` has to hold names already passed through lowerHost, as parseDeployment
// stores them.
bool plainHttpIntended(const Deployment& settings, std::string_view host) {
    const std::string name = lowerHost(host);
    return platform::isLoopbackHost(name) ||
           std::find(settings.plainHttpHosts.begin(), settings.plainHttpHosts.end(), name) !=
               settings.plainHttpHosts.end();
}

Deployment parseDeployment(const Value& data, std::vector<std::string>* errors) {
    Deployment out;
    auto error = [&](std::string line) {
        if (errors) errors->push_back("deployment settings: " + std::move(line));
    };
    auto warn = [&](std::string line) {
        if (errors) errors->push_back("warning: deployment settings: " + std::move(line));
    };
    if (!data.isTable() || data.length() > 0) {
        error("not a record; nothing is configured");
        return out;
    }
    // First: the hosts below are judged by it.
    const Value plain = data.get("plainHttpHosts");
    if (!plain.isNil()) {
        // The length equals the size only when all entries form one list, so a record or a mixed
        // table is refused whole. A bad entry inside a proper list costs just that entry.
        if (!plain.isTable() || plain.length() != table::size(plain)) {
            error("plainHttpHosts should be a list of host names; left out");
        } else {
            // Lists count from 1, so the last index is the length itself.
            for (std::size_t i = 1; i <= plain.length(); ++i) {
                const Value name = plain.asTable()->at(i);
                if (name.isText() && !name.textView().empty() && name.textView().size() <= 253 &&
                    net::isHostOrAddress(name.textView())) {
                    out.plainHttpHosts.push_back(lowerHost(name.textView()));
                    warn("plain http to " + out.plainHttpHosts.back() +
                         " is intended: what travels to it is not encrypted");
                } else {
                    error("plainHttpHosts: entry " + std::to_string(i) +
                          " is not a host name; left out");
                }
            }
        }
    }
    // Passes the partly filled `out` as the settings to judge by, which works because its host
    // list is complete at this point.
    auto host = [&](const char* field, std::string& into) {
        const Value value = data.get(field);
        if (value.isNil()) return;
        const std::string url = withoutTrailingSlashes(value.toText());
        // The kind is tested on the value itself, so something that is not text is refused even if
        // its converted form looks like an origin.
        if (value.isText() && usableOrigin(url, out)) {
            // Stored without trailing slashes, so callers can append a path that begins with one.
            into = url;
        } else {
            error(std::string(field) +
                  " should be an https origin (plain http on this machine or a host of "
                  "plainHttpHosts only); left out");
        }
    };
    host("accountHost", out.accountHost);
    host("registerHost", out.registerHost);
    host("tokenHost", out.tokenHost);
    host("payServer", out.payServer);
    const Value key = data.get("appKey");
    // A missing key stays empty without a complaint. A refused one is reported by the rule it
    // broke, never by its content.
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
    const std::string path = shippedFilePath(files, kDeploymentFileName);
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
