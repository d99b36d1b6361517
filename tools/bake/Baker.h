#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/Rule.h"
#include "engine/assets/DataChecksums.h"

namespace vx {
class Fields;
}

namespace vx::bake {

/// Brings the baked data up to date with the content and checks it. A job runs only when something it read has
/// changed, and files that no job makes any more are deleted.
class Baker {
public:
    struct Report {
        int baked = 0;
        /// One line each: file, place and cause.
        std::vector<std::string> mistakes;
        /// Alike, for what does not fail the bake.
        std::vector<std::string> warnings;
    };

    /// With a `cache` folder, slow jobs are shared between checkouts the way a compiler cache shares objects.
    explicit Baker(Folders folders, Path cache = {});

    /// No engine may be running.
    Report Run();

private:
    /// What a job read, with the fingerprint of each, and what it wrote.
    struct Record {
        std::map<std::string, std::string> inputs;
        std::vector<std::string> outputs;
        std::vector<std::string> warnings;

        void Describe(Fields& f);
    };

    void RunStage(Stage stage);
    void RunJob(const Rule& rule, const std::string& source);
    Record Bake(const Rule& rule, const std::string& source, const std::string& key);
    bool HasSameInputs(const Record& record);
    bool Restore(const Path& entry, Record& record);
    void Store(const Path& entry, const Record& record) const;
    void RemoveStrays();
    void WriteChecksums() const;
    void RunChecks();
    void AddMistake(const std::string& source, std::string_view cause);
    /// The line of a report: the source's file, then the cause.
    std::string Placed(const std::string& source, std::string_view cause) const;

    Folders _folders;
    Path _cache;
    std::map<std::string, Record> _previous;
    DataChecksums _previousOutputs{_folders.output};

    std::mutex _lock;
    std::map<std::string, Record> _current;
    std::map<std::string, std::string> _fingerprints;
    std::map<std::string, std::string> _sourceOfOutput;
    Report _report;
};

}  // namespace vx::bake
