// Contact sheets: a picture laid on a checkerboard (so transparency shows), its cut rectangles
// outlined and labelled, for checking every texture at a glance.
#pragma once

#include <string>

#include "kit/registry.h"

namespace assetgen {

bool WriteContactSheet(const Asset& asset, const std::string& path);

}  // namespace assetgen
