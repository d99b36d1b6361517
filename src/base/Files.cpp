/*
 * Reads and writes whole files through stdio and throws an Error with the path and the system's
 * reason. Both ways of writing share WriteAndFlush, which returns the file still open so that
 * ReplaceFile can sync it before it closes.
 */
#include "base/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "base/Error.h"

namespace vx {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads errno, so call it right after the failure, before another call can overwrite it.
[[noreturn]] void FailTo(const char* verb, const Path& path) {
    Fail("cannot {} {}: {}", verb, path.string(), std::strerror(errno));
}

File WriteAndFlush(const Path& path, std::string_view bytes) {
    // Errors here are dropped: if the folder is really missing, fopen fails next and gives the
    // reason.
    std::error_code reportedByOpen;
    std::filesystem::create_directories(path.parent_path(), reportedByOpen);
    File file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) FailTo("write", path);
    // fwrite returns 0 for an item of size 0, so empty content must skip it.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    // Flushing brings out errors such as a full disk now; the result of the closing fclose is not
    // looked at.
    if (!written || std::fflush(file.get()) != 0) FailTo("write", path);
    return file;
}

}  // namespace

std::string ReadFile(const Path& path, std::size_t limit) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) FailTo("read", path);
    std::string bytes;
    char block[1 << 16];
    // A short read means the end of the file or an error, told apart below; reading on would read nothing.
    for (std::size_t count = sizeof block; count == sizeof block;) {
        count = std::fread(block, 1, sizeof block, file.get());
        Expect(bytes.size() + count <= limit, "{} is larger than {} bytes", path.native(), limit);
        bytes.append(block, count);
    }
    if (std::ferror(file.get())) FailTo("read", path);
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    WriteAndFlush(path, bytes);
}

void ReplaceFile(const Path& path, std::string_view bytes) {
    // The draft lies in the same folder, so the rename stays within one file system and swaps the
    // file in one step.
    const Path draft = Path(path) += ".tmp";
    try {
        // Syncing must come before the rename, or a power cut could leave the new name with
        // incomplete content.
        if (fsync(fileno(WriteAndFlush(draft, bytes).get())) != 0) FailTo("sync", draft);
        if (std::rename(draft.c_str(), path.c_str()) != 0) FailTo("replace", path);
    } catch (const Error&) {
        unlink(draft.c_str());
        throw;
    }
}

Path MoveAside(const Path& path) {
    Path aside = Path(path) += ".damaged";
    // Tries ".damaged", ".damaged2", ".damaged3" and so on, because rename would silently replace
    // an existing file.
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = Path(path) += fmt::format(".damaged{}", number);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) FailTo("move aside", path);
    return aside;
}

Path InstallFolder() {
    // The link names the running executable: /opt/app/bin/app gives /opt/app.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace vx
