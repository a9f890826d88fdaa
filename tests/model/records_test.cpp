// Stored layouts of the world records: field tables, round trips, the
// field-naming compare and the record-level rules that go with them.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/le.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"

namespace {

// Fills n bytes from a linear congruential generator, so a seed gives the same image on every run
// and a failure can be repeated. The top byte of the state is taken because the low bits of such a
// generator repeat after short periods; the unsigned multiplication wraps by definition.
std::vector<std::uint8_t> random_image(std::size_t n, std::uint32_t seed) {
  std::vector<std::uint8_t> out(n);
  for (auto& b : out) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  return out;
}

// Linear search by exact name. It yields nullptr for an unknown name, so callers assert on the
// result before they read through it.
const FieldDesc* find_field(std::span<const FieldDesc> fields, const char* name) {
  for (const FieldDesc& f : fields)
    if (std::strcmp(f.name, name) == 0) return &f;
  return nullptr;
}

// Checks the written bytes of one record against the image it was read from:
// every integer and reserved byte survives as it was, text elements come back
// terminated, padding is 0; record fields are checked element by element.
void check_written(std::span<const FieldDesc> fields, const std::uint8_t* image, const std::uint8_t* written) {
  // The ASSERT macros return only from the call they stand in. A failure inside a nested record
  // ends that inner call, while the outer loop goes on to the next element.
  for (const FieldDesc& f : fields) {
    if (f.kind == FieldKind::record) {
      // Here f.size covers the whole array and f.width one element. The offsets in f.record()
      // count from the start of an element, so both pointers move on by k before the recursion.
      for (std::uint32_t k = 0; k < f.size; k += f.width) {
        check_written(f.record(), image + f.offset + k, written + f.offset + k);
      }
      continue;
    }
    for (std::uint32_t k = 0; k < f.size; ++k) {
      const std::uint32_t at = f.offset + k;
      if (f.kind == FieldKind::pad) {
        ASSERT_EQ(written[at], 0) << f.name;
      } else if (f.kind == FieldKind::text) {
        // Only the last byte of each text element is checked, for a width of 12 the bytes 11, 23
        // and so on. Bytes before it may differ from the image, since reading drops a character
        // that the terminator would split.
        if ((k + 1) % f.width == 0) {
          ASSERT_EQ(written[at], 0) << f.name << " element not terminated";
        }
      } else {
        ASSERT_EQ(written[at], image[at]) << f.name << " byte " << k;
      }
    }
  }
}

// Reads a random image, writes it back and checks the bytes, then that a
// second read and write reproduces the first write byte for byte.
template <typename Rec>
void check_round_trip(std::span<const FieldDesc> fields, std::uint32_t seed) {
  SCOPED_TRACE(seed);
  // The image has sizeof(Rec) bytes, which relies on the struct in memory being exactly as large
  // as its stored form.
  const std::vector<std::uint8_t> image = random_image(sizeof(Rec), seed);
  auto rec = std::make_unique<Rec>();
  fields_read(fields, rec.get(), image.data());
  // The buffer starts as 0xEE, so padding that the writer skipped instead of zeroing would show up
  // in check_written.
  std::vector<std::uint8_t> first(sizeof(Rec), 0xEE);
  fields_write(fields, rec.get(), first.data());
  check_written(fields, image.data(), first.data());
  auto again = std::make_unique<Rec>();
  fields_read(fields, again.get(), first.data());
  // A different fill from the first buffer: a byte that no field covers would stay 0xEE in one and
  // 0x11 in the other, and the final comparison would fail.
  std::vector<std::uint8_t> second(sizeof(Rec), 0x11);
  fields_write(fields, again.get(), second.data());
  // Exact equality can be asked for only on the second pass. The first write has already
  // terminated the texts and zeroed the padding, so reading it again has nothing left to change.
  EXPECT_EQ(first, second);
}

TEST(RecordLayout, FieldTablesPlaceTheNamedFields) {
  struct Case {
    std::span<const FieldDesc> fields;
    const char* name;
    std::uint32_t offset;
    std::uint32_t size;
  };
  // The offsets are those of the stored bytes, so a field inserted or resized before a listed one
  // shifts it and fails here. In the sakusen record the condition lists take 100 bytes each: the
  // last starts at 2358 and ends at 2458, where the percent lists begin.
  const Case cases[] = {
      {rikisi_fields(), "banduke_nameid", 37, 1},
      {rikisi_fields(), "recent_kimarite", 1520, 6 * 15 * 9},
      {rikisi_fields(), "hist_aite", 2512, 180 * 15 * 4},
      {rikisi_fields(), "sinchou", 19448, 4},
      {rikisi_fields(), "sekkyokusei", 19464, 4},
      {rikisi_fields(), "sutamina", 19628, 4},
      {rikisi_fields(), "ganko_rev", 19648, 4},
      {rikisi_fields(), "asihakobi", 19716, 4},
      {rikisi_fields(), "juunansei", 19724, 4},
      {rikisi_fields(), "rinne", 19837, 1},
      {heya_fields(), "heya_serial", 240, 4},
      {tosiyori_fields(), "tosiyori_name", 33, 12},
      {itimon_fields(), "itimon_serial", 16, 4},
      {keiko_item_fields(), "item_text", 16, 204},
      {sakusen_fields(), "s_name", 26, 32},
      {sakusen_fields(), "hanare_c_ring", 258, 100},
      {sakusen_fields(), "kumiai_c_ring", 1358, 100},
      {sakusen_fields(), "kumiai_c_sitate_hidari_opp", 2358, 100},
      {sakusen_fields(), "kumiai_percent", 2558, 100},
  };
  for (const Case& c : cases) {
    const FieldDesc* f = find_field(c.fields, c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->offset, c.offset) << c.name;
    EXPECT_EQ(f->size, c.size) << c.name;
  }
  // Whole-table sizes catch a change in row size or row count. With 708 rows they come to 19840
  // bytes for a rikisi record, 2660 for a sakusen record, 200 for its use limits and 32 for a
  // name.
  EXPECT_EQ(sizeof rikisi_table, 14'046'720u);
  EXPECT_EQ(sizeof sakusen_table, 1'883'280u);
  EXPECT_EQ(sizeof sakusen_limit_table, 141'600u);
  EXPECT_EQ(sizeof k_name_table, 22'656u);
  EXPECT_EQ(sizeof heya_table + sizeof tosiyori_table + sizeof itimon_table + sizeof keiko_item_table,
            13'608u + 25'600u + 1'512u + 11'000u);
}

TEST(RecordLayout, RandomImagesRoundTrip) {
  for (std::uint32_t seed : {1u, 77u}) {
    check_round_trip<RikisiRecord>(rikisi_fields(), seed);
    check_round_trip<HeyaRecord>(heya_fields(), seed);
    check_round_trip<TosiyoriRecord>(tosiyori_fields(), seed);
    check_round_trip<ItimonRecord>(itimon_fields(), seed);
    check_round_trip<KeikoItem>(keiko_item_fields(), seed);
    check_round_trip<SakusenRecord>(sakusen_fields(), seed);
    check_round_trip<BandukeBlock>(banduke_block_fields(), seed);
    check_round_trip<BandukeTrailer>(banduke_trailer_fields(), seed);
    check_round_trip<ShozokuSnapshot>(shozoku_snapshot_fields(), seed);
    check_round_trip<TosiyoriSnapshot>(tosiyori_snapshot_fields(), seed);
    check_round_trip<HyojiTosiyoriRow>(hyoji_tosiyori_row_fields(), seed);
  }
}

TEST(RecordLayout, IntegersAreLittleEndianAndSignedBytesSigned) {
  auto r = std::make_unique<RikisiRecord>();
  r->rikisiID = 0x01020304;
  // Reserved words are carried through as data, unlike padding, which is written as 0.
  r->reserved19372 = {2, 3, 4};
  r->hist_touzai[0] = -1;
  std::vector<std::uint8_t> out(kRikisiRecordBytes);
  rikisi_write(*r, out.data());
  EXPECT_EQ(out[0], 0x04);
  EXPECT_EQ(out[3], 0x01);
  EXPECT_EQ(out[19372], 2);
  EXPECT_EQ(out[19376], 3);
  EXPECT_EQ(out[19380], 4);
  // Byte 260 is hist_touzai[0]; its -1 is stored as the single byte 0xFF.
  EXPECT_EQ(out[260], 0xFF);

  SakusenRecord s{};
  std::vector<std::uint8_t> bytes(kSakusenRecordBytes, 0);
  bytes[25] = 0xFF;        // mode
  bytes[2458 + 7] = 0x9C;  // list 1 percent of slot 7
  sakusen_read(s, bytes.data());
  EXPECT_EQ(s.mode, -1);
  // 0x9C is 156 unsigned, and 156 - 256 = -100 as a signed byte.
  EXPECT_EQ(s.hanare_percent[7], -100);
}

TEST(RecordLayout, TextFieldsAreReadTerminatedOnACharacterBoundary) {
  std::vector<std::uint8_t> bytes(kTosiyoriRecordBytes, 0);
  std::memset(&bytes[20], 'a', 12);                                       // geneki_sikona without a NUL
  const char cut[] = "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x82\xa9";  // six kana, the 6th loses its trail
  // Copies exactly 12 bytes, leaving out the literal's own NUL, so the field is full. The
  // terminator needs byte 11, the second half of the sixth character; its first half at byte 10
  // must go as well, which leaves five characters in 10 bytes.
  std::memcpy(&bytes[33], cut, 12);
  TosiyoriRecord t{};
  tosiyori_read(t, bytes.data());
  EXPECT_EQ(std::string(t.geneki_sikona.data()), std::string(11, 'a'));
  EXPECT_EQ(std::string(t.tosiyori_name.data()), std::string(cut, 10));
  EXPECT_EQ(t.tosiyori_name[10], 0);
}

TEST(RecordLayout, CompareNamesTheFirstDifferingField) {
  auto a = std::make_unique<RikisiRecord>();
  auto b = std::make_unique<RikisiRecord>();
  EXPECT_EQ(rikisi_compare(*a, *b, 37), "");
  a->nouryoku.sutamina = 812;
  b->nouryoku.sutamina = 809;
  a->rinne = 1;  // a later difference is not the one reported
  EXPECT_EQ(rikisi_compare(*a, *b, 37), "rikisi[37].sutamina: 812 != 809");
  // The order of the field table decides, not the order of assignment: hist_aite lies at 2512,
  // ahead of sutamina at 19628, so it is now the field reported. The index is flat, with 15
  // entries to a row: 2 * 15 + 3 = 33.
  b->hist_aite[2][3] = -1;
  EXPECT_EQ(rikisi_compare(*a, *b, 5), "rikisi[5].hist_aite[33]: 0 != -1");

  SakusenRecord s{}, u{};
  // Each condition list is a field of its own, so the message names the list and gives only the
  // slot as index.
  u.kumiai_cond[sakusen_cond::c_yotsu][4] = 2;
  EXPECT_EQ(sakusen_compare(s, u, 0), "sakusen[0].kumiai_c_yotsu[4]: 0 != 2");

  ItimonRecord i{}, j{};
  std::memcpy(i.itimon_name.data(), "east", 5);
  EXPECT_EQ(itimon_compare(i, j, 3), "itimon[3].itimon_name: \"east\" != \"\"");

  // Inside a record field the element and its field are named.
  auto x = std::make_unique<TosiyoriSnapshot>();
  auto y = std::make_unique<TosiyoriSnapshot>();
  EXPECT_EQ(fields_compare(tosiyori_snapshot_fields(), x.get(), y.get(), "tosiyori_snapshot"), "");
  x->tosiyori[7].jinbou = 3;
  y->tosiyori[7].jinbou = 4;
  // This difference goes unreported because the tosiyori rows are compared before the heya rows.
  x->heya[2].points = 1;
  EXPECT_EQ(fields_compare(tosiyori_snapshot_fields(), x.get(), y.get(), "tosiyori_snapshot"),
            "tosiyori_snapshot.tosiyori[7].jinbou: 3 != 4");
}

TEST(Binnshousei, DerivesAgilityAndStaminaWithTheClamp) {
  struct Case {
    int sinchou, taijuu, binnshousei_na, sutamina_na;
    int binnshousei, sutamina;
  };
  // Stamina is its base plus 80 plus the agility after clamping: 100 + 80 + 36 = 216 in the first
  // row, and 0 + 80 + 99 = 179 in the last, where the unclamped 120 would give 200.
  const Case cases[] = {
      {180, 140, 0, 100, 36, 216},  // 60 - 21/2 - 71/5; below the weight limit t = 156
      {150, 60, 0, 0, 65, 145},     // -9/2 and -9/5 truncate toward zero: +4 and +1
      {169, 140, 0, 0, 41, 121},    // weight exactly at t = 140: no penalty
      {169, 141, 0, 0, 39, 119},    // one kilo over t: -2
      {170, 180, 10, 50, 10, 140},  // heavy: 43 - 78 clamps to 10
      {160, 70, 60, 0, 99, 179},    // 120 clamps to 99
  };
  for (const Case& c : cases) {
    NouryokuBlock n{};
    n.sinchou = c.sinchou;
    n.taijuu = c.taijuu;
    n.binnshousei_na = c.binnshousei_na;
    n.sutamina_na = c.sutamina_na;
    binnshousei_derive(n);
    EXPECT_EQ(n.binnshousei, c.binnshousei) << c.sinchou << "/" << c.taijuu;
    EXPECT_EQ(n.sutamina, c.sutamina) << c.sinchou << "/" << c.taijuu;
  }
  // Extreme inputs must saturate. Signed overflow is undefined in C++, so the derivation has to
  // avoid it in its intermediate steps as well as in the stored stamina.
  NouryokuBlock extreme{};
  extreme.sinchou = INT_MIN;
  extreme.taijuu = INT_MAX;
  extreme.binnshousei_na = INT_MAX;
  extreme.sutamina_na = INT_MAX;
  binnshousei_derive(extreme);
  EXPECT_GE(extreme.binnshousei, 10);
  EXPECT_LE(extreme.binnshousei, 99);
  EXPECT_EQ(extreme.sutamina, INT_MAX);
}

TEST(Nouryoku, CsvColumnsNameEveryStoredValueOnce) {
  NouryokuBlock block{};
  // Turns a pointer to member into its byte offset within the block. Offsets can be ordered and
  // kept in a set, which pointers to members cannot.
  const auto at = [&](std::int32_t NouryokuBlock::*m) {
    return reinterpret_cast<const char*>(&(block.*m)) - reinterpret_cast<const char*>(&block);
  };
  std::set<std::ptrdiff_t> seen;
  for (const NouryokuColumn& c : nouryoku_csv_columns) {
    EXPECT_TRUE(seen.insert(at(c.value)).second);
    // A null senzai marks a column without a potential; only a real one is added to the set.
    if (c.senzai) {
      EXPECT_TRUE(seen.insert(at(c.senzai)).second);
    }
  }
  // Everything but the two derived values is a column or its potential.
  EXPECT_EQ(seen.size(), 68u);
  EXPECT_FALSE(seen.count(at(&NouryokuBlock::binnshousei)));
  EXPECT_FALSE(seen.count(at(&NouryokuBlock::sutamina)));
  // Fixed positions pin the column order, which the set above cannot see.
  EXPECT_EQ(nouryoku_csv_columns[26].value, &NouryokuBlock::asihakobi);
  EXPECT_EQ(nouryoku_csv_columns[28].value, &NouryokuBlock::ganko_rev);
}

TEST(Kimarite, ClassIsTheFirstClassTextFoundOnACharacterBoundary) {
  // The texts are global state shared with other tests, so the world is reset before the entries
  // are filled and again at the end.
  world_reset_all();
  std::strcpy(ui_text[kKimariteClassEntry + 0].data(), "oshi");
  std::strcpy(ui_text[kKimariteClassEntry + 1].data(), "yori");
  std::strcpy(ui_text[kKimariteClassEntry + 2].data(), "A");
  struct Case {
    const char* text;
    int cls;
  };
  // The result is the index of the matching entry, or 10 when none matches. In "oshiyori" both
  // entries 0 and 1 occur and 0 is returned. "hataki" also shows that the entries left unfilled do
  // not count as found.
  const Case cases[] = {
      {"yorikiri", 1}, {"oshiyori", 0},   // the earlier entry wins
      {"hataki", 10},  {"\x82\x41", 10},  // 'A' as the trail byte of a character is no match
      {"x\x41", 2},
  };
  for (const Case& c : cases) {
    char field[kKimariteBytes] = {};
    std::strncpy(field, c.text, kKimariteBytes - 1);
    EXPECT_EQ(kimarite_class(field, kKimariteBytes), c.cls) << c.text;
  }
  world_reset_all();
}

TEST(Kimarite, ShownNameIsTheOnePairedWithTheStoredText) {
  world_reset_all();
  // Entries go in pairs, the stored text at the even offset and the shown name after it. "Force
  // dn" stands before "Force" to prove that the whole text is compared: a prefix match would show
  // "yoritaoshi" for "Force". A text without a pair is shown as it is.
  std::strcpy(ui_text[kKimariteNameEntry + 0].data(), "Force dn");
  std::strcpy(ui_text[kKimariteNameEntry + 1].data(), "yoritaoshi");
  std::strcpy(ui_text[kKimariteNameEntry + 2].data(), "Force");
  std::strcpy(ui_text[kKimariteNameEntry + 3].data(), "yorikiri");
  // An empty text ends the pairs: the pair after it names nothing.
  std::strcpy(ui_text[kKimariteNameEntry + 6].data(), "Slapdown");
  std::strcpy(ui_text[kKimariteNameEntry + 7].data(), "hatakikomi");
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"Force", "yorikiri"},  {"Force dn", "yoritaoshi"}, {"Forc", "Forc"},
               {"Default", "Default"}, {"Slapdown", "Slapdown"},   {"", ""}};
  for (const auto& c : cases) {
    char field[kKimariteBytes] = {};
    std::strncpy(field, c.stored, kKimariteBytes - 1);
    EXPECT_EQ(kimarite_shown(field, kKimariteBytes), c.shown) << c.stored;
  }
  world_reset_all();
}

TEST(Sakusen, FreshRecordBytes) {
  SakusenRecord s;
  // The 0xAA fill tells the bytes that the defaults set from those they leave alone.
  std::memset(&s, 0xAA, sizeof s);
  sakusen_record_defaults(s);
  std::vector<std::uint8_t> b(kSakusenRecordBytes);
  sakusen_write(s, b.data());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(le::i32(&b[4 * i]), i);
    EXPECT_EQ(b[20 + i], i);
  }
  EXPECT_EQ(b[25], sakusen_mode::kitei);
  EXPECT_EQ(std::memcmp(&b[26], "undefined\0", 10), 0);
  // The name with its NUL fills bytes 26 to 35. The check stops before 57, the last byte of
  // s_name, because writing a text field puts a terminator there.
  for (int i = 36; i < 57; ++i) ASSERT_EQ(b[i], 0xAA) << "rest of s_name keeps its bytes";
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(b[58 + i], 1) << "list 1 proposes osi";
    ASSERT_EQ(b[158 + i], 8) << "list 2 proposes seme";
    ASSERT_EQ(b[2458 + i], 100);
    ASSERT_EQ(b[2558 + i], 100);
  }
  for (int i = 258; i < 2458; ++i) ASSERT_EQ(b[i], 0) << "condition byte " << i;
  EXPECT_EQ(b[2658], 0);
  EXPECT_EQ(b[2659], 0);
}

