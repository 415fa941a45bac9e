// Placeholder back ends until the real ones land.
#include "platform/font_system.h"
#include "platform/graphics_device.h"

namespace plat {


}  // namespace plat
