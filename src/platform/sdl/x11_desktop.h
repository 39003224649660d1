// What the X server itself says about the game's window. SDL takes a window it asked to be full
// screen to be so, whether or not a window manager answered; without one (a bare X session) the
// window keeps its size while SDL draws for the whole display, and the picture is lost.
#pragma once

#include <SDL.h>

namespace zalmoa {

// Whether the window is on an X display at all; the questions below have answers only there.
bool OnX11(SDL_Window* window);
// Whether a window manager (of the EWMH kind every current desktop runs) looks after the window,
// and whether it takes requests for full screen. Neither without one, or when the one that left
// its mark on the display has gone.
struct X11Manager {
  bool runs = false;
  bool fullScreen = false;
};
X11Manager X11WindowManager(SDL_Window* window);
// Where the window's picture really is on the X screen, in root coordinates. False when the server
// would not say.
bool X11WindowPlace(SDL_Window* window, SDL_Rect& place);

}  // namespace zalmoa