TEST(Sakusen, TableDefaultsKeepTheUseLimits) {
  world_reset_all();
  // A row of limits holds both lists one after the other, 100 slots each, so index 105 is slot 5
  // of list index 1. The rule read further down finds the 2 there.
  sakusen_limit_table[3][105] = 2;
  sakusen_table[700].kumiai_cond[sakusen_cond::c_ring][9] = 4;
  sakusen_table_defaults();
  EXPECT_EQ(sakusen_limit_table[3][105], 2);
  EXPECT_EQ(sakusen_table[700].kumiai_cond[sakusen_cond::c_ring][9], 0);
  EXPECT_STREQ(k_name_table[707].data(), "undefined");

  SakusenRule rule{};
  ASSERT_TRUE(sakusen_rule_get(sakusen_table[3], sakusen_limit_table[3], 1, 5, rule));
  EXPECT_EQ(rule.waza, 8);
  EXPECT_EQ(rule.percent, 100);
  EXPECT_EQ(rule.limit, 2);
  // List indices run from 0 to 1 and slots from 0 to 99; the first value past either range is
  // refused.
  EXPECT_FALSE(sakusen_rule_get(sakusen_table[3], sakusen_limit_table[3], 2, 0, rule));
  EXPECT_FALSE(sakusen_rule_get(sakusen_table[3], sakusen_limit_table[3], 0, 100, rule));
  world_reset_all();
}

TEST(World, ResetClearsEveryTable) {
  // High indices are used so that a reset stopping short of the end of a table would leave one of
  // these values standing.
  rikisi_table[707].nouryoku.juunansei = 5;
  heya_members[53][19] = 7;
  tosiyori_table[399].heyaID = 3;
  game_mode[kGameModePlayMode] = 1;
  own_heya = 2;
  rikisi_serial_next = 900;
  world_state_reset();
  EXPECT_EQ(rikisi_table[707].nouryoku.juunansei, 0);
  EXPECT_EQ(heya_members[53][19], 0);
  EXPECT_EQ(tosiyori_table[399].heyaID, 0);
  EXPECT_EQ(game_mode[kGameModePlayMode], 0);
  EXPECT_EQ(own_heya, 0);
  EXPECT_EQ(rikisi_serial_next, 0);
}

}  // namespace
