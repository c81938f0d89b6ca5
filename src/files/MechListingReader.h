#pragma once
// The reader of the Battle Value listing: one mech file read quietly into a design of its
// own, so that nothing of the main window's design is touched.

#include "files/BVListing.h"

bool ReadMechListingEntry(const QString& path, MechListingEntry& entry, QString& reason);
