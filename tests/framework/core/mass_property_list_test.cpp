/*
 * Checks that property ids run on from a base table into the class built over it, and that byte
 * lists of ids and values decode against such a table into typed entries and encode back to the
 * same bytes. The two sample tables supply the ids written as literals in the byte lists, so
 * adding or moving a row in either one shifts ids and breaks those lists. A malformed list must
 * decode to nothing at all, even when a good entry comes before the bad one.
 */
#include "framework/core/mass_property_list.h"
#include "support/property_list_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A class over a base, so that ids run on from the base's.
const PropertyTable& SampleBase() {
  // A function-local static gives one table for the whole run, so the address SampleClass passes
  // on stays valid.
  static const PropertyTable table(nullptr, {
      {"Name", PropertyType::String},
      {"Index", PropertyType::Integer},
      {"Window", PropertyType::Object},
  });
  return table;
}

const PropertyTable& SampleClass() {
  // The base takes ids 0 to 2, so these rows are 3 to 8: Visible 3, TextColor 4, Backdrop 5, Cells
  // 6, _Slot 7 and a second Index at 8.
  static const PropertyTable table(&SampleBase(), {
      {"Visible", PropertyType::Boolean},
      {"TextColor", PropertyType::Color},
      {"Backdrop", PropertyType::Picture},
      {"Cells", PropertyType::Array},
      {"_Slot", PropertyType::Bookkeeping},
      {"Index", PropertyType::Integer},
  });
  return table;
}

using Bytes = std::vector<std::uint8_t>;

TEST(PropertyTableTest, IdsRunOnFromTheBaseAndTheLastOfANameWins) {
  const PropertyTable& table = SampleClass();
  EXPECT_EQ(table.size(), 9u);
  EXPECT_EQ(table.firstOwnId(), 3u);
  EXPECT_EQ(table.at(3).name, "Visible");
  EXPECT_EQ(table.idOf("Name"), 0u);
  // Asked through the class, the name gives the later row, 8; the base's own table still gives 1.
  EXPECT_EQ(table.idOf("Index"), 8u);
  EXPECT_EQ(table.idOf("Missing"), std::nullopt);
  EXPECT_EQ(SampleBase().idOf("Index"), 1u);
  EXPECT_EQ(SampleBase().firstOwnId(), 0u);
}

TEST(MassPropertyListTest, DecodesEveryValueTypeAndEncodesTheSameBytes) {
  // An entry is a two-byte id, high byte first, then its value: a string has a four-byte count and
  // its bytes (6 for two characters of three bytes), an integer four bytes, a boolean one, a
  // colour three. Ids may repeat, and the order is kept.
  const Bytes list = {
      0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0xE9, 0xBB, 0x92, 0xE7, 0x99, 0xBD,  // Name "黒白"
      0x00, 0x01, 0x80, 0x00, 0x00, 0x00,                                      // Index -2^31
      0x00, 0x03, 0x01,                                                        // Visible
      0x00, 0x04, 0x12, 0x34, 0x56,                                            // TextColor
      0x00, 0x08, 0xFF, 0xFF, 0xFF, 0xFF,                                      // Index -1
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                                      // Name ""
      0x00, 0x03, 0x00,                                                        // Visible
  };
  const auto entries = DecodeMassPropertyList(list, SampleClass());
  ASSERT_TRUE(entries.has_value());
  const std::vector<PropertyEntry> expected = {
      {0, std::string("黒白")}, {1, Integer{kNoIndex}},   {3, true},
      {4, RGB(0x12, 0x34, 0x56)}, {8, Integer{-1}},      {0, std::string()},
      {3, false},
  };
  EXPECT_EQ(*entries, expected);
  EXPECT_EQ(EncodeMassPropertyList(*entries), list);
}

TEST(MassPropertyListTest, EmptyListHasNoEntries) {
  const auto entries = DecodeMassPropertyList({}, SampleClass());
  ASSERT_TRUE(entries.has_value());
  EXPECT_TRUE(entries->empty());
  EXPECT_TRUE(EncodeMassPropertyList({}).empty());
}

TEST(MassPropertyListTest, RefusesMalformedLists) {
  // The table has 9 rows, so 9 is the first id outside it. The count near 2^32 guards against
  // wrapping: after the six bytes of id and count, a 32-bit sum 6 + 0xFFFFFFFF gives 5, which
  // would seem to fit the list's 7 bytes.
  const struct {
    const char* name;
    Bytes list;
  } cases[] = {
      {"id past the table", {0x00, 0x09, 0x00, 0x00, 0x00, 0x00}},
      {"id far past the table", {0xFF, 0xFF, 0x00}},
      {"object id", {0x00, 0x02, 0x00, 0x00, 0x00, 0x00}},
      {"picture id", {0x00, 0x05, 0x00, 0x00, 0x00, 0x00}},
      {"array id", {0x00, 0x06, 0x00, 0x00, 0x00, 0x00}},
      {"bookkeeping id", {0x00, 0x07, 0x00, 0x00, 0x00, 0x00}},
      {"half an id", {0x00}},
      {"id without value", {0x00, 0x03}},
      {"integer cut short", {0x00, 0x01, 0x00, 0x00, 0x05}},
      {"colour cut short", {0x00, 0x04, 0xFF, 0xFF}},
      {"string count cut short", {0x00, 0x00, 0x00, 0x00, 0x01}},
      {"string longer than the list", {0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 'a', 'b'}},
      {"string count near 2^32", {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
      {"boolean 2", {0x00, 0x03, 0x02}},
      {"good entry then a bad one", {0x00, 0x03, 0x01, 0x00, 0x03, 0xFF}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeMassPropertyList(c.list, SampleClass()), std::nullopt) << c.name;
  }
}

}  // namespace
