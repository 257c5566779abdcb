#pragma once

// Stand-in for the picture and colour functions of the function library that the game rules
// and the standard dialogs call, until they land: the same names and results.

#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble::functions {

// The path when the file exists along the search paths, else the default item image.
std::string getItemIcon(std::string_view path);
// The path when the file exists along the search paths, else the default head image.
std::string getMonsterHeadIcon(std::string_view path);
// The path when the file exists along the search paths, else the default card image.
std::string getMonsterCardIcon(std::string_view path);
// The quality frame of a star 1-7 (-1: the base panel; any other value: star 1's).
std::string getQualityIconByStar(const platform::Value& star);
// The icon of a reward (type, id): a monster's head icon for type 4, the item icon otherwise,
// the default item image without a row.
std::string getItemIconByTypeAnID(const platform::Value& type, const platform::Value& id);
// The text colour of a star 1-7 (star 1's for any other value).
platform::Color4B getQualityColorByStar(const platform::Value& star);
// Colours a text label by the star and, unless withOutline is false, outlines it.
void setTextQualityColor(const platform::NodePtr& label, const platform::Value& star,
                         bool withOutline = true);

}  // namespace qorble::functions
