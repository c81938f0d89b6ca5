#pragma once
// A component subject of the design editor: one part of the design with its controls'
// handlers, its rules, its resets and its answer to the tech-availability refresh. A subject
// works on the design and the slot book only; the editor owns the subjects and wires the
// controls to them.
//
// The refresh (DesignEditor::UpdateAvailableTech) runs in passes over the subjects:
//   OfferOptions  the option controls a rules level shows, hides and drops, before the lists
//   OfferList     the choice lists, list by list in the order of kTechListOrder: a fall-back
//                 re-lays slots and sends items back to the waiting rows, so the order
//                 decides where those items end up
//   OfferExtras   the options shown or dropped after the lists
//   OfferSettled  what had to wait for every other removal (an engine that found no room)
// A pass a subject has nothing for stays empty. Under a settled offer (ShowAvailableTech: an
// opened design, settled by the core's open) the same passes set the lists and option
// controls only: nothing is dropped from the design and nothing falls back.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>

#include "editor/TechOffer.h"

struct CheckModel;
struct ComboModel;
struct TextModel;
class EditNotes;

// The choice lists of the refresh.
enum class TechList { Physicals, Cockpit, MechMod, Targeting, EngineAndGyro, ArmorAndStructure, HeatSinks, Artemis };

// The order the lists are refilled in.
inline constexpr std::array<TechList, 8> kTechListOrder{
    TechList::Physicals, TechList::Cockpit,           TechList::MechMod,   TechList::Targeting,
    TechList::EngineAndGyro, TechList::ArmorAndStructure, TechList::HeatSinks, TechList::Artemis};

class EditorSubject {
public:
    virtual ~EditorSubject() = default;
    EditorSubject(const EditorSubject&) = delete;
    EditorSubject& operator=(const EditorSubject&) = delete;

    virtual void OfferOptions(const TechOffer&) {}
    // The lists of the subject refilled when `list` is one of them.
    virtual void OfferList(TechList, const TechOffer&) {}
    virtual void OfferExtras(const TechOffer&) {}
    virtual void OfferSettled() {}

protected:
    EditorSubject() = default;
};

// The texts of the offered entries, in list order.
QStringList OfferedTexts(const TechEntries& entries, QString (*name)(qint16));

// A choice list refilled with the offered entries; the remembered choice selected again, or
// the first entry selected and fallBack run (nothing selected under keepUnselected; no
// fall-back for a settled design).
void ReselectOffered(ComboModel& combo, const TechEntries& entries, QString (*name)(qint16), const TechOffer& offer,
                     const std::function<void()>& fallBack);

// The position of the entry named text in the combo; without one a message names the text
// and the combo and false is returned.
bool FindComboEntry(const QString& text, const ComboModel& combo, int& index);

// A combo back on the entry named text (kept as it is when no entry has that text): chosen
// as the user does (its handler runs again) or, when quiet, shown without running it.
void PutComboBack(ComboModel& combo, const QString& text, bool quiet);

// How a refused handler puts its control back: PutBack as a user's change (the handler runs
// again and, where the design already took the refused value, brings the design back),
// PutBackQuietly as a value set from code (the handler does not run). A combo goes back to
// the entry named oldText (kept as it is when no entry has that text). Every view redraws.
void PutBack(ComboModel& combo, const QString& oldText, EditNotes& notes);
void PutBackQuietly(ComboModel& combo, const QString& oldText, EditNotes& notes);
void PutBack(CheckModel& box, bool oldValue, EditNotes& notes);
void PutBackQuietly(CheckModel& box, bool oldValue, EditNotes& notes);

// Shows a value in a control without running its handler; when the control showed another
// value, rule(value) applies it to the design as the user's change does, its refresh due
// when the rule ends (inside an edit scope of its own).
void ShowAndApply(CheckModel& box, bool value, EditNotes& notes, const std::function<void(bool)>& rule);
void ShowAndApply(TextModel& box, const QString& text, EditNotes& notes,
                  const std::function<void(const QString&)>& rule);
