#include "app/startup.h"
#include "platform/kit.h"

int main() {
  const int code = WinMain(nullptr, nullptr, nullptr, 0);
  DxLib_End();  // no-op when start-up already shut the kit down
  return code;
}
