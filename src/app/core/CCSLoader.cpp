/*
 * Loads a layout file into a node tree and turns both ways of failing, a null root and a reader
 * error, into one exception type, so callers never get a null node.
 */
#include "app/core/CCSLoader.h"

#include "app/utils/Misc.h"
#include "app/utils/Print.h"
#include "platform/ui/LayoutLoader.h"

namespace qorble {

LayoutLoadError::LayoutLoadError(std::string_view jsonName, std::string detail)
    : std::runtime_error("CCSLoader:loadFile() - load resouce node from file \"" +
                         std::string(jsonName) + "\" failed"),
      detail_(std::move(detail)) {}

namespace CCSLoader {

platform::NodePtr loadFile(std::string_view jsonName) {
    gprint("load csb:" + std::string(jsonName));
    try {
        if (auto root = platform::ui::LayoutLoader::createNode(jsonName)) return root;
        // LayoutLoadError derives from std::runtime_error, so the handler below does not catch it
        // and no error line is printed.
        throw LayoutLoadError(jsonName, "no node");
    } catch (const platform::ui::LayoutError& error) {
        Misc::print(PRINT_ERROR, error.what());
        throw LayoutLoadError(jsonName, error.what());
    }
}

}  // namespace CCSLoader
}  // namespace qorble
