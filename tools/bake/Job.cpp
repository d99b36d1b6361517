/*
 * Gives each input of a job a name such as "source:ui/coin.svg" and a digest of its present state.
 * Job's reading methods pass through Note, which stores the fingerprint under that name, and Write
 * lists the outputs. Folders::Fingerprint needs nothing but the name to work out the digest, so a
 * stored record can be compared with the disk later without running the job.
 */
#include "bake/Job.h"

#include <set>

#include "base/Error.h"

namespace vx::bake {
namespace fs = std::filesystem;
namespace {

// A missing folder gives an empty set, because the error code stops the iterator's constructor
// from throwing. Names are relative to `root`, not to `folder`, and the set sorts them, so the
// order in which the disk lists files has no effect.
std::set<std::string> FilesBelow(const Path& root, std::string_view folder) {
    std::set<std::string> names;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).generic_string());
    }
    return names;
}

// A folder is summed up by the digests of its files in name order. A missing path and an empty
// folder both give "absent".
std::string DigestOfPath(const Path& path) {
    if (fs::is_regular_file(path)) return Digest(ReadFile(path));
    std::string digests;
    for (const std::string& name : FilesBelow(path, "")) digests += DigestOfPath(path / name);
    return digests.empty() ? "absent" : Digest(digests);
}

}  // namespace

std::string Digest(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

// An earlier content folder hides the same name in a later one. `content` must not be empty.
Path Folders::Source(std::string_view name) const {
    for (const Path& folder : content) {
        if (fs::exists(folder / name)) return folder / name;
    }
    return content.front() / name;
}

// A name found in several content folders is listed once; Source decides which file it means.
std::vector<std::string> Folders::List(std::string_view folder, std::string_view suffix) const {
    std::set<std::string> names;
    for (const Path& root : content) names.merge(FilesBelow(root, folder));
    std::erase_if(names, [&](const std::string& name) { return !name.ends_with(suffix); });
    return {names.begin(), names.end()};
}

std::string Folders::Fingerprint(const std::string& input) const {
    const std::string name = input.substr(input.find(':') + 1);
    if (input.starts_with("source:")) return DigestOfPath(Source(name));
    if (input.starts_with("baked:")) return DigestOfPath(output / name);
    if (input.starts_with("code:")) return DigestOfPath(project / name);
    // What remains is a list: "list:ui/icons*.svg" splits at the star into the folder "ui/icons"
    // and the suffix ".svg". Only names are digested, so adding or removing a file changes the
    // result but editing one does not.
    const std::size_t star = name.find('*');
    return Digest(fmt::format("{}", fmt::join(List(name.substr(0, star), name.substr(star + 1)), "\n")));
}

// The suffix is cut off by length alone, so `source` must end in it. `_id` is made from `_source`,
// which therefore has to be declared first. The folders are held by reference and must outlive the
// job.
Job::Job(const Folders& folders, std::string source, std::string_view suffix)
    : _folders(folders), _source(std::move(source)), _id(_source.substr(0, _source.size() - suffix.size())) {
    Note("source:" + _source);
}

void Job::Note(const std::string& input) {
    // The first fingerprint stays, and the callers note an input before they read it. A file that
    // changes while the job runs thus differs from its record afterwards.
    if (!_inputs.contains(input)) _inputs[input] = _folders.Fingerprint(input);
}

std::string Job::Read(const std::string& name) {
    Expect(Exists(name), "there is no {}", name);
    return ReadFile(_folders.Source(name));
}

Json Job::ReadJson(const std::string& name) {
    const std::string text = Read(name);
    // Errors in other files are given that file's name; a report line already starts with the
    // job's own source.
    return name == _source ? Json::Parse(text) : At(name, [&] { return Json::Parse(text); });
}

// A miss is noted too, so the job's inputs change when the file appears.
bool Job::Exists(const std::string& name) {
    Note("source:" + name);
    return fs::is_regular_file(_folders.Source(name));
}

std::vector<std::string> Job::List(const std::string& folder, const std::string& suffix) {
    Note(fmt::format("list:{}*{}", folder, suffix));
    return _folders.List(folder, suffix);
}

std::string Job::ReadBaked(const std::string& name) {
    Note("baked:" + name);
    return ReadFile(_folders.output / name);
}

bool Job::HasBaked(const std::string& name) {
    Note("baked:" + name);
    return fs::is_regular_file(_folders.output / name);
}

void Job::Write(const std::string& name, std::string_view bytes) {
    _outputs.push_back(name);
    WriteFile(_folders.output / name, bytes);
}

}  // namespace vx::bake
