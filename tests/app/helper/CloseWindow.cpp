// Asks a game's window to close, as a desktop's close button does: finds the
// top-level window of the given process id and title on the X display and
// sends it WM_DELETE_WINDOW. Works without a window manager (under Xvfb).
//
//   roomfall-close-window PID TITLE
//
// Exits 0 once the message is sent, 1 when no such window is found, 2 when
// the display cannot be opened.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The process id the window's client set (_NET_WM_PID), or -1.
long WindowPid(Display* display, Window window, Atom pidAtom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1)
      pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return pid;
}

bool HasTitle(Display* display, Window window, const std::string& title) {
  char* name = nullptr;
  const bool same = XFetchName(display, window, &name) != 0 && name != nullptr && title == name;
  if (name != nullptr) XFree(name);
  return same;
}

// Searches the tree under `parent` for the window of `pid` named `title`.
Window Find(Display* display, Window parent, long pid, const std::string& title, Atom pidAtom) {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    if (WindowPid(display, children[i], pidAtom) == pid && HasTitle(display, children[i], title))
      found = children[i];
    else
      found = Find(display, children[i], pid, title, pidAtom);
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: roomfall-close-window PID TITLE\n");
    return 2;
  }
  const long pid = std::strtol(argv[1], nullptr, 10);
  const std::string title = argv[2];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "roomfall-close-window: cannot open the display\n");
    return 2;
  }
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  const Window window = Find(display, DefaultRootWindow(display), pid, title, pidAtom);
  if (window == 0) {
    std::fprintf(stderr, "roomfall-close-window: no window \"%s\" of process %ld\n", title.c_str(), pid);
    XCloseDisplay(display);
    return 1;
  }
  XEvent event;
  std::memset(&event, 0, sizeof(event));
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
  return 0;
}
