#pragma once

// The whole text of a file, read to be parsed once and then dropped. Large regular files are
// mapped read-only, so that their text is not copied (a start-up reads tens of megabytes of
// tables, and the copy costs more than the parse); smaller ones are read into a buffer that
// the next load reuses.
//
//   FileText file;                       // one per reading thread
//   for (const std::string& path : paths)
//       if (file.load(path)) parse(file.text());
//
// A mapped file must not be cut short in place by another program while its text is held.
// The client never does that: the files it writes replace the old ones whole (so a text held
// stays the one loaded).

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class FileText {
  public:
    FileText() = default;
    ~FileText();
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;
    // Takes the text (and the mapping) over; `other` is left empty.
    FileText(FileText&& other) noexcept;

    // The file's whole text; false (and an empty text) when it cannot be read.
    bool load(const std::string& path);
    // A text from elsewhere in place of a file's.
    void assign(std::string_view text);
    std::string_view text() const { return {data_, size_}; }
    // Whether the last file loaded is a regular file (not a pipe or a device).
    bool isRegular() const { return regular_; }
    // Drops the text (and the mapping).
    void clear();
    // The same, and gives back a buffer that grew past `keep` bytes.
    void clear(std::size_t keep);

    // Files from this size on are mapped.
    static constexpr std::size_t kMapFrom = 32 * 1024;

  private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    bool regular_ = false;
    std::string buffer_;
};

}  // namespace platform
