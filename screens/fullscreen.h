#ifndef FULLSCREEN_H
#define FULLSCREEN_H

class QWidget;

// Shows a top-level window full screen with its final size already applied.
//
// Windows gives a window its full-screen geometry during showFullScreen(); X11 and the
// offscreen platform apply it later, or never without a window manager. The window gets
// its screen's geometry first, so width() and height() are the screen size when this
// returns and the first resize event has been delivered.
void showFullScreenNow(QWidget *window);

// The same for a window that is shown later: it takes its screen's geometry and the
// full-screen state, and stays hidden.
void setFullScreenNow(QWidget *window);

#endif // FULLSCREEN_H
