/*
 * Stores text compressed and reads it back under the same size limits, so that a text too large to
 * be loaded is refused when it is saved. Errors end here: writing and deleting report false, and
 * reading moves the file aside.
 */
#include "core/save/SimpleDataSave.h"

#include <algorithm>

#include "base/Compression.h"

namespace vx::SimpleDataSave {
namespace {

constexpr std::size_t MAX_BYTES = std::size_t{16} << 20;
/// Three bytes of text can stand for a record of hundreds, so their number needs limits of its own.
/// A finished game holds a few thousand records.
constexpr std::ptrdiff_t MAX_RECORDS = 30'000;
// Values are estimated by commas, and a list of 200,000 has 199,999 of them, hence the strict
// comparison below.
constexpr std::ptrdiff_t MAX_VALUES = 200'000;

void ExpectSaneSize(std::string_view text) {
    Expect(text.size() <= MAX_BYTES && std::ranges::count(text, '{') <= MAX_RECORDS &&
               std::ranges::count(text, ',') < MAX_VALUES,
           "too large for a save file");
}

void KeepDamagedFile(const Path& path, std::string_view cause) {
    const std::string damage = fmt::format("{} is damaged ({})", path.string(), cause);
    // Moving the file can fail as well. The catch keeps that error from leaving ReadText, whose
    // own handler is already running.
    Log::Catch(damage, [&] { Log::Error("{}; kept as {}", damage, MoveAside(path).filename().string()); });
}

}  // namespace

bool detail::WriteText(const Path& path, std::string_view text) {
    return Log::Catch(fmt::format("saving {}", path.filename().string()), [&] {
        // Checked before the file is touched, so a refused text leaves the earlier save in place.
        ExpectSaneSize(text);
        ReplaceFile(path, Deflate(text));
    });
}

void detail::ReadText(const Path& path, const std::function<void(std::string_view)>& parse) {
    try {
        // A missing file is normal, as on a first start, and is neither logged nor treated as
        // damage.
        if (!std::filesystem::exists(path)) return;
        Expect(std::filesystem::is_regular_file(path), "not a plain file");
        const std::string text = Inflate(ReadFile(path, MAX_BYTES), MAX_BYTES);
        ExpectSaneSize(text);
        parse(text);
    } catch (const std::exception& error) {
        KeepDamagedFile(path, error.what());
    }
}

bool DeleteData(std::string_view fileName, const Path& folder) {
    return Log::Catch(fmt::format("deleting {}", fileName), [&] { std::filesystem::remove(folder / fileName); });
}

}  // namespace vx::SimpleDataSave
