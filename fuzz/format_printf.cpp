// libFuzzer target for printf-style formatting with dynamic values: the format is the input and
// the values are a fixed mix of kinds, taken in a count chosen by the first byte.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "app/common/FunctionsText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const platform::Args pool = {platform::Value(7),
                                 platform::Value("text"),
                                 platform::Value(-1e300),
                                 platform::Value(std::numeric_limits<double>::quiet_NaN()),
                                 platform::Value(),
                                 platform::Value(true),
                                 platform::Value::table(),
                                 platform::Value("%s%n%d"),
                                 platform::Value(std::numeric_limits<double>::infinity()),
                                 platform::Value(255)};
    platform::Args values(pool.begin(), pool.begin() + data[0] % (pool.size() + 1));
    std::string_view format(reinterpret_cast<const char*>(data) + 1, size - 1);
    (void)qorble::functions::formatPrintf(format, values);
    (void)qorble::functions::conversionLetters(format);
    return 0;
}
