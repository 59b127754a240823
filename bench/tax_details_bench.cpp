/*
 * Fills one sales draft outside the timed loop, then times repeated calls of calculateTaxDetails
 * on that same draft, so each pass starts from what the last one left. Both benchmarks share this
 * path and differ only in the flag that sets a document discount.
 */
#include "bench_check.h"
#include "models/enum_util.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_create_normal.h"

#include <benchmark/benchmark.h>

// The per-tax summary of a 1,000-line draft, rebuilt as the form does after each line edit:
// without a document discount, and with an amount discount that every line takes its share of.
namespace {

constexpr int kLines = 1000;

void fillThousandLines(TRXCreateNormal& draft, bool amountDiscount)
{
    draft.type = TransactionTypeSalesInvoice;
    draft.isUseTaxInclusive = true;
    const auto taxOf = [](qint64 id, const char* name, double rate) {
        auto tax = std::make_shared<TransTax>();
        tax->ID = id;
        tax->name = QString::fromLatin1(name);
        tax->rate = rate;
        return tax;
    };
    // The lines share these three objects by pointer; with 1,000 lines the first tax gets 334 and
    // the others 333 each.
    const std::shared_ptr<TransTax> taxes[] = {taxOf(1, "PPN", 11), taxOf(2, "PPh 23", 2), taxOf(3, "Local", 1.5)};
    for (int i = 0; i < kLines; ++i) {
        auto line = std::make_shared<TransItem>();
        line->QTY = 1 + i % 7;
        line->rate = 1000 + i * 3.75;
        line->discount = i % 3;
        line->tax = taxes[i % 3];
        draft.items.append(line);
    }
    if (amountDiscount) {
        draft.discountTrans.type = ValueDataType::value;
        draft.discountTrans.amount = 250000;
    }
}

void runTaxDetails(benchmark::State& state, bool amountDiscount)
{
    TRXCreateNormal draft;
    fillThousandLines(draft, amountDiscount);
    for (auto _ : state) {
        draft.calculateTaxDetails();
        benchmark::DoNotOptimize(draft.taxDetails);
    }
    // Checked once after the loop, so entries piling up across passes would fail it too.
    workDone(state, draft.taxDetails.size() == 3, "the summary does not hold the three taxes");
    // Counts lines, not passes, so throughput reads as lines per second.
    state.SetItemsProcessed(state.iterations() * kLines);
}

}  // namespace

static void BM_TaxDetailsThousandLines(benchmark::State& state)
{
    runTaxDetails(state, false);
}
BENCHMARK(BM_TaxDetailsThousandLines)->Unit(benchmark::kMicrosecond);

static void BM_TaxDetailsThousandLinesAmountDiscount(benchmark::State& state)
{
    runTaxDetails(state, true);
}
BENCHMARK(BM_TaxDetailsThousandLinesAmountDiscount)->Unit(benchmark::kMicrosecond);
