/*
 * Starts a program as a child process with its standard output and standard error on two pipes,
 * reads both until they close or a deadline passes, then reaps the child. The clock reading taken
 * just before the fork sets both the deadline and `startedAt`, which callers subtract from times
 * the child prints. Output is gathered whole and split into lines only after the child has been
 * waited for.
 */
#include "bench/child_process.h"

#include "bench/monotonic_clock.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <sstream>

namespace bench {

namespace {

// `getline` drops each newline and keeps a last line that has none; empty text gives no lines, and
// "a\n\nb" gives three lines with an empty middle one.
std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

ChildRun RunChild(const std::string &program, const std::vector<std::string> &arguments,
                  int timeoutSeconds)
{
    ChildRun run;
    int out[2];
    int err[2];
    // The run comes back with `exitStatus` -1 and `timedOut` false, so callers see the failure
    // through `errors` and the status.
    if (pipe(out) != 0 || pipe(err) != 0) {
        run.errors = "cannot make a pipe";
        return run;
    }
    // `argv[0]` is the program path itself, and the list ends in `nullptr` as `execv` requires.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    // The clock is read last before the process exists, so the figure covers all of its start.
    run.startedAt = MonotonicNanoseconds();
    const pid_t pid = fork();
    if (pid == 0) {
        // In the child, only the duplicated descriptors 1 and 2 stay open; `_exit(127)` runs only
        // if `execv` returns, without flushing stdio buffers copied from the parent.
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent drops its write ends first: while it still held one, `read` would never return 0
    // and the loop would not end.
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(out[0]);
        close(err[0]);
        run.errors = "cannot start " + program;
        return run;
    }

    std::string output;
    std::array<pollfd, 2> fds{{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
    std::array<std::string *, 2> sinks{&output, &run.errors};
    // For example, a 300 s timeout puts the deadline at `startedAt` + 300,000,000,000 ns.
    const std::int64_t deadline = run.startedAt + std::int64_t(timeoutSeconds) * 1'000'000'000;
    int openPipes = 2;
    while (openPipes > 0) {
        const std::int64_t left = deadline - MonotonicNanoseconds();
        if (left <= 0) {
            run.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        // Whole milliseconds plus one, so poll never wakes just short of the deadline: 2.5 ms left
        // waits 3 ms.
        const int ready = poll(fds.data(), fds.size(), int(left / 1'000'000) + 1);
        if (ready < 0 && errno != EINTR)
            break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // `POLLHUP` and `POLLERR` count too, so a closed pipe is read, returns 0 and is
            // retired.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                sinks[i]->append(buffer, std::size_t(count));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --openPipes;
            }
        }
    }
    // After a timeout, pipes that were still open are closed here.
    for (const pollfd &fd : fds) {
        if (fd.fd >= 0)
            close(fd.fd);
    }
    int status = 0;
    // After `SIGKILL`, this also reaps the killed child.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.lines = SplitLines(output);
    return run;
}

} // namespace bench
