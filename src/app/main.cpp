// Quarn on a real machine: a window, a keyboard, a mouse and a sound card.
#include "app/shell.h"
#include "platform/platform.h"

int main() {
    plat::UseRealBackend();
    int32_t code = RunQuarn();
    plat::ShutDownBackend();
    return code;
}
