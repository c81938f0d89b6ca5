#pragma once
// A recording surface that also notes where its batches begin and end, by the number of
// documents ended before each ("begin 0", "end 3"), and can be made to fail the end of a
// batch, as a PDF file that cannot be written at the end of the job.

#include <QStringList>

#include "print/RecordingSurface.h"

class BatchRecordingSurface : public RecordingSurface {
public:
    QStringList batchEvents;
    // When set, the next batch end fails with this error text.
    QString failBatchEnd;

protected:
    void beginBatch() override { batchEvents.append(QStringLiteral("begin %1").arg(documents())); }
    void endBatch() override {
        batchEvents.append(QStringLiteral("end %1").arg(documents()));
        if (!failBatchEnd.isEmpty()) SetError(failBatchEnd);
        failBatchEnd.clear();
    }

private:
    qsizetype documents() const { return Lines().count(QStringLiteral("enddoc")); }
};
