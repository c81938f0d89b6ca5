#pragma once
// The thirteen history texts of a design as the history pane shows them: eight list fields
// backed by pick-list files and five free texts.

#include <QString>

namespace HistoryFields {
constexpr int kListFields = 8;
constexpr int kFreeTexts = 5;
constexpr int kJumpJetField = 6;

// The caption of list field i on the pane ("Manufacturing Company:" ...).
QString Caption(int field);
// The title of its pick-list editor ("Manufacturer" ...).
QString EditorTitle(int field);
// The pick-list file name of list field i ("manufact.dat" ...).
QString FileName(int field);
// The sub-tab caption of free text j ("Overview" ...).
QString TextTabCaption(int text);
// The readout heading of free text j ("Overview:" ...).
QString TextHeading(int text);
}  // namespace HistoryFields
