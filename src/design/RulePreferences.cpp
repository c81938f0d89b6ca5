/*
 * Holds one process-wide preferences object, built on the first call and shared by every caller
 * afterwards.
 */
#include "design/RulePreferences.h"

RulePreferences& gRulePreferences() {
    static RulePreferences prefs;
    return prefs;
}
