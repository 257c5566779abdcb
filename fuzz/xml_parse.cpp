// libFuzzer target for the markup parser: any input either parses or fails with a message, the
// tree converts to dynamic data, and escaped text always parses back as at most one text piece.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/common/XmlParse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto tree = qorble::XmlParse::tryParse2Table(input, &error)) {
        (void)qorble::XmlParse::toValue(*tree);
    } else if (error.empty()) {
        __builtin_trap();
    }
    std::string escaped = qorble::XmlParse::escapeText(input);
    auto wrapped = qorble::XmlParse::tryParse2Table("<font color=\"1\">" + escaped + "</font>");
    if (!wrapped || wrapped->children.size() != 1 || wrapped->children[0].children.size() > 1)
        __builtin_trap();
    return 0;
}
