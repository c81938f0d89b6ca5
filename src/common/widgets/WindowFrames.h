#pragma once
// The frame of a fixed-size dialog: a title and a close box, no minimise and no maximise
// button, and a size the user cannot change. The breakdown window, the
// calculator, the print-type dialog and every message box use it.

class QWidget;

// The window flags of the frame, for a window that is not shown yet.
void SetFixedDialogFrame(QWidget* window);
// Whether a window's flags ask for that frame: title and close box only, no minimise,
// maximise or help button.
bool HasFixedDialogFrame(const QWidget* window);
