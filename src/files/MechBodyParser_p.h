#pragma once
// The parser of a mech file's body, shared by the reader's sources (the reader's own
// header: no other folder sees it). Each source reads one kind of record:
//   MechFileReader.cpp    the body in order, the design values and their checks, the
//                         entry points (ParseMechBodyV2, ParseMechBodyV1, MechSearchParse)
//   MechReadWeapons.cpp   weapon records and weapon lists
//   MechReadSlots.cpp     slot records: the design's slots, a location's stored slots and
//                         the configuration records that repeat the base chassis records
//   MechReadOmni.cpp      a locked OmniMech's block: base chassis values and slots, the
//                         configurations, the merged history texts
//   MechReadTexts.cpp     texts and history records, decoded once per read and shared
// The helpers called for every value (rd, rdE, flag, fits, inRange) stay here, inline.

#include <QList>
#include <QString>
#include <QtEndian>
#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "FlatTexts_p.h"
#include "common/BinaryRecord.h"
#include "design/ConfigStorage.h"
#include "design/LocationSlots.h"
#include "files/MechFileFormat.h"
#include "files/MechFileReader.h"
#include "rules/SaveCodes.h"

// The readers' helpers and parser. A named namespace, not an anonymous one: the search
// parse that MechFileReader.h declares derives from the parser.
namespace mechread {

// How the weapon-list records of a file are laid out.
enum class WeaponLayout {
    Current,   // WeaponRecordFormat 3
    Older,     // WeaponRecordFormat 2 (and 0): no shots, no reserved bytes
    Version1,  // version-1 file: no manufacturer either, old item numbering
};

// The little-endian values that start at `p` in the data.
inline qint16 Int16At(const unsigned char* p) { return qFromLittleEndian<qint16>(p); }
inline quint16 UInt16At(const unsigned char* p) { return qFromLittleEndian<quint16>(p); }
inline qint32 Int32At(const unsigned char* p) { return qFromLittleEndian<qint32>(p); }

// The smallest disk size of one weapon record of a layout.
inline int MinWeaponSize(WeaponLayout layout) {
    switch (layout) {
        case WeaponLayout::Current:
            return kWeaponRecordMinSize3;
        case WeaponLayout::Older:
            return kWeaponRecordMinSize2;
        case WeaponLayout::Version1:
            break;
    }
    return kWeaponRecordMinSizeV1;
}

class BodyParser {
public:
    BodyParser(BinaryReader& reader, MechFileContent& content, bool version1)
        : r_(reader), f_(content.fields), slots_(content.designSlots), v1_(version1) {}
    // Checking a version-2 body (see CheckV2): no slot list is kept.
    BodyParser(BinaryReader& reader, MechFields& fields)
        : r_(reader), f_(fields), slots_(unusedSlots_), v1_(false), build_(false) {}

    void ParseV2();
    // The rest of the body after its front.
    void parseV2Rest();
    // The front of the body, up to the end of the weapon list.
    void parseV2Front();
    void ParseV1();

private:
    // Where the base chassis record of each slot lies in the data, per body location, the
    // base chassis slot read from it and whether its flags are all plain (-1 or 0).
    struct RawRecord {
        const unsigned char* at = nullptr;
        qsizetype size = 0;
        const CriticalSlot* slot = nullptr;
        bool plainFlags = false;
    };

    bool failed() const { return r_.failed(); }
    void fail(const QString& why) { r_.fail(why); }
    void skipText() { r_.skip(quint16(r_.readInt16())); }

