// The world the banzuke tests run on: a complete list of a given shape
// (slot 707 - p at position p, as the next-list tests lay it), laid out as
// the banzuke maker leaves it, with short names, the echoing text table of
// the banzuke entries, and an archive of several tournaments written by the
// archive's own writers.
#pragma once

#include <cstdint>
#include <string>

#include "model/world.h"
#include "schedule/banduke_test_world.h"
#include "support/screen_fixture.h"

namespace banzuke_test {

using banduke_test::slot_at;

class BanzukeTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override;
  // A fresh list of `shape` laid out uniform.
  static void list_lay(const banduke_test::Shape& shape);
  // The archive after `tournaments` tournaments: the first list, then for
  // each tournament its results and the next list; list t names slot s
  // "L<t>-<s>", and in tournament t the top wrestler (position 0) wins t days
  // and loses the rest. basho_count becomes `tournaments`; the world keeps
  // the last list.
  static void archive_make(int tournaments, std::int32_t file_limit = rolling_file_limit);
  static std::string list_name(int list, int slot) { return "L" + std::to_string(list) + "-" + std::to_string(slot); }
};

}  // namespace banzuke_test
