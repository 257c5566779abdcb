/*
 * Swaps the shared picture lookups for two lambdas that read this object's maps at each query, so
 * a picture added after construction is found too. The constructor keeps the lookups it replaces
 * and the destructor hands them back. Nested instances must therefore end in reverse order of
 * creation, or a lookup into a destroyed object would be put back.
 */
#pragma once

// Picture sizes for tests: installs file and frame lookups that know the pictures given to
// them (other files keep the default, unsized; other frames are unknown), and puts the previous
// lookups back at the end.

#include <map>
#include <string>
#include <string_view>

#include "platform/ui/Picture.h"

namespace testsupport {

class FakePictures {
  public:
    FakePictures() {
        previousFile_ = platform::ui::PictureSource::setFileLookup(
            [this](std::string_view name) -> std::optional<platform::ui::Picture> {
                if (auto it = files_.find(std::string(name)); it != files_.end()) return it->second;
                platform::ui::Picture unsized;
                unsized.name = unsized.texture = std::string(name);
                // An unlisted file still yields a picture, with its name and texture filled in,
                // whereas an unlisted frame yields nothing.
                return unsized;
            });
        previousFrame_ = platform::ui::PictureSource::setFrameLookup(
            [this](std::string_view name) -> std::optional<platform::ui::Picture> {
                if (auto it = frames_.find(std::string(name)); it != frames_.end())
                    return it->second;
                return std::nullopt;
            });
    }
    ~FakePictures() {
        platform::ui::PictureSource::setFileLookup(std::move(previousFile_));
        platform::ui::PictureSource::setFrameLookup(std::move(previousFrame_));
    }
    // The installed lambdas hold this object's address, and a copy's destructor would restore the
    // lookups a second time.
    FakePictures(const FakePictures&) = delete;
    FakePictures& operator=(const FakePictures&) = delete;

    void file(const std::string& name, platform::Size size) {
        // Adding the same name again replaces the earlier picture; a file is its own texture,
        // while a frame names its sheet.
        files_[name] = make(name, platform::ui::TextureResType::Local, name, size);
    }
    void frame(const std::string& name, platform::Size size,
               const std::string& sheet = "sheet.png") {
        frames_[name] = make(name, platform::ui::TextureResType::Plist, sheet, size);
    }

  private:
    static platform::ui::Picture make(const std::string& name, platform::ui::TextureResType kind,
                                      const std::string& texture, platform::Size size) {
        platform::ui::Picture picture;
        picture.name = name;
        picture.kind = kind;
        picture.texture = texture;
        // A 40 by 30 picture gets the rectangle 0, 0, 40, 30, and frames of one sheet all start at
        // its origin.
        picture.rect = {0, 0, size.width, size.height};
        picture.size = size;
        return picture;
    }

    std::map<std::string, platform::ui::Picture> files_, frames_;
    platform::ui::PictureSource::Lookup previousFile_, previousFrame_;
};

}  // namespace testsupport
