#pragma once

// The stream cipher of the client: standard RC4 over the text's bytes. Enciphering the result
// again with the same key gives the text back.

#include <string>
#include <string_view>

namespace qorble::Encode {

// The text enciphered with the key: the RC4 key schedule with the key's bytes repeated, then
// one key-stream byte per text byte (none dropped), each output byte the exclusive or of the
// two. An empty key leaves the text as it is.
std::string encode(std::string_view text, std::string_view key);

}  // namespace qorble::Encode
