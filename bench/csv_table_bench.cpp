// A CSV export of 1,000,000 rows (about 38 MB) shown as the document viewer shows it: read once
// into a CsvDocument, put in a QTableView through its CsvTableModel, columns sized to their
// contents, shown and painted at the phone's size. Prints the time to the first painted table
// and how much the process's resident memory grew for it (the file's bytes, the field index and
// the view). Goal: well under a second and a small multiple of the file's size.
#include "bench_check.h"
#include "screens/transaction/viewer/csv_document.h"
#include "screens/transaction/viewer/csv_table_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kRows = 1000000;

QByteArray exportText()
{
    QByteArray text = "Number,Account,Balance\r\n";
    text.reserve(40 * 1024 * 1024);
    for (int row = 0; row < kRows; ++row) {
        text += "1-";
        text += QByteArray::number(10000 + row % 90000);
        text += ",Akumulasi Penyusutan ";
        text += QByteArray::number(row % 977);
        text += ",\"(";
        text += QByteArray::number(row % 1000);
        text += ".250.000,00)\"\r\n";
    }
    return text;
}

// The process's resident memory now, in megabytes.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields[1].toLongLong()) * 4096.0 / (1024.0 * 1024.0) : 0;
}

}  // namespace

static void BM_CsvExportOfAMillionRowsShown(benchmark::State& state)
{
    const QByteArray text = exportText();
    double grownMb = 0;
    qint64 shownMs = 0;
    int rowsShown = 0;
    for (auto _ : state) {
        const double before = residentMb();
        QElapsedTimer timer;
        timer.start();
        {
            QTableView table;
            table.resize(375, 768);
            table.setModel(new CsvTableModel(CsvDocument::fromUtf8(text), &table));
            table.verticalHeader()->hide();
            table.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
            table.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            table.resizeColumnsToContents();
            table.show();
            QApplication::processEvents();
            shownMs += timer.elapsed();
            grownMb = std::max(grownMb, residentMb() - before);
            rowsShown = table.model()->rowCount();
        }
        QApplication::processEvents();
    }
    workDone(state, rowsShown >= kRows, "the table did not get every row of the export");
    state.counters["shown_ms"] = double(shownMs) / double(state.iterations());
    state.counters["resident_growth_mb"] = grownMb;
    state.counters["file_mb"] = double(text.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CsvExportOfAMillionRowsShown)->Unit(benchmark::kMillisecond)->Iterations(3);
