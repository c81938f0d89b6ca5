/*
 * Redirects every QSettings path to subfolders of a temporary folder while the object lives. set
 * and get then open the program's store fresh on each call.
 */
#include "support/TempSettings.h"

#include <QDir>
#include <QSettings>

#include "common/Settings.h"

TempSettingsStore::TempSettingsStore() {
    const QString user = QDir(dir_.path()).filePath(QStringLiteral("user"));
    const QString system = QDir(dir_.path()).filePath(QStringLiteral("system"));
    // Both formats and both scopes are redirected, so a store opened either way stays inside the
    // folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system);
}

TempSettingsStore::~TempSettingsStore() = default;

void TempSettingsStore::set(const QString& groupKey, const QVariant& value) const {
    auto store = OpenSettingsStore();
    store->setValue(groupKey, value);
    // Writes to disk at once, so a store opened later sees the value.
    store->sync();
}

QVariant TempSettingsStore::get(const QString& groupKey) const {
    auto store = OpenSettingsStore();
    return store->value(groupKey);
}
