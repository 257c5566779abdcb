#pragma once

// How the caches name files: by full path along the search paths, written one way only, so
// that "a/./b.png" and "a/b.png" are one entry.

#include <string>
#include <string_view>

namespace platform {
class FileUtils;
}

namespace platform::detail {

// The file's full path, lexically normal; empty when it is not found.
std::string resourcePath(const FileUtils& files, std::string_view name);
// resourcePath, or the name as given when the file is not found.
std::string resourceKey(const FileUtils& files, std::string_view name);
// Whether resourceKey(files, name) ends with the name whatever the search paths: true for a
// relative name that is already normal (normalising the joined path leaves its parts as they
// are). A key that does not end with such a name is not its key, told without the search paths.
bool keysEndWith(std::string_view name);
// The folder part of a path, with its '/' ("a/b/c.json" -> "a/b/"); empty when there is none.
// Resource files name their companions relative to their own folder.
std::string folderOf(const std::string& path);

}  // namespace platform::detail
