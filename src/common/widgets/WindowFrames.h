#pragma once
// The frame of a fixed-size dialog: a title and a close box, no system menu, no minimise
// and no maximise button, and a size the user cannot change. The breakdown window, the
// calculator, the print-type dialog and every message box use it.

class QWidget;

// The window flags of the frame, for a window that is not shown yet.
void SetFixedDialogFrame(QWidget* window);
// Whether a window carries that frame (its flags ask for no minimise, maximise or system
// menu, and its minimum and maximum sizes are equal once it has a size).
bool HasFixedDialogFrame(const QWidget* window);
