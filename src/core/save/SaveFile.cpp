#include "core/save/SaveFile.h"

#include "core/save/SavedData.h"
#include "core/save/SimpleDataSave.h"
#include "platform/Platform.h"

namespace vx {
namespace {

constexpr std::string_view USER_DATA_RUNTIME_FILE_NAME = "USR_DT.vrx";
constexpr std::string_view WORLD_DATA_RUNTIME_FILE_NAME = "WRL_DT.vrx";
constexpr std::string_view TRANSFORM_DATA_RUNTIME_FILE_NAME = "TF_DT.vrx";
constexpr std::string_view MINIGAME_DATA_RUNTIME_FILE_NAME = "MINIGAME_DATA.vrx";
constexpr std::string_view DAILY_DATA_RUNTIME_FILE_NAME = "DL_DATA.vrx";
constexpr std::string_view ACHIEVEMENT_DATA_RUNTIME_FILE_NAME = "ACHIV_DATA.vrx";
constexpr std::string_view USER_OFFER_DATA_RUNTIME_FILE_NAME = "OFFER_DT.vrx";
constexpr std::string_view OTHER_DATA_RUNTIME_FILE_NAME = "OTHER_DATA.vrx";

/// Calls `visit` with the file's name and its record.
template <class Visit>
auto WithRecord(SavedData& data, SaveFile file, Visit visit) {
    switch (file) {
        case SaveFile::User: return visit(USER_DATA_RUNTIME_FILE_NAME, data.user);
        case SaveFile::World: return visit(WORLD_DATA_RUNTIME_FILE_NAME, data.world);
        case SaveFile::Transform: return visit(TRANSFORM_DATA_RUNTIME_FILE_NAME, data.transform);
        case SaveFile::Minigame: return visit(MINIGAME_DATA_RUNTIME_FILE_NAME, data.minigame);
        case SaveFile::Daily: return visit(DAILY_DATA_RUNTIME_FILE_NAME, data.daily);
        case SaveFile::Achievement: return visit(ACHIEVEMENT_DATA_RUNTIME_FILE_NAME, data.achievements);
        case SaveFile::Offer: return visit(USER_OFFER_DATA_RUNTIME_FILE_NAME, data.offer);
        case SaveFile::Other: return visit(OTHER_DATA_RUNTIME_FILE_NAME, data.other);
    }
    Fail("there is no save file {}", static_cast<int>(file));
}

}  // namespace

Path DataPersistentDirectoryPath() {
    return Platform::Get().dataFolder / "DT";
}

void LoadRecord(SavedData& data, SaveFile file) {
    WithRecord(data, file, [&]<class Record>(std::string_view name, Record& record) {
        record = SimpleDataSave::LoadData<Record>(DataPersistentDirectoryPath() / name).value_or(Record());
    });
    if (file == SaveFile::Transform) data.transform.ForgetFallenPositions();
    if (file == SaveFile::Offer) {
        std::vector<bool>& passed = data.offer.checkpointsPassed;
        passed.resize(std::max(passed.size(), UserOffer::CHECKPOINT_COUNT));
    }
}

bool WriteRecord(SavedData& data, SaveFile file) {
    const bool isWritten = WithRecord(data, file, [&](std::string_view name, const auto& record) {
        return SimpleDataSave::SaveData(record, name, DataPersistentDirectoryPath());
    });
    if (isWritten && file == SaveFile::Other) data.other.MarkWritten();
    return isWritten;
}

void ClearRecord(SavedData& data, SaveFile file) {
    WithRecord(data, file, []<class Record>(std::string_view name, Record& record) {
        SimpleDataSave::DeleteData(name, DataPersistentDirectoryPath());
        record = Record();
    });
}

}  // namespace vx
