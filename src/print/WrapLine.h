#pragma once
// Breaking a text into printed lines by its width on a drawing surface.

#include <QString>
#include <QtGlobal>

class DrawingSurface;

// The first printed line of text when lines may be at most maxWidth twips wide, measured
// in the surface's current font:
// - a text narrower than maxWidth is returned whole;
// - otherwise the line ends after the last blank within the shortest beginning of the
//   text that reaches maxWidth (the returned line keeps that blank);
// - a beginning without a blank is not cut: the whole text is returned and runs past the
//   margin.
// Empty text returns the empty text, and a maxWidth too small for a single character
// returns the whole text, both at once, so that callers that repeat until the text is
// used up always end.
QString WrapLine(const DrawingSurface& surface, const QString& text, qint32 maxWidth);
