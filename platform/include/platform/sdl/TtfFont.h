#pragma once

// One font face read from a file, opened at whole point sizes as they are asked for (a size
// is rounded to the nearest point), with glyph advances cached. Kerning is off, so a line is
// as wide as the sum of its advances. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace platform::sdl {

class TtfFont {
  public:
    static constexpr int kMaxPoints = 512;

    // Null, with the reason in `error`, when the file cannot be read or holds no font.
    static std::shared_ptr<TtfFont> open(const std::string& path, std::string* error);
    // $QORBLE_FONT when set, otherwise the system's CJK font (WenQuanYi Micro Hei).
    static std::shared_ptr<TtfFont> openDefault(std::string* error);

    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    // The whole point size a font size is drawn at; 0 when it is not a finite positive number
    // (nothing is drawn or measured then). Capped at kMaxPoints.
    static int points(float fontSize);
    // The face at that size; null for 0 points or when the size cannot be made.
    _TTF_Font* at(int points);
    // Advance of a character, and the distance from one line to the next, in points.
    float advance(char32_t codepoint, int points);
    float lineSkip(int points);
    const std::string& path() const { return path_; }

  private:
    TtfFont(std::string path, std::vector<unsigned char> data);

    std::string path_;
    std::vector<unsigned char> data_;  // the faces read from it
    std::map<int, _TTF_Font*> faces_;
    std::unordered_map<std::uint64_t, float> advances_;
    std::map<int, float> lineSkips_;
};

}  // namespace platform::sdl
