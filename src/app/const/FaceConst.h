#pragma once

// The 32 chat emoticons. Chat input appends "[" + index + "]" for a picked emoticon; rich text
// turns every run of decimal digits in square brackets into emoticon n, leading zeros allowed,
// and shows emoticon 1 for any number outside 1-32.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::FaceConst {

inline constexpr int kFaceCount = 32;

struct Face {
    std::string index;  // "01" .. "32"
    std::string path;   // frame name in the emoticon sheet, "resource/emotion/01.png" ..
};

// The list itself, shared; entry i - 1 is emoticon i.
const std::vector<Face>& getFaceList();

// The path of emoticon n for an integer 1-32; the path of emoticon 1 for anything else.
const std::string& getFacePathByIndex(const platform::Value& index);

// A text cut at its emoticon tokens: text runs and emoticons in order.
struct Piece {
    bool isFace = false;
    std::string text;  // a text run, or the token itself for an emoticon
    int number = 0;    // an emoticon's number after the range rule: 1-32
};
std::vector<Piece> splitFaceTokens(std::string_view text);

}  // namespace qorble::FaceConst
