/*
 * Provides a temporary folder and runs command-line tools, waiting for each to end. The folder
 * goes with the object, so results must be read before then. A tool that cannot start or that
 * fails throws an error.
 */
#include "bake/audio/Workbench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"

namespace vx::bake {

Workbench::Workbench() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornix-bake-XXXXXX").string();
    // mkdtemp writes the unique ending into `pattern` itself, so jobs running side by side get
    // separate folders.
    Expect(mkdtemp(pattern.data()) != nullptr, "cannot make {}", pattern);
    _folder = pattern;
}

Workbench::~Workbench() {
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::string Workbench::Run(std::vector<std::string> command) const {
    // These point into `command`, which must stay unchanged until the spawn. The list has to end
    // in a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string printed = File("printed");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the line above: standard error then joins standard output in the file.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    Expect(refusal == 0, "cannot run {}; is it installed?", command[0]);

    int status = 0;
    // The status is nonzero for a failing exit code and for a death by signal alike.
    if (waitpid(child, &status, 0) != child || status != 0) Fail("{} failed: {}", command[0], ReadFile(printed));
    return ReadFile(printed);
}

}  // namespace vx::bake
