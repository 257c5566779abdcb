#pragma once

// Where a start's files are: the writable folder (LOCAL_STORAGEPATH), the shipped copies of the
// launch folder's files, and the version data read afresh. Entry sets the writable folder and
// the development server's port at every start; the caches, the deployment settings and the
// update read them here, so that nothing below the composition root includes Entry.
//
//   const std::string& folder = localStoragePath();              // ends with '/'
//   VersionData version = readVersionData(platform::FileUtils::shared(), &errors);

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Version.h"
#include "platform/FileUtils.h"

namespace qorble {

// The writable folder of this start (LOCAL_STORAGEPATH), ending with '/'.
const std::string& localStoragePath();
void setLocalStoragePath(std::string path);

// The development server's HTTP port of this start (none: a normal run).
std::optional<int> devServerPort();
void setDevServerPort(std::optional<int> port);
// "http://127.0.0.1:PORT", the development server's origin.
std::string devServerOrigin(int port);

// The shipped copy of a file of the launch folder: "src/" of the shipped folder.
std::string shippedFilePath(const platform::FileUtils& files, std::string_view name);

// The version data read afresh along the search paths (the lookup cache is dropped first, so a
// file written since is found in its new place). An updated copy may change the versions and
// the patch endpoint's path, but not its scheme, host or port: a getPatchUrl pointing
// elsewhere is replaced by the shipped one, with a line in `errors`. On a development run the
// endpoint moves to the development server.
VersionData readVersionData(platform::FileUtils& files, std::vector<std::string>* errors);

}  // namespace qorble
