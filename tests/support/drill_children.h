#pragma once
// Drill runs in child processes: each job runs in a fork of its own, a few at once, so that one crash or
// hang is reported for its job while the others go on, and each job starts from a clean game. A job's
// result is the text it returns; the child writes it to a pipe and ends without the test's exit steps.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace drills {

struct ChildResult {
  std::string output;
  int status = 0;  // as waitpid reports it
  bool Ok() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
  std::string Describe() const {
    if (WIFSIGNALED(status)) {
      return WTERMSIG(status) == SIGALRM ? "hung (killed after the time limit)"
                                         : "crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
      return "failed (exit " + std::to_string(WEXITSTATUS(status)) + ")";
    return "ok";
  }
};

// PLUMQUILL_DRILLS_JOBS children at once (4 unless set).
inline int Jobs() {
  const char* value = std::getenv("PLUMQUILL_DRILLS_JOBS");
  const int jobs = value && *value ? std::atoi(value) : 4;
  return jobs > 0 ? jobs : 1;
}

inline std::vector<ChildResult> RunInChildren(const std::vector<std::function<std::string()>>& work,
                                              unsigned timeLimitSeconds = 600) {
  struct Running {
    pid_t pid;
    int fd;
    std::size_t index;
    std::string text;
  };
  std::vector<ChildResult> results(work.size());
  std::vector<Running> running;
  std::size_t next = 0;
  const std::size_t jobs = static_cast<std::size_t>(Jobs());
  while (next < work.size() || !running.empty()) {
    while (next < work.size() && running.size() < jobs) {
      int fds[2];
      if (::pipe(fds) != 0) std::abort();
      std::fflush(nullptr);
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        ::alarm(timeLimitSeconds);
        const std::string text = work[next]();
        std::size_t done = 0;
        while (done < text.size()) {
          const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
          if (n <= 0) break;
          done += static_cast<std::size_t>(n);
        }
        std::fflush(nullptr);
        ::_exit(0);
      }
      ::close(fds[1]);
      running.push_back({pid, fds[0], next++, std::string()});
    }
    // Read whatever the children have written; a child whose pipe closed has ended.
    std::vector<pollfd> polls;
    for (const Running& child : running) polls.push_back({child.fd, POLLIN, 0});
    ::poll(polls.data(), polls.size(), 1000);
    for (std::size_t i = 0; i < running.size();) {
      Running& child = running[i];
      bool closed = false;
      if (polls[i].revents & (POLLIN | POLLHUP | POLLERR)) {
        char buffer[4096];
        const ssize_t n = ::read(child.fd, buffer, sizeof buffer);
        if (n > 0) {
          child.text.append(buffer, static_cast<std::size_t>(n));
        } else {
          closed = true;
        }
      }
      if (closed) {
        ::close(child.fd);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        results[child.index] = {child.text, status};
        running.erase(running.begin() + static_cast<long>(i));
        polls.erase(polls.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
  return results;
}

}  // namespace drills
