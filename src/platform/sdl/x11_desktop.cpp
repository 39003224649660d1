#include "platform/sdl/x11_desktop.h"

#if ZALMOA_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace zalmoa {

#if ZALMOA_X11
namespace {

bool X11Of(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return display != nullptr;
}

// A question to the server that may name a window that is gone: its error is caught here rather
// than ending the game in Xlib's default handler.
bool caughtError = false;
int CatchError(Display*, XErrorEvent*) {
  caughtError = true;
  return 0;
}

// The first window named in a window's property, or 0.
Window WindowProperty(Display* display, Window of, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = 0;
  if (XGetWindowProperty(display, of, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    found = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return found;
}

bool ListsAtom(Display* display, Window of, Atom list, Atom wanted) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(display, of, list, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_ATOM && format == 32 && data) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
  }
  if (data) XFree(data);
  return found;
}

}  // namespace

bool OnX11(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  return X11Of(window, display, xwindow);
}

X11Manager X11WindowManager(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11Of(window, display, xwindow)) return {};
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (check == None) return {};
  const Window root = DefaultRootWindow(display);
  // A running manager keeps a window of its own that names itself; a manager that has gone leaves
  // the root's mark naming a window that is no more.
  XSync(display, False);
  caughtError = false;
  int (*before)(Display*, XErrorEvent*) = XSetErrorHandler(CatchError);
  const Window own = WindowProperty(display, root, check);
  const bool alive = own != 0 && WindowProperty(display, own, check) == own;
  XSync(display, False);
  XSetErrorHandler(before);
  if (!alive || caughtError) return {};
  return {true, supported != None && fullScreen != None && ListsAtom(display, root, supported, fullScreen)};
}

bool X11WindowPlace(SDL_Window* window, SDL_Rect& place) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11Of(window, display, xwindow)) return false;
  XWindowAttributes attributes;
  Window child = 0;
  int x = 0, y = 0;
  if (!XGetWindowAttributes(display, xwindow, &attributes) ||
      !XTranslateCoordinates(display, xwindow, DefaultRootWindow(display), 0, 0, &x, &y, &child))
    return false;
  place = {x, y, attributes.width, attributes.height};
  return true;
}

#else

bool OnX11(SDL_Window*) { return false; }
X11Manager X11WindowManager(SDL_Window*) { return {}; }
bool X11WindowPlace(SDL_Window*, SDL_Rect&) { return false; }

#endif

}  // namespace zalmoa
