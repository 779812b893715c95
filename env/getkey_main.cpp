// getkey: waits for one key (see console_utilities.h).
#include "env/console_utilities.h"
#include "platform/screen.h"

int main() {
  platform::StartFullScreen();
  return env::Getkey();
}