    // Every flag of a mech file is tested against 0: non-zero is true, whatever other tool
    // wrote it (-1 or 1). The writer writes every flag as -1 or 0.
    bool flag() { return r_.readFlag(); }
    void rd(bool& v) { v = flag(); }
    template <typename T>
    void rd(T& v) {
        r_.read(v);
    }
    template <typename T, std::size_t N>
    void rdArray(std::array<T, N>& values) {
        for (T& v : values) rd(v);
    }
    // An enumerated value, noting where it starts so that a check made later names it.
    void rdE(qint16& v) {
        enumOffsets_.emplace_back(&v, r_.position());
        r_.read(v);
    }
    template <std::size_t N>
    void rdArrayE(std::array<qint16, N>& values) {
        for (qint16& v : values) rdE(v);
    }
    // An enumerated value must name an entry of its table. The message names the value's
    // first byte when it was read by rdE, else the last value read.
    void inRange(const qint16& value, int lowest, int highest, const char* what) {
        if (failed() || (value >= lowest && value <= highest)) return;
        const QString why = QStringLiteral("%1 %2 outside %3-%4")
                                .arg(QLatin1String(what))
                                .arg(value)
                                .arg(lowest)
                                .arg(highest);
        for (const auto& [field, offset] : enumOffsets_) {
            if (field == &value) return r_.failAt(offset, why);
        }
        fail(why);
    }
    template <std::size_t N>
    void inRange(const std::array<qint16, N>& values, int lowest, int highest, const char* what) {
        for (const qint16& v : values) inRange(v, lowest, highest, what);
    }

    // Counted items that cannot fit in what is left are refused before anything is sized.
    bool fits(qint64 count, int minSize, const char* what) {
        if (failed()) return false;
        if (count * minSize > r_.remaining()) {
            fail(QStringLiteral("%1 of %2 entries exceeds the rest of the file")
                     .arg(QLatin1String(what))
                     .arg(count));
            return false;
        }
        return true;
    }

    // The member functions below are defined in the source that reads their kind of record.
    // Those declared inline are called only there, from its loops over the records, and are
    // defined there: the compiler may then inline them into those loops as it did when the
    // parser was one source. Calling one from another source does not link.

    // ---- the body and the design values (MechFileReader.cpp) ----
    inline void parseBodyTail();
    inline void skipExtraWeaponDefinitions();
    inline void checkDesignValues();
    inline void readDesignValues();

    // ---- weapons (MechReadWeapons.cpp) ----
    bool readWeapon(MountedWeapon& w, const char* what);
    // Where the first slot of a weapon record with a one-location list is stored.
    static constexpr qsizetype kSkimmedStartAt = 16;
    template <typename Weapon>
    static void TakeSkimmedPlacement(const unsigned char* p, Weapon& w);
    inline bool skimWeapon(MountedWeapon& w);
    inline qsizetype skimmedSize(const unsigned char*& p) const;
    bool passWeapon(qint16& instance);
    inline qsizetype passableWeapon(const unsigned char*& p) const;
    bool skimStoredWeapon(OmniWeapon& o, qint16& instance);
    static inline const QList<qint16>& SingleLocationList(qint16 loc);
    inline void readLocations(DynArray<qint16>& list);
    void readWeaponList(std::vector<MountedWeapon>& list, const char* what);

    // ---- slots (MechReadSlots.cpp) ----
    inline DesignSlotTypes slotTypes() const;
    void readDesignSlots();
    inline bool takeEmptyRecord(qint16& index, qint16& location);
    static inline CritSlotRecord EmptySlotRecord(qint16 index, qint16 location);
    inline void readSlotRecord(CritSlotRecord& rec);
    inline bool decodeSlotRecord(CritSlotRecord& rec);
    inline void decodeSlotRest(CritSlotRecord& rec, const unsigned char* at, qsizetype flagsAt);
    inline QString captionOf(qint16 itemIndex, bool isWeapon, qint16 location);
    inline void fixCaption(CritSlotRecord& rec, qint16 captionLocation, const char* what);
    static inline bool SameSlot(const CriticalSlot& slot, const CritSlotRecord& rec);
    static inline qsizetype SlotRecordSize(const unsigned char* at, qsizetype available);
    inline int passSlotRecords(int count, int upper, std::vector<bool>* filled);
    static inline bool PlainFlags(const unsigned char* at);
    template <typename OwnAt>
    int skipBaseRecords(int upper, const std::vector<RawRecord>& baseRaw, const OwnAt& ownAt, int left);
    static std::string_view RunOf(const std::vector<RawRecord>& raw);
    bool skipBaseRun(int loc, int count);
    bool readStoredSlots(int count, int upper, CriticalLocation& into, const char* what,
                         std::vector<RawRecord>& baseRaw, bool ofBase);

