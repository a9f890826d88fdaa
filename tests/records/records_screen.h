// The fixture of the records views' tests: the screen fixture with the
// supplied English texts and click tables, on a running world in year 30.
#pragma once

#include "model/shell.h"
#include "model/world.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace testing_support {

class RecordsScreenTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_TRUE(real_texts_load(1));
    click_tables_fill();
    game_state = kGameStateRunning;
    year = 30;
    month = 5;
  }
};

}  // namespace testing_support
