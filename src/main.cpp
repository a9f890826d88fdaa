#include <new>

#include "app/startup.h"
#include "platform/kit.h"

int main() {
  int code = 0;
  try {
    code = WinMain(nullptr, nullptr, nullptr, 0);
  } catch (const std::bad_alloc&) {
    code = startup_memory_failure();
  }
  DxLib_End();  // no-op when start-up already shut the kit down
  return code;
}
