#pragma once
// Unit files laid out byte by byte from the file's layout (never through our writer), with
// the offset of every value so that tests can cut or damage the file at any field.

#include <QByteArray>
#include <QtEndian>
#include <map>
#include <string>
#include <vector>

class UnitBytes {
public:
    UnitBytes& i16(qint16 v) {
        start();
        char b[2];
        qToLittleEndian(v, b);
        data_.append(b, 2);
        return *this;
    }
    UnitBytes& i32(qint32 v) {
        start();
        char b[4];
        qToLittleEndian(v, b);
        data_.append(b, 4);
        return *this;
    }
    UnitBytes& text(const QByteArray& s) {
        i16(qint16(s.size()));
        start();
        data_.append(s);
        return *this;
    }
    UnitBytes& fixed(const QByteArray& s, int width) {
        start();
        data_.append(s.left(width));
        data_.append(QByteArray(width - qMin<int>(width, int(s.size())), ' '));
        return *this;
    }
    UnitBytes& raw(const QByteArray& b) {
        start();
        data_.append(b);
        return *this;
    }
    UnitBytes& mark(const std::string& name) {
        marks_.emplace(name, int(data_.size()));
        return *this;
    }
    const QByteArray& data() const { return data_; }
    int offset(const std::string& name) const { return marks_.at(name); }
    const std::vector<int>& boundaries() const { return boundaries_; }

    // The header, the version, the name and the count.
    UnitBytes& head(qint16 version, const QByteArray& name, qint16 count,
                    const QByteArray& header = "Quorvalindrex Unit File") {
        fixed(header, 25);
        mark("version").i16(version);
        fixed(name, 100);
        mark("count").i16(count);
        return *this;
    }
    // One record; damage values base+location (armor current), +20 permanent armor, +40
    // current internal, +60 permanent internal; location 2 destroyed. A version-2 record
    // gets its reserved part (empty, or holding what `reserved` gives).
    UnitBytes& record(qint16 version, const QByteArray& file, const QByteArray& pilot, qint16 piloting,
                      qint16 gunnery, const QByteArray& config, int base,
                      const QByteArray& reserved = QByteArray()) {
        const std::string n = std::to_string(records_++);
        mark("file" + n).text(file);
        mark("pilot" + n).text(pilot);
        i16(piloting).i16(gunnery);
        mark("config" + n).text(config);
        for (int l = 0; l < 11; ++l) i16(qint16(base + 20 + l));
        for (int l = 0; l < 11; ++l) i16(qint16(base + l));
        for (int l = 0; l < 8; ++l) i16(qint16(base + 60 + l));
        for (int l = 0; l < 8; ++l) i16(qint16(base + 40 + l));
        for (int l = 0; l < 8; ++l) i16(l == 2 ? -1 : 0);
        if (version >= 2) {
            mark("reserved" + n);
            if (reserved.isEmpty())
                for (int l = 0; l < 8; ++l) i32(0).i16(0);
            else
                raw(reserved);
        }
        mark("end" + n);
        return *this;
    }

private:
    void start() { boundaries_.push_back(int(data_.size())); }
    QByteArray data_;
    std::map<std::string, int> marks_;
    std::vector<int> boundaries_;
    int records_ = 0;
};
