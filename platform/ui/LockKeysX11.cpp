// SPDX-License-Identifier: LicenseRef-QEB
// The X11 half of LockKeys.cpp, apart because the X headers define names that clash with Qt's.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace qeb::ui::Internal {

bool readX11LockKeys(void *display, bool &numLock, bool &capsLock)
{
    auto *dpy = static_cast<Display *>(display);
    if (!dpy)
        return false;
    XkbStateRec state;
    if (XkbGetState(dpy, XkbUseCoreKbd, &state) != Success)
        return false;
    // Num Lock is whichever modifier the keyboard map ties it to (Mod2 as a rule).
    const unsigned numMask = XkbKeysymToModifiers(dpy, XK_Num_Lock);
    numLock = numMask != 0 && (state.locked_mods & numMask) != 0;
    capsLock = (state.locked_mods & LockMask) != 0;
    return true;
}

} // namespace qeb::ui::Internal
