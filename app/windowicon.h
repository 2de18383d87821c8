#ifndef WINDOWICON_H
#define WINDOWICON_H

// Gives every window of the program the shaded-ball icon.
void setApplicationWindowIcon();

#endif // WINDOWICON_H
