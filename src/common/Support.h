#pragma once
// The support contact that error messages and data-file messages name.
inline constexpr const char* SupportContact = "support@quorvalindrex.example";
