// waitbeep n [m]: a pause for batch files (see console_utilities.h).
#include <string>
#include <vector>

#include "env/console_utilities.h"
#include "platform/screen.h"

int main(int argc, char** argv) {
  platform::StartFullScreen();
  return env::Waitbeep(std::vector<std::string>(argv + 1, argv + argc));
}
