#ifndef TEXTSIZESCALING_H
#define TEXTSIZESCALING_H

// Lets the desktop's text size scale every window as a whole: the screens are laid out in
// pixels of 96 dpi text, so a larger text gives a larger screen instead of cut texts.
// Call before the application object is created, with the program's arguments.
void scaleWithDesktopTextSize(int argc, char *argv[]);

#endif // TEXTSIZESCALING_H
