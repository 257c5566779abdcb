/*
 * Stores a texture's path, pixel size and placeholder flag; no file is opened here.
 */
#include "platform/Texture2D.h"

#include <utility>

namespace platform {

Texture2D::Texture2D(std::string path, int pixelsWide, int pixelsHigh, bool placeholder)
    : path_(std::move(path)), width_(pixelsWide), height_(pixelsHigh), placeholder_(placeholder) {}

}  // namespace platform
