/*
 * Bakes source files into the output folder, redoing only what changed since the last run. Each
 * matching source and rule forms a job, which keeps its outputs if they are fresh, restores them
 * from the cache or runs the rule. The manifest carries the records from one run to the next. Jobs
 * may run in parallel, so the report, the records and the fingerprints they share are guarded by
 * _lock.
 */
#include "bake/Baker.h"

#include <chrono>

#include <unistd.h>

#include "base/Parallel.h"
#include "engine/Engine.h"
#include "engine/fields/Fields.h"

namespace vx::bake {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view MANIFEST = "manifest.json";
// Only bakes slower than this are stored: one of 40 ms is simply redone, one of 250 ms is kept.
constexpr std::chrono::milliseconds WORTH_CACHING{100};

}  // namespace

// Serves both the manifest and the cache entries, so a change here alters both formats.
void Baker::Record::Describe(Fields& f) {
    f.Add("inputs", inputs);
    f.Add("outputs", outputs);
    f.Add("warnings", warnings);
}

Baker::Baker(Folders folders, Path cache) : _folders(std::move(folders)), _cache(std::move(cache)) {
    try {
        ReadJson(_previous, Json::Parse(ReadFile(_folders.output / MANIFEST)));
    } catch (const Error&) {
        // Clearing also drops records read before the error. RemoveStrays then has nothing to go
        // by and deletes nothing.
        _previous.clear();  // No usable record of an earlier run: bake everything.
    }
}

Baker::Report Baker::Run() {
    RunStage(Stage::Convert);
    // Created between the stages because it reads the output folder, which Convert fills first. It
    // stays alive through Derive and the checks.
    const Engine engine({.dataFolders = {_folders.output}});
    RunStage(Stage::Derive);
    WriteFile(_folders.output / MANIFEST, ToJson(_current).Dump());
    RemoveStrays();
    WriteChecksums();
    if (_report.mistakes.empty()) RunChecks();
    // Jobs can finish in any order, so sorting keeps the report steady between runs. It follows
    // RunChecks, which can still add mistakes.
    std::ranges::sort(_report.mistakes);
    std::ranges::sort(_report.warnings);
    return _report;
}

void Baker::RunStage(Stage stage) {
    std::vector<std::pair<const Rule*, std::string>> jobs;
    for (const std::string& source : _folders.List("", "")) {
        for (const Rule& rule : Rules()) {
            // A source matching several rules gets one job for each. The job keeps a pointer to
            // the rule, so the list behind Rules() must outlive this call.
            if (rule.stage == stage && source.ends_with(rule.suffix)) jobs.emplace_back(&rule, source);
        }
    }
    // Convert hands out its jobs one by one, while Derive puts all of them into a single batch.
    const std::size_t batchSize = stage == Stage::Convert ? 1 : jobs.size();
    ParallelFor(jobs.size(), batchSize, [&](std::size_t i) {
        try {
            RunJob(*jobs[i].first, jobs[i].second);
        } catch (const std::exception& error) {
            // One failed job does not stop the others. It leaves no record in _current, so the
            // next run bakes it again.
            AddMistake(jobs[i].second, error.what());
        }
    });
}

void Baker::RunJob(const Rule& rule, const std::string& source) {
    // The rule's code is part of the key, so two rules on one source keep separate records.
    const std::string key = fmt::format("{} by {}", source, fmt::join(rule.code, " "));
    const auto previous = _previous.find(key);
    const bool isFresh = previous != _previous.end() && HasSameInputs(previous->second) &&
                         std::ranges::all_of(previous->second.outputs,
                                             [&](const std::string& name) { return _previousOutputs.IsIntact(name); });
    // Done before taking _lock, since baking is slow and HasSameInputs takes the lock itself.
    const Record record = isFresh ? previous->second : Bake(rule, source, key);

    const std::scoped_lock lock(_lock);
    // Counts whatever was not fresh, including outputs restored from the cache.
    _report.baked += !isFresh;
    for (const std::string& output : record.outputs) {
        // On a duplicate, emplace keeps the first maker, which the message then names.
        const auto [maker, isOnlyMaker] = _sourceOfOutput.emplace(output, source);
        Expect(isOnlyMaker, "{} is also made from {}", output, maker->second);
    }
    for (const std::string& warning : record.warnings) {
        _report.warnings.push_back(Placed(source, warning));
    }
    _current[key] = record;
}

