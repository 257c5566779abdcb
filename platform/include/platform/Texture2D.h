#pragma once

// A texture as the headless engine knows it: where it came from and its size in pixels. No
// pixels are kept. Textures are shared (std::shared_ptr): the texture cache holds one, and so
// does everything that uses it (sprite frames, sprites).

#include <string>

#include "platform/Geometry.h"

namespace platform {

class Texture2D {
  public:
    Texture2D(std::string path, int pixelsWide, int pixelsHigh, bool placeholder = false);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // The file's full path; for a placeholder, the name that could not be loaded.
    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // In points, which are pixels here.
    Size getContentSize() const {
        return Size(static_cast<float>(width_), static_cast<float>(height_));
    }
    // True when the file was missing or unreadable and this stands in for it.
    bool isPlaceholder() const { return placeholder_; }

  private:
    std::string path_;
    int width_;
    int height_;
    bool placeholder_;
};

}  // namespace platform
