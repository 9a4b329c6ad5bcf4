// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

namespace plat {

// A window manager that follows the desktop conventions names its check
// window in this property of the root window.
bool WindowManagerRunning(const char* videoDriver) {
    if (!videoDriver || std::strcmp(videoDriver, "x11") != 0) {
        return true;
    }
    ::Display* x = XOpenDisplay(nullptr);
    if (!x) {
        return true;
    }
    bool running = false;
    Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        running = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                     &after, &data) == Success &&
                  type == XA_WINDOW && count == 1;
        if (data) {
            XFree(data);
        }
    }
    XCloseDisplay(x);
    return running;
}

} // namespace plat
