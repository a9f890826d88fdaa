// The retired-wrestler lookup on a synthetic archive of several numbered
// files: the answers of a plain scan in file order, one read and one notice
// for a pass, nothing found (and nothing kept) for an id in no record, and a
// missing archive shown once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "model/field_table.h"
#include "model/saved.h"
#include "people/retire_archive.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using testing_support::entry_text;
using testing_support::times_drawn;

struct Career {
  int id, age, cls, number;
};

void member_write(int n, const std::vector<Career>& careers) {
  std::string bytes;
  for (const Career& c : careers) {
    RetireRikisiRecord rec{};
    rec.rikisiID = c.id;
    rec.age = c.age;
    rec.saikoui_nameid = static_cast<std::int8_t>(c.cls);
    rec.saikoui_suuji = static_cast<std::int8_t>(c.number);
    std::string one(kRetireRikisiRecordBytes, '\0');
    fields_write(retire_rikisi_fields(), &rec, reinterpret_cast<std::uint8_t*>(one.data()));
    bytes += one;
  }
  std::string path = retire_family_path(RetireFamily::rikisi, n);
  for (char& ch : path) ch = ch == '\\' ? '/' : ch;
  std::ofstream(path, std::ios::binary) << bytes;
}

class Lookup : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    retirerikisi_index_clear();
  }
};

TEST_F(Lookup, AnswersAsAScanInFileOrder) {
  const std::vector<std::vector<Career>> files = {
      {{10, 31, 0, 1}, {11, 32, 2, 1}, {12, 33, 4, 7}},
      {{20, 34, 1, 2}, {11, 99, 9, 9}},  // id 11 again: the first record wins
      {},
      {{40, 28, 4, 15}},
  };
  for (std::size_t k = 0; k < files.size(); ++k) member_write(static_cast<int>(k) + 1, files[k]);
  // A plain scan over the files in order.
  auto scan = [&](int id) {
    for (const auto& f : files) {
      for (const Career& c : f) {
        if (c.id == id) return RetireLookup{true, c.age, c.cls, c.number};
      }
    }
    return RetireLookup{};
  };
  for (int id : {10, 12, 20, 11, 40, 7, 13, 10}) {
    const RetireLookup want = scan(id);
    const RetireLookup got = retirerikisi_lookup(id);
    EXPECT_EQ(got.found, want.found) << id;
    EXPECT_EQ(got.retire_age, want.retire_age) << id;
    EXPECT_EQ(got.saikoui_nameid, want.saikoui_nameid) << id;
    EXPECT_EQ(got.saikoui_suuji, want.saikoui_suuji) << id;
    EXPECT_EQ(lookup_retire_age, want.retire_age) << id;  // -1 when not found: no value of the last lookup
  }
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(times_drawn(entry_text(11403)), 1);  // one read for the pass
  EXPECT_FALSE(testing_support::message_pair_shown(11405));
}

TEST_F(Lookup, ReadsAgainWhenTheArchiveGrowsOrThePassStarts) {
  member_write(1, {{10, 31, 0, 1}});
  EXPECT_FALSE(retirerikisi_lookup(50).found);
  member_write(1, {{10, 31, 0, 1}, {50, 30, 3, 1}});
  EXPECT_FALSE(retirerikisi_lookup(50).found);  // the same pass, the same count: the index stands
  ++retire_count;
  EXPECT_TRUE(retirerikisi_lookup(50).found);
  member_write(1, {{60, 30, 3, 1}});
  retirerikisi_index_clear();
  EXPECT_TRUE(retirerikisi_lookup(60).found);
  EXPECT_EQ(times_drawn(entry_text(11403)), 3);
}

TEST_F(Lookup, AMissingArchiveIsShownOnceAndFindsNothing) {
  testing_support::press(KEY_INPUT_RETURN);
  EXPECT_FALSE(retirerikisi_lookup(10).found);
  EXPECT_FALSE(retirerikisi_lookup(11).found);
  EXPECT_TRUE(testing_support::message_pair_shown(11405));
  EXPECT_EQ(times_drawn(entry_text(11405)), 1);
  EXPECT_EQ(game_state, kGameStateRunning);
}

}  // namespace
