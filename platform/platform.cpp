/*
 * Holds the one process-wide bundle, copied in whole and reset to null pointers.
 */
#include "platform/platform.h"

namespace plat {

namespace {
Platform g_Platform;
}

Platform& Get() { return g_Platform; }
void Install(const Platform& platform) { g_Platform = platform; }
void Uninstall() { g_Platform = Platform(); }

}  // namespace plat
