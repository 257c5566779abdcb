#pragma once

// The client's one conversion of a value to text, and the two map tests nearly every module
// uses.
//
//   tostring(nil) == "nil", tostring(3.5) == "3.5", tostring("x") == "x"
//   tostring({a = 1}) == "ret = {\n[\"a\"] = 1,\n}"
//
// A map renders as nested text beginning "ret = "; a map met a second time (a cycle, or the
// same map under two keys) is written once in full and afterwards as a reference note naming
// the path where it was first written.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace qorble {

struct ToStringOptions {
    // Values under keys that name secrets (passwords, tokens, session ids, signatures) are
    // written as kSecretPlaceholder, and so are the secrets inside a text (hideSecretsInText).
    // The log writers turn this on.
    bool hideSecrets = false;
};

inline constexpr std::string_view kSecretPlaceholder = "<hidden>";

// True for a name of a secret. In any case, it contains "password", "passwd", "pwd", "psw",
// "token", "session", "secret", "ticket", "authkey", "signature", "authoriz", "cookie",
// "credential", "privatekey" or "apikey", or one of its words is "sign", "sig", "pass", "key",
// "auth" or "sid" (words split at case changes, digits and other characters: "md5Sign",
// "sign_data", "userPass", "api_key", not "design", "passage" or "monkey").
bool isSecretName(std::string_view name);
bool isSecretKey(const platform::Key& key);

// The text of an id or amount: a whole number as all its digits (123456789012345, where
// tostring gives "1.2345678901234e+14"), any other number as tostring does.
std::string digitsText(double number);
// The text form of a key or id: numbers by digitsText, texts as they are; nothing for any
// other kind.
std::optional<std::string> idText(const platform::Value& value);

// The text with every secret value replaced by kSecretPlaceholder, the rest unchanged. A value
// is secret when it follows a secret name (isSecretName, percent-encoding decoded) as a pair
// "name=value" (a URL query, a cookie, the start of a text), a JSON member "name": value (also
// with escaped quotes, inside a JSON text), or a header "Name: value" (to the end of its line);
// the password of user-info ("user:S3CR3T@host") is secret too.
std::string hideSecretsInText(std::string_view text);

// Maps as table::tostring, every other value as Value::toText.
std::string tostring(const platform::Value& value, const ToStringOptions& options = {});

// The text of a double-quoted literal: backslash before a quote, a backslash or a line break;
// other control characters as backslash escapes.
std::string quoteText(std::string_view text);

namespace table {

std::string tostring(const platform::TablePtr& map, const ToStringOptions& options = {});
// True for an absent value, a value that is not a map, and a map without entries.
bool isEmpty(const platform::Value& value);
// The number of entries of a map, whatever its keys; 0 for anything else.
std::size_t size(const platform::Value& value);

}  // namespace table
}  // namespace qorble
