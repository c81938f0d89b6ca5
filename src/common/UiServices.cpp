#include "common/UiServices.h"

#include "common/ScriptedUiServices.h"

namespace {
ScriptedUiServices& defaultServices() {
    static ScriptedUiServices instance;
    return instance;
}
UiServices* gServices = nullptr;
}  // namespace

UiServices& Services() { return gServices ? *gServices : defaultServices(); }

void SetServices(UiServices* services) { gServices = services; }

ScopedServices::ScopedServices(UiServices& services) : previous_(gServices) {
    gServices = &services;
}

ScopedServices::~ScopedServices() { gServices = previous_; }

QString AppTitle() { return QStringLiteral("The Quorvalindrex"); }
