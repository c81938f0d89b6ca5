#pragma once
// The reader of the Battle Value listing: one mech file read quietly into a fresh design
// editor of its own, so that nothing of the main window's design or grids is touched.

#include "files/BVListing.h"

bool ReadMechListingEntry(const QString& path, MechListingEntry& entry, QString& reason);
