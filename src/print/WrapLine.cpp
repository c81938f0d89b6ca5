#include "print/WrapLine.h"

#include "print/DrawingSurface.h"

QString WrapLine(const DrawingSurface& surface, const QString& text, qint32 maxWidth) {
    if (text.isEmpty()) return QString();
    if (surface.TextWidth(text) < maxWidth) return text;
    // Not even the first character fits: nothing can be broken off sensibly.
    if (surface.TextWidth(text.left(1)) >= maxWidth) return text;

    // The shortest beginning that reaches the maximum width. The whole text reaches it,
    // so the search always ends inside the text.
    qsizetype n = 2;
    while (n < text.size() && surface.TextWidth(text.left(n)) < maxWidth) ++n;

    for (qsizetype k = n; k >= 1; --k) {
        if (text.at(k - 1) == QLatin1Char(' ')) return text.left(k);
    }
    return text;
}