Baker::Record Baker::Bake(const Rule& rule, const std::string& source, const std::string& key) {
    Job job(_folders, source, rule.suffix);
    for (const std::string& code : rule.code) job.DependOnCode(code);

    // Only the inputs known before baking can go into the digest. Those found while baking are in
    // the stored record, and Restore compares them.
    const Path entry = _cache / Digest(key + ToJson(job.Inputs()).Dump());
    if (Record cached; !_cache.empty() && Restore(entry, cached)) return cached;

    const auto start = std::chrono::steady_clock::now();
    rule.bake(job);
    const Record record{job.Inputs(), job.Outputs(), job.Warnings()};
    if (!_cache.empty() && std::chrono::steady_clock::now() - start > WORTH_CACHING) Store(entry, record);
    return record;
}

bool Baker::HasSameInputs(const Record& record) {
    const std::scoped_lock lock(_lock);
    return std::ranges::all_of(record.inputs, [&](const auto& input) {
        // An empty fingerprint means not computed yet. The lock covers the lookup too, as it may
        // insert into the shared map.
        std::string& fingerprint = _fingerprints[input.first];
        if (fingerprint.empty()) fingerprint = _folders.Fingerprint(input.first);
        return fingerprint == input.second;
    });
}

// A cache entry is one file: the record on its first line, then each output as a line with its size and its bytes.
bool Baker::Restore(const Path& entry, Record& record) {
    if (!fs::exists(entry)) return false;
    const std::string bytes = ReadFile(entry);
    std::size_t at = bytes.find('\n') + 1;
    ReadJson(record, Json::Parse(std::string_view(bytes).substr(0, at)));
    if (!HasSameInputs(record)) return false;
    // An output "abc" is stored as 3, a newline and abc: start lands on the a, size is 3, and at
    // moves on to the next size line.
    for (const std::string& output : record.outputs) {
        const std::size_t start = bytes.find('\n', at) + 1;
        const std::size_t size = std::stoul(bytes.substr(at, start - at));
        WriteFile(_folders.output / output, std::string_view(bytes).substr(start, size));
        at = start + size;
    }
    return true;
}

void Baker::Store(const Path& entry, const Record& record) const {
    std::string bytes = ToJson(record).Dump() + '\n';
    for (const std::string& output : record.outputs) {
        const std::string content = ReadFile(_folders.output / output);
        bytes += fmt::format("{}\n{}", content.size(), content);
    }
    // Writing under a name with the process id and then renaming means another process sees either
    // no entry or a whole one, never a half-written file.
    const Path draft = Path(entry) += fmt::format(".{}", getpid());
    WriteFile(draft, bytes);
    fs::rename(draft, entry);
}

void Baker::RemoveStrays() {
    for (const auto& [key, record] : _previous) {
        for (const std::string& output : record.outputs) {
            // Compares by output name, not by key, so a file that another source or rule now makes
            // is kept.
            if (!_sourceOfOutput.contains(output)) fs::remove(_folders.output / output);
        }
    }
}

void Baker::WriteChecksums() const {
    std::vector<std::string> names;
    for (const auto& [output, source] : _sourceOfOutput) names.push_back(output);
    DataChecksums::Write(_folders.output, names);
}

void Baker::RunChecks() {
    for (const auto& [output, source] : _sourceOfOutput) {
        for (const Check& check : Checks()) {
            if (!output.ends_with(check.extension)) continue;
            try {
                // The check gets the name without its extension: maps/a.json becomes maps/a for
                // the extension .json.
                check.check(output.substr(0, output.size() - check.extension.size()));
            } catch (const std::exception& error) {
                AddMistake(source, error.what());
            }
        }
    }
}

void Baker::AddMistake(const std::string& source, std::string_view cause) {
    const std::scoped_lock lock(_lock);
    _report.mistakes.push_back(Placed(source, cause));
}

std::string Baker::Placed(const std::string& source, std::string_view cause) const {
    return fmt::format("{}: {}", _folders.Source(source).lexically_proximate(_folders.project).string(), cause);
}

}  // namespace vx::bake
