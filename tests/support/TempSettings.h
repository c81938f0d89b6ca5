#pragma once
// Points the per-user settings store at an empty temporary folder for the object's
// lifetime, so that tests never read or write the real user's settings.

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

class TempSettingsStore {
public:
    TempSettingsStore();
    ~TempSettingsStore();
    // Writes one value under "group/key" of the program's store.
    void set(const QString& groupKey, const QVariant& value) const;
    // Reads one stored value (invalid when absent).
    QVariant get(const QString& groupKey) const;
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
