#ifndef FONTSUBSTITUTION_H
#define FONTSUBSTITUTION_H

// Maps the Windows font names that the forms use to installed fonts of the same width,
// so that texts fit the designer sizes. Call once the application object exists, before
// any widget is created.
void installFontSubstitutions();

#endif // FONTSUBSTITUTION_H
