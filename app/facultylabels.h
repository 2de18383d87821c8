#ifndef FACULTYLABELS_H
#define FACULTYLABELS_H

class QLabel;
class QWidget;

// Places the faculty names under the two logos that the title page and the authors page
// share, the right one kept inside a screen of the given width.
void placeFacultyLabels(QLabel *left, const QWidget *leftLogo, QLabel *right, const QWidget *rightLogo,
                        int screenWidth);

#endif // FACULTYLABELS_H
