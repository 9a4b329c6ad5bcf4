#include "platform/window_mode.h"

namespace plat {
namespace {

WindowMode startMode = WindowMode::FullScreen;

} // namespace

void SetStartWindowMode(WindowMode mode) { startMode = mode; }
WindowMode StartWindowMode() { return startMode; }

} // namespace plat
