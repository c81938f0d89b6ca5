#pragma once
// The two text-box helpers of the design controls: a text box's contents made numeric, and
// a text box kept within an up-down control's limits.

struct SpinModel;
struct TextModel;

// Cuts characters off the end of the box's text until what is left reads as a number; an
// empty text, or one with no number at its start, becomes "0". The box's text is set as
// the user's typing sets it (its change handler runs when the text differs).
void CheckValidText(TextModel& box);
// A number above the spin's maximum or below its minimum puts that limit into the box (as
// the user's typing does); a number within them becomes the spin's value (rounded, no
// handler runs).
void ClampTextToSpin(TextModel& box, SpinModel& spin);
