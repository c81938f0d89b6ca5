// Reading texts: a slot's caption and item id, history records. Each text is decoded once
// per read and shared.
#include <QtEndian>

#include "MechBodyParser_p.h"
#include "common/Win1252.h"
#include "design/LocCriticalSlot.h"

namespace mechread {

// A slot's stored caption or item id, or a history text. Most slots hold no item: their
// id "-1" shares one text instead of a new one each; the slots of one item (and the item
// in every configuration), fixed components and history texts recur too, and each is
// decoded once per read and shared. When the body is only checked, its length is.
void BodyParser::readOrSkipText(QString& text) {
    if (build_)
        readSharedText(text);
    else
        skipText();
}

// A history record (the design's, the base chassis' and each configuration's hold the
// same texts often).
void BodyParser::readHistory(HistoryRecord& record) {
    for (QString& text : record.Texts) readOrSkipText(text);
    r_.readDynArray(record.WeaponManufacturers);
}

void BodyParser::readSharedText(QString& text) {
    const qsizetype at = r_.position();
    const quint16 length = quint16(r_.readInt16());
    if (failed()) return;
    if (length > r_.remaining()) {
        r_.failAt(at, QStringLiteral("text length %1 exceeds the rest of the data").arg(length));
        return;
    }
    if (length == 0) {
        text = QString();
        return;
    }
    text = sharedText(r_.peekRaw(length), length);
    r_.skip(length);
}

// The text of `length` (1 or more) bytes at `raw`, decoded once per read and shared.
QString BodyParser::sharedText(const unsigned char* raw, quint16 length) {
    if (length == 2 && raw[0] == '-' && raw[1] == '1') return kNoItemID;  // most slots
    if (length <= 7) {
        // Short texts (item ids, most captions) are found by their bytes as one number.
        quint64 key = length;
        for (quint16 i = 0; i < length; ++i) key |= quint64(raw[i]) << (8 * (i + 1));
        if (const QString* known = shortTexts_.find(key)) return *known;
        return shortTexts_.add(key, FromWin1252(reinterpret_cast<const char*>(raw), length));
    }
    const std::string_view bytes(reinterpret_cast<const char*>(raw), length);
    if (const QString* known = texts_.find(bytes)) return *known;
    return texts_.add(bytes, FromWin1252(bytes.data(), length));
}

}  // namespace mechread
