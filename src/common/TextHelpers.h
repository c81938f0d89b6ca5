#pragma once
// Text, path and file helpers shared by the whole program. None of them keeps state.
//
// Paths: the program runs on Linux, where "/" separates folders. Mech files of the older
// formats were written on Windows and store names such as ".\Hist.hst" or "..\Hist\A.hst";
// the path splitters therefore accept both "/" and "\" as a folder separator, and
// zResolveRelativePath turns such a stored relative name into a path of this system.

#include <QString>
#include <QStringList>

class Progress;

// ---- Text -----------------------------------------------------------------------------------

// The text with every occurrence of find replaced (exact comparison, case counts). After
// each replacement the search starts again early enough to see an occurrence that the
// replacement forms with its neighbours ("%%00" with "%0" -> "" gives ""). An empty find
// leaves the text alone; a replacement that contains find is applied in one left-to-right
// pass, since repeating it would never end.
QString zReplace(const QString& text, const QString& find, const QString& replacement);

// The text without the blanks (spaces only; tabs and line breaks stay) at its start, and at
// both ends.
QString TrimLeftBlanks(const QString& text);
QString TrimBlanks(const QString& text);

// Pads in place on the left with fill's first character up to width characters; a text of
// width characters or more, or an empty fill, leaves the text alone.
void zPadString(QString& text, const QString& fill, int width);

// Appends in place: an empty list becomes the item, otherwise list + separator + item.
void AppendWithSeparator(QString& list, const QString& item, const QString& separator);

// The slot text of an ammunition item from the two header templates: the special template
// when specialName is not empty ("%0" -> ammoName, then "%1" -> specialName), else the
// standard template ("%0" -> ammoName); "%2" -> shots last. The templates are the
// preferences "Default AmmoSpecialHeader" and "Default AmmoStandardHeader".
QString gFormatAmmoHeaderWith(const QString& specialTemplate, const QString& standardTemplate,
                              const QString& ammoName, const QString& specialName, qint16 shots);
// The same with the templates of the preferences read at start-up (gSettings).
QString gFormatAmmoHeader(const QString& ammoName, const QString& specialName, qint16 shots);
// The default templates of those preferences.
QString DefaultAmmoSpecialHeader();   // "@%0 [%1] (%2)"
QString DefaultAmmoStandardHeader();  // "@%0 (%2)"

// ---- Paths ----------------------------------------------------------------------------------

// True for "/" and "\".
bool zIsPathSeparator(QChar c);
// Every "\" turned into "/": a Windows-style name stored in an old file as a path here.
QString zToNativeSeparators(const QString& path);

// The text before the last "." of the whole text (a "." inside a folder name counts too);
// the empty text when there is no ".".
QString zRemoveExtension(const QString& fileName);
// The text up to and including the last folder separator; empty when there is none.
QString zGetPathFromFile(const QString& path);
// The text after the last folder separator; empty when there is no separator at all.
QString zGetFileFromPath(const QString& path);
// The path with "/" appended unless it already ends with a folder separator.
QString zAddBackslash(const QString& path);

// An absolute path for a path written relative to a base folder (the folder of the file
// that names it, with or without its final separator):
//  - a path beginning "\\", with ":" as its second character, or not beginning with "."
//    comes back unchanged;
//  - otherwise each "..\" (or "../") climbs one folder of the base and the rest is appended
//    to what remains of the base, with "/" as the separator: base /home/u/Mechs/Old/ and
//    ".\Hist.hst" give /home/u/Mechs/Old/Hist.hst, "..\Hist\A.hst" gives
//    /home/u/Mechs/Hist/A.hst. The root "/" of the base is never climbed past; a relative
//    base that is climbed past entirely leaves the rest alone.
QString zResolveRelativePath(const QString& baseFolder, const QString& path);

// ---- Files and folders ---------------------------------------------------------------------

// Whether the file exists: true when it can be opened for reading, and also when opening
// fails although the entry exists (no permission, locked). False for an empty path.
bool TFileExists(const QString& path);
// Writes the bytes as the file's whole contents through a temporary file: an existing file
// is replaced only when every byte was written. False, and the reason in error, otherwise.
bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Whether the folder exists and can be listed. Only an absolute path can pass; a relative
// name is false whatever is on disk.
bool TFolderExists(const QString& path);

// Appends to folders the full path (no final separator) of every sub-folder of path, all
// levels: a folder's direct sub-folders first, in listing order (names compared without
// regard to case), then each one's own sub-folders in turn, so A, B, A/A1, A/A2, B/B1.
// Links to folders are followed, under the link's name; each real folder (by canonical
// path, path itself included) is listed once, at its first place in that order, so a link
// to an ancestor ends the walk there and two links to one folder list it once. Hidden
// folders are not listed. Entries already in the list stay. A folder that cannot be listed
// ends its own level silently. When progress is given, it is stepped after every listed
// name, and a stop request ends the walk.
void GetSubFolders(const QString& path, QStringList& folders, Progress* progress = nullptr);
