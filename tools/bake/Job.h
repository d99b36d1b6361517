#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/Json.h"

namespace vx::bake {

/// Where a bake reads and writes.
struct Folders {
    Path project;
    /// Folders of sources that share one space of names, such as content/ and tests/content/.
    std::vector<Path> content;
    Path output;

    /// The file of that name in the first content folder that has it, else where the first would have it.
    Path Source(std::string_view name) const;
    /// The sorted names of the sources in a folder and below it that end in `suffix`.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;
    /// Sums up the present state of an input, as Job records them.
    std::string Fingerprint(const std::string& input) const;
};

/// One source file being baked. All reading and writing goes through here, which is how the baker knows when to run
/// it again and what to delete when its source is gone.
class Job {
public:
    Job(const Folders& folders, std::string source, std::string_view suffix);

    /// The source's name below the content folder, such as "ui/icons/coin.svg".
    const std::string& Source() const { return _source; }
    /// That name without the rule's suffix: the id of what it is baked into.
    const std::string& Id() const { return _id; }

    /// The bytes of a source, by its name below the content folder.
    std::string Read(const std::string& name);
    Json ReadJson(const std::string& name);
    bool Exists(const std::string& name);
    std::vector<std::string> List(const std::string& folder, const std::string& suffix);
    /// The bytes of a baked file, for rules of the Derive stage.
    std::string ReadBaked(const std::string& name);
    bool HasBaked(const std::string& name);
    /// Makes the job depend on a file or folder of the project's code.
    void DependOnCode(const std::string& path) { Note("code:" + path); }

    /// Writes a baked file, such as Id() + ".png".
    void Write(const std::string& name, std::string_view bytes);
    /// Something that does not stop the bake but that its reader should hear of. It is told again on every bake
    /// until the sources change.
    void Warn(std::string warning) { _warnings.push_back(std::move(warning)); }

    const std::map<std::string, std::string>& Inputs() const { return _inputs; }
    const std::vector<std::string>& Outputs() const { return _outputs; }
    const std::vector<std::string>& Warnings() const { return _warnings; }

private:
    void Note(const std::string& input);

    const Folders& _folders;
    std::string _source;
    std::string _id;
    std::map<std::string, std::string> _inputs;
    std::vector<std::string> _outputs;
    std::vector<std::string> _warnings;
};

/// A short, stable digest of some bytes.
std::string Digest(std::string_view bytes);

}  // namespace vx::bake
