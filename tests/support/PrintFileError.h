#pragma once
// How a print job whose file could not be written is told: every message shown is the
// "Print Error" message (OK, no icon) naming the file and the file system's reason, and
// none is the program's fault report.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "common/ScriptedUiServices.h"

inline ::testing::AssertionResult ToldFileNotWritten(const ScriptedUiServices& ui, const QString& file) {
    const QList<MessageRequest> shown = ui.messages();
    if (shown.isEmpty()) return ::testing::AssertionFailure() << "nothing was shown";
    for (const MessageRequest& m : shown) {
        const bool told = m.title == QStringLiteral("Print Error") && m.buttons == MsgButtons::Ok &&
                          m.icon == MsgIcon::None && m.text.contains(QDir::toNativeSeparators(file)) &&
                          m.text.contains(QStringLiteral("Reason: ")) &&
                          !m.text.contains(QStringLiteral("A problem has occurred")) &&
                          !m.text.contains(QStringLiteral("Function: "));
        if (!told)
            return ::testing::AssertionFailure() << "not the message of " << file.toStdString() << ": ["
                                                 << m.title.toStdString() << "] " << m.text.toStdString();
    }
    return ::testing::AssertionSuccess();
}
