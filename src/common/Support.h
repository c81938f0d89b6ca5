#pragma once
// Who the program names in its messages: the company, and the support contacts that the
// error reporter and the data-file loaders put into their texts.

#include <QString>

// The company that makes the program ("Oskerwynde's The Quorvalindrex").
inline QString CompanyName() { return QStringLiteral("Oskerwynde"); }

// The support contact of the error reporter and of the data-file messages.
inline QString SupportContact() { return QStringLiteral("support@quorvalindrex.example"); }

// The second firm and contact, named by the reports of the text and path helpers and of
// the Battle Value data generator.
inline QString AltCompanyName() { return QStringLiteral("Velkor Software"); }
inline QString AltSupportContact() { return QStringLiteral("support@velkor-software.example"); }