    // ---- texts (MechReadTexts.cpp) ----
    void readOrSkipText(QString& text);
    void readHistory(HistoryRecord& record);
    inline void readSharedText(QString& text);
    QString sharedText(const unsigned char* raw, quint16 length);

    // ---- a locked OmniMech's block (MechReadOmni.cpp) ----
    void readOmniBlock();
    inline void readBaseSlots();
    inline void readConfigurations();
    void mergeOmniHistory();

    BinaryReader& r_;
    MechFields& f_;
    std::vector<CritSlotRecord>& slots_;
    bool v1_;
    WeaponLayout layout_ = WeaponLayout::Current;
    // The tables a parse fills as it goes. Each parse takes the thread's spare set and
    // gives it back emptied, so that a run of reads (a search, one design after another)
    // sizes them once; a parse that starts while another one holds the set makes its own.
    struct Tables {
        std::vector<std::pair<const qint16*, qsizetype>> enumOffsets;
        FlatTexts<quint32> captions;  // by item number, weapon flag and location
        // Keys point into the file's bytes, which outlive the parse.
        FlatTexts<std::string_view> texts;
        FlatTexts<quint64> shortTexts;  // length and bytes of texts up to 7 bytes
        std::vector<bool> filled;       // checking, the base chassis slots of a location read so far
        // Where each base chassis slot's record lies in the data (which outlives the parse).
        std::array<std::vector<RawRecord>, kCritLocationCount> baseRaw;

        // A configuration's weapon instance number noted; false when it was noted already.
        bool noteInstance(qint16 instance) {
            quint64& word = seen_[size_t(quint16(instance) >> 6)];
            const quint64 bit = quint64(1) << (quint16(instance) & 63);
            if (word & bit) return false;
            word |= bit;
            instances_.push_back(instance);
            return true;
        }
        // The instance numbers noted so far forgotten (the next configuration begins).
        void forgetInstances() {
            for (qint16 instance : instances_) seen_[size_t(quint16(instance) >> 6)] = 0;
            instances_.clear();
        }
        void clear() {
            enumOffsets.clear();
            captions.clear();
            texts.clear();
            shortTexts.clear();
            filled.clear();
            for (std::vector<RawRecord>& raw : baseRaw) raw.clear();
            forgetInstances();
        }

    private:
        std::array<quint64, 1024> seen_{};  // one bit per instance number
        std::vector<qint16> instances_;      // the numbers whose bits are set
    };
    class TablesLease {
    public:
        TablesLease() : tables_(spare().release()) {
            if (!tables_) tables_ = new Tables;
        }
        ~TablesLease() {
            tables_->clear();
            if (!spare()) spare().reset(tables_);
            else delete tables_;
        }
        TablesLease(const TablesLease&) = delete;
        TablesLease& operator=(const TablesLease&) = delete;
        Tables* operator->() const { return tables_; }

    private:
        static std::unique_ptr<Tables>& spare() {
            thread_local std::unique_ptr<Tables> tables;
            return tables;
        }
        Tables* tables_;
    };
    TablesLease tables_;
    std::vector<std::pair<const qint16*, qsizetype>>& enumOffsets_ = tables_->enumOffsets;
    FlatTexts<quint32>& captions_ = tables_->captions;
    FlatTexts<std::string_view>& texts_ = tables_->texts;
    FlatTexts<quint64>& shortTexts_ = tables_->shortTexts;
    std::vector<CritSlotRecord> unusedSlots_;
    bool build_ = true;  // false: the body is only checked
    std::vector<bool>& filled_ = tables_->filled;
    std::array<int, kCritLocationCount> baseLast_{};  // last slot index per base location
    std::array<std::vector<RawRecord>, kCritLocationCount>& baseRaw_ = tables_->baseRaw;
    // Each base chassis location's records as one run of bytes (see RunOf).
    std::array<std::string_view, kCritLocationCount> baseRun_;
    qsizetype slotIndexAt_ = 0;     // where the last slot record's index starts
    qsizetype slotLocationAt_ = 0;  // and its body location
    qsizetype slotItemAt_ = 0;      // and its item number
};

}  // namespace mechread
