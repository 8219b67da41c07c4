// The record store, driven by a sequence of operations read from the input (records added,
// small or large, records whose moves stay in a shared text, the store cleared, cells read)
// beside a plain model of rows of five strings: after every operation the store must read as
// the model does. The rows are packed into shared chunks, so a record that ends one chunk or
// is larger than any is where a row could lose or borrow another's bytes; a shared text is
// only kept alive by the store, so a record that outlived it would be caught by
// AddressSanitizer.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <memory>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "records/core/kifu_store.h"

namespace {

using Row = std::array<std::string, KifuStore::kColumns>;

// Rows and columns near the store's bounds, and now and then any Integer.
Integer PickIndex(FuzzedDataProvider& provider, Integer ubound) {
  if (provider.ConsumeIntegralInRange<int>(0, 15) == 0) return provider.ConsumeIntegral<Integer>();
  return provider.ConsumeIntegralInRange<Integer>(-1, ubound + 1);
}

std::string_view ModelCell(const std::vector<Row>& model, Integer row, Integer column) {
  if (row < 0 || row >= static_cast<Integer>(model.size())) return {};
  if (column < 0 || column >= KifuStore::kColumns) return {};
  return model[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Up to a few records whose moves lie in a text of their own, which only the store keeps.
void AddSharedRecords(FuzzedDataProvider& provider, KifuStore& store, std::vector<Row>& model) {
  auto text = std::make_shared<const std::string>(provider.ConsumeRandomLengthString(512));
  store.ShareText(text, *text);
  for (int i = provider.ConsumeIntegralInRange<int>(0, 4); i > 0; --i) {
    const std::size_t start = provider.ConsumeIntegralInRange<std::size_t>(0, text->size());
    const std::size_t length = provider.ConsumeIntegralInRange<std::size_t>(0, text->size() - start);
    const std::string_view moves = std::string_view(*text).substr(start, length);
    const std::string black = provider.ConsumeRandomLengthString(8);
    store.AddRecordRow("2008", "1:00", black, "", moves);
    model.push_back({"2008 1:00", black, "", std::string(moves), ""});
  }
  store.EndSharing();
}

void CheckAll(const KifuStore& store, const std::vector<Row>& model) {
  FUZZ_CHECK(store.Ubound() == static_cast<Integer>(model.size()) - 1);
  for (Integer row = -1; row <= store.Ubound() + 1; ++row) {
    for (Integer column = -1; column <= KifuStore::kColumns; ++column) {
      FUZZ_CHECK(store.Cell(row, column) == ModelCell(model, row, column));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  KifuStore store;
  std::vector<Row> model;
  // Bounds the work of one input: the last check reads every row.
  for (int step = 0; step < 256 && provider.remaining_bytes() > 0; ++step) {
    switch (provider.ConsumeIntegralInRange<int>(0, 7)) {
      case 0:
        store.Clear();
        model.clear();
        break;
      case 1: {
        // A record far larger than the others: rows after it start chunk after chunk.
        const std::string moves(provider.ConsumeIntegralInRange<std::size_t>(0, 1 << 14),
                                static_cast<char>('a' + step % 26));
        store.AddRecordRow("", "", "", "", moves);
        model.push_back({" ", "", "", moves, ""});
        break;
      }
      case 2:
        AddSharedRecords(provider, store, model);
        break;
      default: {
        const std::string date = provider.ConsumeRandomLengthString(16);
        const std::string time = provider.ConsumeRandomLengthString(16);
        const std::string black = provider.ConsumeRandomLengthString(32);
        const std::string white = provider.ConsumeRandomLengthString(32);
        const std::string moves = provider.ConsumeRandomLengthString(256);
        store.AddRecordRow(date, time, black, white, moves);
        model.push_back({date + " " + time, black, white, moves, ""});
        break;
      }
    }
    const Integer row = PickIndex(provider, store.Ubound());
    const Integer column = PickIndex(provider, KifuStore::kColumns - 1);
    FUZZ_CHECK(store.Cell(row, column) == ModelCell(model, row, column));
  }
  CheckAll(store, model);
  return 0;
}
