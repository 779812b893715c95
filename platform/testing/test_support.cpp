// Running programs for end-to-end tests, and scratch directories.
#include "platform/testing/test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

// Runs a program as a child process and collects its output, and manages the temporary folders and
// files of tests. RunProgram builds the argument and environment arrays, forks, then moves input
// and both output streams through one poll loop until both outputs are closed, and reaps the child
// last. The scratch classes tie a folder, and in one case the current directory, to an object's
// lifetime.
extern char** environ;

namespace testing_support {
namespace fs = std::filesystem;

// Other characters are dropped: "Add, then undo" with index 3 gives "Addthenundo_3", and text
// without letters or digits gives "Case_3".
std::string CaseName(std::string_view text, std::size_t index) {
  constexpr std::size_t kLetters = 24;
  std::string name;
  for (char c : text) {
    if (name.size() == kLetters) break;
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letter) name += c;
  }
  return (name.empty() ? "Case" : name) + "_" + std::to_string(index);
}

namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

// Removals come before additions, so a name in both unset_env and env ends up set.
std::vector<std::string> BuildEnvironment(const RunOptions& options) {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    // Only the first '=' splits, since a value may hold more: "A=b=c" gives A the value "b=c".
    auto eq = entry.find('=');
    if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& name : options.unset_env) vars.erase(name);
  for (const auto& [name, value] : options.env) vars[name] = value;
  std::vector<std::string> out;
  for (const auto& [name, value] : vars) out.push_back(name + "=" + value);
  return out;
}

void SetNonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

fs::path ProgramPath(const std::string& name) {
  return fs::path(EnvOr("KROLT_BIN_DIR", "build/bin")) / name;
}

fs::path SourcePath(const std::string& relative) {
  return fs::path(EnvOr("KROLT_SOURCE_DIR", ".")) / relative;
}

RunResult RunProgram(const fs::path& program, const std::vector<std::string>& args,
                     const RunOptions& options) {
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
    throw std::runtime_error("pipe failed");
  }
  std::vector<std::string> env = BuildEnvironment(options);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    // A copy of in_pipe[1] left open here would keep the child's own standard input from ever
    // ending.
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) {
      close(fd);
    }
    setsid();  // no controlling terminal: the program sees plain pipes
    if (options.stack_limit_bytes != 0) {
      rlimit limit;
      getrlimit(RLIMIT_STACK, &limit);
      // Only the soft limit changes; a value above the hard limit makes setrlimit fail, and the
      // child exits with 126.
      limit.rlim_cur = options.stack_limit_bytes;
      if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(126);
    }
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // While the parent held a write end of an output pipe, its reads below would never reach end of
  // file.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  signal(SIGPIPE, SIG_IGN);
  // A blocking write of a long input could stall while the child waits for its full output pipe to
  // be drained.
  SetNonBlocking(in_pipe[1]);
  SetNonBlocking(out_pipe[0]);
  SetNonBlocking(err_pipe[0]);

  RunResult result;
  size_t written = 0;
  int in_fd = in_pipe[1];
  if (options.input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  bool out_open = true, err_open = true;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  bool killed = false;
  while (out_open || err_open) {
    pollfd fds[3];
    int n = 0;
    if (out_open) fds[n++] = {out_pipe[0], POLLIN, 0};
    if (err_open) fds[n++] = {err_pipe[0], POLLIN, 0};
    if (in_fd >= 0) fds[n++] = {in_fd, POLLOUT, 0};
    // The 100 ms limit lets the deadline be checked even while the program is silent.
    int ready = poll(fds, n, 100);
    // After the kill the loop goes on until the outputs close, so text already written is kept;
    // the exit code is then 128 + 9 = 137.
    if (std::chrono::steady_clock::now() > deadline && !killed) {
      kill(pid, SIGKILL);
      killed = true;
    }
    if (ready <= 0) continue;
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      char buf[65536];
      if (fds[i].fd == in_fd) {
        ssize_t w = write(in_fd, options.input.data() + written, options.input.size() - written);
        if (w > 0) written += static_cast<size_t>(w);
        // Input that can no longer be delivered counts as written, so the branch below closes the
        // pipe.
        if (w < 0 && errno != EAGAIN) written = options.input.size();
        if (written == options.input.size()) {
          close(in_fd);
          in_fd = -1;
        }
        continue;
      }
      ssize_t r = read(fds[i].fd, buf, sizeof buf);
      if (r > 0) {
        (fds[i].fd == out_pipe[0] ? result.out : result.err).append(buf, static_cast<size_t>(r));
      } else if (r == 0 || errno != EAGAIN) {
        (fds[i].fd == out_pipe[0] ? out_open : err_open) = false;
      }
    }
  }
  if (in_fd >= 0) close(in_fd);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.exit_code = 128 + WTERMSIG(status);
  }
  return result;
}

// The name always has the same length (ten digits), so that a text that shows the folder's
// path, such as a screen row cut at 80 columns, is the same on every run.
ScratchDir::ScratchDir() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string digits = std::to_string(rd());
    // A 32-bit value has at most ten digits (4294967295), so the count of zeros is not negative;
    // 12345 becomes 0000012345.
    digits.insert(0, 10 - digits.size(), '0');
    fs::path candidate = fs::temp_directory_path() / ("krolt-test-" + digits);
    // False means that the name is already taken, so another number is tried and no existing
    // folder is shared.
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no scratch directory");
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // A test may have taken away the owner's rights to the folder, which would stop remove_all from
  // emptying it.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

ScratchWorkDir::ScratchWorkDir() : old_cwd_(fs::current_path()) {
  fs::current_path(dir_.path());
}

// This body runs before dir_ is destroyed, so the process has left the folder by the time it is
// removed.
ScratchWorkDir::~ScratchWorkDir() {
  std::error_code ec;
  fs::current_path(old_cwd_, ec);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out << bytes;
}

}  // namespace testing_support
