// A real `rallux` process for the app's tests: started with its standard
// output on a pipe (its standard error stays the test's), read while it
// runs, signalled, and waited for with a time limit. A process still running
// when the object goes is killed.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AppTesting {

// A `rallux` process with its standard output on a pipe.
class AppProcess {
public:
    /// Starts `rallux` with the arguments, in `workingFolder` when one is given.
    explicit AppProcess(const std::vector<std::string>& args, const std::string& workingFolder = "") {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0) _exit(126);
            std::vector<char*> argv;
            static std::string program = RALLUX_APP_BINARY;
            argv.push_back(program.data());
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        m_Out = pipeEnds[0];
    }
    ~AppProcess() {
        if (m_Pid > 0 && !m_Reaped) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_Out >= 0) close(m_Out);
    }
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    bool started() const { return m_Pid > 0 && m_Out >= 0; }
    pid_t pid() const { return m_Pid; }
    const std::string& out() const { return m_Text; }

    /// Reads the output until it holds `text` or the time is up.
    bool WaitForOutput(std::string_view text, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (m_Text.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until || !ReadSome(100)) return false;
        }
        return true;
    }

    /// The exit status once the process has ended (nothing if it has not
    /// ended in time), reading its output meanwhile.
    std::optional<int> WaitForExit(std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            ReadSome(50);
            int status = 0;
            if (waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
                m_Reaped = true;
                while (ReadSome(0)) {}
                return status;
            }
        }
        return std::nullopt;
    }

private:
    // False at the end of the output.
    bool ReadSome(int waitMilliseconds) {
        pollfd ready{m_Out, POLLIN, 0};
        if (poll(&ready, 1, waitMilliseconds) <= 0) return true;
        char buffer[4096];
        const ssize_t n = read(m_Out, buffer, sizeof buffer);
        if (n <= 0) return false;
        m_Text.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t m_Pid = -1;
    int m_Out = -1;
    bool m_Reaped = false;
    std::string m_Text;
};

}  // namespace AppTesting
