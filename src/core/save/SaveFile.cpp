/*
 * Ties each SaveFile value to a file name and to one member of SavedData, and loads, writes and
 * clears records through that pair. WithRecord turns the run-time value into a call with the
 * record's own type, which the templates of SimpleDataSave need. The steps that only one kind of
 * file needs follow the shared part of LoadRecord and WriteRecord.
 */
#include "core/save/SaveFile.h"

#include "core/save/SavedData.h"
#include "core/save/SimpleDataSave.h"
#include "platform/Platform.h"

namespace vx {
namespace {

// These names are the link to what players already have on disk. After a rename LoadRecord would
// find no file and start that record fresh.
constexpr std::string_view USER_DATA_RUNTIME_FILE_NAME = "USR_DT.vrx";
constexpr std::string_view WORLD_DATA_RUNTIME_FILE_NAME = "WRL_DT.vrx";
constexpr std::string_view TRANSFORM_DATA_RUNTIME_FILE_NAME = "TF_DT.vrx";
constexpr std::string_view MINIGAME_DATA_RUNTIME_FILE_NAME = "MINIGAME_DATA.vrx";
constexpr std::string_view DAILY_DATA_RUNTIME_FILE_NAME = "DL_DATA.vrx";
constexpr std::string_view ACHIEVEMENT_DATA_RUNTIME_FILE_NAME = "ACHIV_DATA.vrx";
constexpr std::string_view USER_OFFER_DATA_RUNTIME_FILE_NAME = "OFFER_DT.vrx";
constexpr std::string_view OTHER_DATA_RUNTIME_FILE_NAME = "OTHER_DATA.vrx";

std::string_view FileName(SaveFile file) {
    switch (file) {
        case SaveFile::User: return USER_DATA_RUNTIME_FILE_NAME;
        case SaveFile::World: return WORLD_DATA_RUNTIME_FILE_NAME;
        case SaveFile::Transform: return TRANSFORM_DATA_RUNTIME_FILE_NAME;
        case SaveFile::Minigame: return MINIGAME_DATA_RUNTIME_FILE_NAME;
        case SaveFile::Daily: return DAILY_DATA_RUNTIME_FILE_NAME;
        case SaveFile::Achievement: return ACHIEVEMENT_DATA_RUNTIME_FILE_NAME;
        case SaveFile::Offer: return USER_OFFER_DATA_RUNTIME_FILE_NAME;
        case SaveFile::Other: return OTHER_DATA_RUNTIME_FILE_NAME;
    }
    // Reached only by a value outside the enum: the files run from 0 to 7, so a cast 8 would end
    // here.
    Fail("there is no save file {}", static_cast<int>(file));
}

/// Calls `visit` with the file's name and its record.
template <class Visit>
auto WithRecord(SavedData& data, SaveFile file, Visit visit) {
    // A new save file needs a case both in FileName and in the switch below. All visits must
    // return the same type, because the return type is deduced: nothing for loading and clearing,
    // bool for writing.
    const std::string_view name = FileName(file);
    switch (file) {
        case SaveFile::User: return visit(name, data.user);
        case SaveFile::World: return visit(name, data.world);
        case SaveFile::Transform: return visit(name, data.transform);
        case SaveFile::Minigame: return visit(name, data.minigame);
        case SaveFile::Daily: return visit(name, data.daily);
        case SaveFile::Achievement: return visit(name, data.achievements);
        case SaveFile::Offer: return visit(name, data.offer);
        case SaveFile::Other: return visit(name, data.other);
    }
    Fail("there is no save file {}", static_cast<int>(file));
}

}  // namespace

Path DataPersistentDirectoryPath() {
    return Platform::Get().dataFolder / "DT";
}

Path SaveFilePath(SaveFile file) {
    return DataPersistentDirectoryPath() / FileName(file);
}

void LoadRecord(SavedData& data, SaveFile file) {
    WithRecord(data, file, [&]<class Record>(std::string_view name, Record& record) {
        // LoadData gives no value for a missing or damaged file, and the fresh record takes its
        // place. Either way the whole record is replaced, so unsaved changes in memory are lost.
        record = SimpleDataSave::LoadData<Record>(DataPersistentDirectoryPath() / name).value_or(Record());
    });
    if (file == SaveFile::Transform) data.transform.ForgetLostPositions();
    if (file == SaveFile::Offer) {
        std::vector<bool>& passed = data.offer.checkpointsPassed;
        // Pads a short list with false and never cuts a long one. If the count were 5, a list of 3
        // would gain two entries and one of 7 would stay at 7.
        passed.resize(std::max(passed.size(), UserOffer::CHECKPOINT_COUNT));
    }
}

bool WriteRecord(SavedData& data, SaveFile file) {
    const bool isWritten = WithRecord(data, file, [&](std::string_view name, const auto& record) {
        return SimpleDataSave::SaveData(record, name, DataPersistentDirectoryPath());
    });
    // Marked only after a successful write, so that a failed one does not pass the changes off as
    // stored.
    if (isWritten && file == SaveFile::Other) data.other.MarkWritten();
    return isWritten;
}

void ClearRecord(SavedData& data, SaveFile file) {
    WithRecord(data, file, []<class Record>(std::string_view name, Record& record) {
        SimpleDataSave::DeleteData(name, DataPersistentDirectoryPath());
        // The record starts fresh even when the deletion fails, because the result of DeleteData
        // is not looked at.
        record = Record();
    });
}

}  // namespace vx
