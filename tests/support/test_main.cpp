// The main of every test program. Where the program links the kit, a test's
// first failure keeps the frame as it stands then (the picture last drawn) in
// <build>/failed-frames/<suite>.<test>.png and names the file in the output.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#ifdef SORELUND_TEST_KIT
#include <filesystem>
#include <string>
#include <utility>

#include "platform/test_support.h"

namespace {

// The name is taken when the test (or its suite's set-up) starts: a result
// arrives while Google Test holds the lock its queries take.
class KeepFrameOnFailure : public ::testing::EmptyTestEventListener {
  void OnTestSuiteStart(const ::testing::TestSuite& suite) override { start(std::string(suite.name()) + ".set-up"); }
  void OnTestStart(const ::testing::TestInfo& info) override {
    start(std::string(info.test_suite_name()) + "." + info.name());
  }
  void start(std::string name) {
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    name_ = std::move(name);
    kept_ = false;
  }
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed() || kept_) return;
    kept_ = true;
    // A test that never drew has no frame worth looking at.
    if (plat::test::present_count() == 0 && plat::test::drawn_text().empty()) return;
    const std::filesystem::path dir = std::filesystem::path(SORELUND_BUILD_DIR) / "failed-frames";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (dir / (name_ + ".png")).string();
    if (plat::test::save_frame_png(path)) std::printf("The frame at the failure: %s\n", path.c_str());
  }
  std::string name_;
  bool kept_ = false;
};

}  // namespace
#endif

int main(int argc, char** argv) {
  setenv("SORELUND_HEADLESS", "1", 1);
  ::testing::InitGoogleTest(&argc, argv);
#ifdef SORELUND_TEST_KIT
  ::testing::UnitTest::GetInstance()->listeners().Append(new KeepFrameOnFailure);
#endif
  return RUN_ALL_TESTS();
}
