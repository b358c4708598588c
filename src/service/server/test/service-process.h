// A tavish-corrow-service process for the tests and benchmarks that need the real program: started
// with its arguments, its port read from the listening line, ended when the object goes. Its
// stderr (the request log) is dropped. Every wait is bounded.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tc::test {

class ServiceProcess {
  public:
    // args: the program and its arguments, which should include --port 0. keepDisplay: whether
    // the process sees DISPLAY (its documents then have their views).
    explicit ServiceProcess(std::vector<std::string> args, bool keepDisplay = false) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<char*> env;
        for (char** e = environ; *e != nullptr; ++e)
            if (keepDisplay || !std::string_view(*e).starts_with("DISPLAY=")) env.push_back(*e);
        env.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // "listening on http://HOST:PORT, ..." within 30 s.
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (pid_ > 0 && line.find('\n') == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd p{.fd = out[0], .events = POLLIN, .revents = 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            line.append(buffer, std::size_t(n));
        }
        ::close(out[0]);
        const auto colon = line.find(':', line.find("//"));
        if (line.starts_with("listening on ") && colon != std::string::npos)
            port_ = std::atoi(line.c_str() + colon + 1);
    }
    ~ServiceProcess() { end(SIGKILL); }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // -1 when the process did not start listening.
    int port() const { return port_; }

    // Sends the signal and waits (at most 60 s) for the process to end; its exit status, or -1.
    int end(int signal) {
        if (pid_ <= 0) return -1;
        ::kill(pid_, signal);
        int status = -1;
        for (int i = 0; i < 600; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return -1;
    }

  private:
    pid_t pid_ = -1;
    int port_ = -1;
};

} // namespace tc::test
