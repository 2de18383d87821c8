/*
 * Holds the rich texts that the forms of the title page and the authors page set on their labels
 * in retranslateUi, so that both pages show the same heading. Texts that differ between the two
 * deliverables go through Deliverable::text, English first and Russian second, and the choice is
 * made at compile time. The label sizes in the two forms are fixed by hand, so a longer text or
 * another paragraph here has to be checked against both.
 */
#ifndef HEADINGTEXTS_H
#define HEADINGTEXTS_H

#include "deliverable.h"

// The heading that the title page and the authors page share: the two logos with the
// faculties under them, the institution and course, and the year.
namespace HeadingTexts {

// The logos hold no words, so both deliverables share them. The ":/" path reads the picture from
// the resources built into the program.
inline constexpr const char *labelVortel =
        "<html><head/><body><p><img src=\":/images/vortel1.png\"/></p></body></html>";

inline constexpr const char *labelPhys =
        "<html><head/><body><p><img src=\":/images/phys1.png\"/></p></body></html>";

// Both variants go into a label of 751 by 171 px: the English one takes four paragraphs, the
// Russian one three, with a longer second line.
inline constexpr const char *title = Deliverable::text(
        "<html><head/><body>"
        "<p align=\"center\"><span style=\" font-size:18pt;\">University</span></p>"
        "<p align=\"center\"><span style=\" font-size:18pt;\">Computer presentations</span></p>"
        "<p align=\"center\"><span style=\" font-size:18pt;\">for the lecture course</span></p>"
        "<p align=\"center\"><span style=\" font-size:18pt;\">\"Oscillations and Waves\"</span></p>"
        "</body></html>",
        "<html><head/><body>"
        "<p align=\"center\"><span style=\" font-size:18pt;\">Университет</span></p>"
        "<p align=\"center\"><span style=\" font-size:18pt;\">Компьютерные презентации к курсу лекций</span></p>"
        "<p align=\"center\"><span style=\" font-size:18pt;\">\"Колебания и волны\"</span></p>"
        "</body></html>");

// Two lines under a 150 px logo: without the paragraphs' default gap they fit the
// label's height.
inline constexpr const char *labelFacultyLeft = Deliverable::text(
        "<html><head/><body>"
        "<p style=\" margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:16pt;\">Department of</span></p>"
        "<p style=\" margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:16pt;\">Wave Physics</span></p>"
        "</body></html>",
        "<html><head/><body>"
        "<p align=\"center\" style=\" margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:16pt;\">Кафедра</span></p>"
        "<p align=\"center\" style=\" margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:16pt;\">физики волн</span></p>"
        "</body></html>");

// The English name is a single line for a label 31 px high; the Russian one is split in two,
// without paragraph gaps, for a label 71 px high.
inline constexpr const char *labelFacultyRight = Deliverable::text(
        "<html><head/><body><p><span style=\" font-size:16pt;\">Physics Faculty</span></p></body></html>",
        "<html><head/><body>"
        "<p align=\"center\" style=\" margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:16pt;\">Физический</span></p>"
        "<p align=\"center\" style=\" margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:16pt;\">факультет</span></p>"
        "</body></html>");

// The Russian suffix makes the text longer, which is why its label is 71 px wide instead of 51.
inline constexpr const char *year = Deliverable::text(
        "<html><head/><body><p><span style=\" font-size:16pt;\">2013</span></p></body></html>",
        "<html><head/><body><p><span style=\" font-size:16pt;\">2013 г.</span></p></body></html>");

} // namespace HeadingTexts

#endif // HEADINGTEXTS_H
