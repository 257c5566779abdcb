#pragma once

// Draws one wanted picture in the house style (STYLE.md) onto a new ARGB surface, owned by the
// caller. The same want gives the same pixels.

#include <cairo.h>

#include "PictureList.h"

namespace qorble::art {

cairo_surface_t* paint(const Want& want);

// The size a picture is drawn at: the node's, else one by its role.
void sizeOf(const Want& want, int& width, int& height);

}  // namespace qorble::art
