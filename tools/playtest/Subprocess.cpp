/*
 * Runs a function in a forked copy of the process and brings its text back through a pipe. The
 * exit status tells a result from a failure message. `Result` may be called once, as it also reaps
 * the child.
 */
#include "playtest/Subprocess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "Engine/Core/Failure.h"

namespace Playtest {
namespace {

[[noreturn]] void Answer(int pipeEnd, std::string_view text, int status) {
    // `write` may take only part of the text, so the rest is sent again until none is left or an
    // error comes.
    for (ssize_t sent = 0; !text.empty() && sent >= 0; text.remove_prefix(std::max<ssize_t>(sent, 0)))
        sent = write(pipeEnd, text.data(), text.size());
    // Destructors would clear away what still belongs to the original.
    _exit(status);
}

}  // namespace

Subprocess::Subprocess(const std::function<std::string()>& work) {
    int ends[2];
    // Otherwise the child would inherit unwritten output and could write it a second time.
    std::fflush(nullptr);
    if (pipe(ends) != 0 || (id = fork()) < 0) Fail("Cannot start a process: {}", std::strerror(errno));
    if (id == 0) {
        close(ends[0]);
        try {
            Answer(ends[1], work(), 0);
        } catch (const std::exception& failure) {
            Answer(ends[1], failure.what(), 1);
        }
    }
    // While the parent held this end open, `Result` would never see the end of the text.
    close(ends[1]);
    output = ends[0];
}

Subprocess::~Subprocess() {
    close(output);
    // The id is -1 once `Result` has waited.
    if (id > 0) waitpid(id, nullptr, 0);
}

std::string Subprocess::Result() {
    std::string text;
    char block[4096];
    // Read before waiting: a child with more text than the pipe holds would block, and both would
    // wait forever.
    for (ssize_t got; (got = read(output, block, sizeof block)) > 0;) text.append(block, got);
    int status = 0;
    waitpid(std::exchange(id, -1), &status, 0);
    if (WIFSIGNALED(status)) Fail("the game crashed: {}", strsignal(WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0) Fail("{}", text.empty() ? "the game stopped; see its log" : text);
    return text;
}

}  // namespace Playtest
