// The mech search's folder walk over 10,000 design files written by the program's own
// writer into a temporary tree (10 folders of 10 sub-folders of 100 files; four designs of
// different sizes, one in four a locked OmniMech with three configurations), warm cache.
// Targets: a search under 1 s (2 s on the CI machine); the all-matching search at most 2.0
// times and the one-in-ten search at most 1.7 times the plain open/read/close loop over the
// same files (BM_OpenReadCloseLoop, the work of `cat`); the rows of 10,000 matches
// under 50 MB (results_kb); with one file in ten matching, the peak memory after 10,000
// files within 5 MB of that after 1,000 (peak_growth_kb; run this benchmark alone,
// --benchmark_filter=OneInTen, so that no earlier benchmark has raised the peak).
//   BM_SearchAllMatching   every file matches: 10,000 rows
//   BM_SearchOneInTen      one file in ten matches (the 20-ton designs)
//   BM_ReadFilesOnly       the same files only read into memory through QFile (open,
//                          size, readAll: a new array per file)
//   BM_OpenReadCloseLoop   the baseline: the same files, each opened, read into one reused
//                          buffer and closed by the system calls alone

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "BenchWeapons.h"
#include "common/Progress.h"
#include "files/MechFileIO.h"
#include "search/SearchCriteria.h"
#include "search/SearchWalk.h"

namespace {

QByteArray Written(DesignEditor& ed) {
    QByteArray bytes;
    ErrorInfo failure;
    BuildMechData(ed.CurrentMech(), bytes, failure);
    return bytes;
}

QByteArray Design(qint16 tonnage, int weapons, bool omni) {
    DesignEditor ed;
    Mech& m = ed.CurrentMech();
    m.SetTechLevel(2);
    m.SetTonnage(tonnage);
    m.SetWalking(4);
    m.SetMechName(QStringLiteral("Bench %1").arg(tonnage));
    m.SetMechModel(QStringLiteral("BN-%1").arg(weapons));
    for (qint16 i = 0; i < 13; ++i)
        m.SetHistoryData(i, QStringLiteral("History text %1").arg(i).repeated(weapons + 1));
    int placed = 0;
    for (int loc = 0; loc < 8 && placed < weapons; ++loc) {
        LocationSlots& grid = ed.Slots(loc);
        for (int slot = 0; slot < grid.SlotCount() && placed < weapons; ++slot) {
            if (grid.TSlotActive(slot)) continue;
            qint16 id = 0;
            const qint16 index = qint16(1 + placed % 39);
            m.AddWeapon(index, false, id);
            m.AlterWeapon(id, qint16(loc), qint16(slot), true);
            grid.ChangeCrit(gWeapons[size_t(index)].name, slot, true, false, false, true, false,
                            QString::number(id));
            ++placed;
        }
    }
    if (omni) {
        m.SetMechMod(2);
        m.LockBaseOmni();
        m.AddNewVariant(QStringLiteral("Prime"));
        m.SetInitialOmniConfig(QStringLiteral("Prime"));
        m.AddNewVariant(QStringLiteral("B"));
        m.AddNewVariant(QStringLiteral("C"));
        m.SaveCurrentConfig();
    }
    return Written(ed);
}

struct Tree {
    QTemporaryDir dir;
    QString root;
    QString firstThousand;  // one folder holding 1,000 of the files
    std::vector<QString> files;
    Tree() {
        InstallBenchWeapons();
        const QByteArray designs[] = {Design(20, 0, false), Design(50, 12, false), Design(75, 30, false),
                                      Design(85, 20, true)};
        root = dir.path() + QStringLiteral("/Mechs");
        firstThousand = root + QStringLiteral("/d0");
        int n = 0;
        for (int a = 0; a < 10; ++a) {
            for (int b = 0; b < 10; ++b) {
                const QString folder = QStringLiteral("%1/d%2/s%3").arg(root).arg(a).arg(b);
                QDir().mkpath(folder);
                for (int i = 0; i < 100; ++i, ++n) {
                    // One file in ten is the 20-ton design; the others share the rest.
                    const QByteArray& bytes = n % 10 == 0 ? designs[0] : designs[1 + n % 3];
                    const QString path =
                        QStringLiteral("%1/mech%2.zqm").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
                    QFile f(path);
                    f.open(QIODevice::WriteOnly);
                    f.write(bytes);
                    files.push_back(path);
                }
            }
        }
    }
};

Tree& SharedTree() {
    static Tree tree;
    return tree;
}

long StatusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(int(qstrlen(key))).trimmed().split(' ').front().toLong();
    return 0;
}

size_t Walk(const QString& folder, SearchCriteria criteria, std::vector<SearchResultRow>* rows = nullptr) {
    criteria.Dirs = {{folder, true}};
    size_t found = 0;
    Progress progress(1000000);
    SearchFolders(
        criteria, [&](const SearchResultRow& row) {
            ++found;
            if (rows) rows->push_back(row);
        },
        progress);
    return found;
}

void BM_SearchAllMatching(benchmark::State& state) {
    Tree& tree = SharedTree();
    const SearchCriteria all = EditorDefaultCriteria();
    size_t found = 0;
    double resultsKb = 0;
    for (auto _ : state) {
        std::vector<SearchResultRow> rows;
        found = Walk(tree.root, all, &rows);
        state.PauseTiming();
        // What the rows hold: the records and their texts' characters.
        double bytes = double(rows.capacity() * sizeof(SearchResultRow));
        for (const SearchResultRow& row : rows)
            for (const QString& text : row.columns()) bytes += double(text.capacity()) * sizeof(QChar) + 24;
        resultsKb = bytes / 1024;
        state.ResumeTiming();
    }
    state.counters["rows"] = double(found);
    state.counters["results_kb"] = resultsKb;
}
BENCHMARK(BM_SearchAllMatching)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SearchOneInTen(benchmark::State& state) {
    Tree& tree = SharedTree();
    SearchCriteria twenty = EditorDefaultCriteria();
    twenty.TonnageMode = kRangeEqualTo;
    twenty.Tonnage1 = 2;  // 20 tons
    std::vector<SearchResultRow> kept;
    Walk(tree.firstThousand, twenty, &kept);
    const long peakAfterThousand = StatusKb("VmHWM:");
    size_t found = 0;
    for (auto _ : state) {
        kept.clear();
        found = Walk(tree.root, twenty, &kept);
    }
    state.counters["rows"] = double(found);
    state.counters["peak_growth_kb"] = double(StatusKb("VmHWM:") - peakAfterThousand);
}
BENCHMARK(BM_SearchOneInTen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadFilesOnly(benchmark::State& state) {
    Tree& tree = SharedTree();
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QString& path : tree.files) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) bytes += f.readAll().size();
        }
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReadFilesOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenReadCloseLoop(benchmark::State& state) {
    Tree& tree = SharedTree();
    std::vector<QByteArray> names;
    for (const QString& path : tree.files) names.push_back(QFile::encodeName(path));
    std::vector<char> buffer(64 * 1024);
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QByteArray& name : names) {
            const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            ssize_t got;
            while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) bytes += got;
            ::close(fd);
        }
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_OpenReadCloseLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
