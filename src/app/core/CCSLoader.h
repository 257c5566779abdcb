#pragma once

// The layout loader (module `CCSLoader`): a layout file of the UI editor by its ".csb" name,
// as a node tree.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Node.h"

namespace qorble {

// "CCSLoader:loadFile() - load resouce node from file \"<name>\" failed"; what the layout
// reader found wrong is kept as the detail.
class LayoutLoadError : public std::runtime_error {
  public:
    LayoutLoadError(std::string_view jsonName, std::string detail);
    const std::string& detail() const { return detail_; }

  private:
    std::string detail_;
};

namespace CCSLoader {

// Writes "load csb:" and the name to the console and returns the root of the file's tree
// ("X.csb" is the file "X.csb.json" along the search paths). Throws LayoutLoadError when
// nothing is loaded.
platform::NodePtr loadFile(std::string_view jsonName);

}  // namespace CCSLoader
}  // namespace qorble
