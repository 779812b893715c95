// krl_env [file][/<letter>][/M<digits>]: the launcher of the environment (see launcher.h).
#include <string>
#include <vector>

#include "env/launcher.h"

int main(int argc, char** argv) {
  return env::RunLauncher(std::vector<std::string>(argv + 1, argv + argc));
}
