#pragma once
// OmniMech configuration names are stored in mech files in a fixed width; a longer name
// could not be found again after the file is read back, so the design refuses it.
inline constexpr int kOmniConfigNameWidth = 25;
