/*
 * Loads, migrates, checks and writes the player's save records. Init must run first, since the
 * saving methods and the playtime counter do nothing before it has finished. Saves go out either
 * all at once or one file a frame. While a migration is not yet fully written, each save request
 * writes all files together, and the new version is stored only when that succeeds.
 */
#include "core/save/DataRuntimeManager.h"

#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SaveMigration.h"
#include "core/save/SaveVerification.h"
#include "core/services/PlayerPrefsManager.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "platform/Platform.h"

namespace vx {

VX_REGISTER(DataRuntimeManager);

void DataRuntimeManager::OnCreatedSingleton() {
    GetObject().Persist();
}

void DataRuntimeManager::Init() {
    if (_hasInit) return;
    // Verification deletes whatever these two do not know.
    AssetsSO::Instance()->ExpectComplete();
    Expect(!DataConfigManager::Instance()->MonsterRawDatas().empty(), "the tables must be read before the saves");

    for (const SaveFile file : ALL_SAVE_FILES) LoadRecord(records, file);
    const MigrationResult migration = MigrateSavedData(records, PlayerPrefsManager::Version());
    VerifyUserRuntimeData(records.user);
    records.user.bag.SetupExpiredEquipmentDatas();

    // Unchanged records are not written here at all; the flag is set only when a migration changed
    // something and at least one file failed to write.
    _isMigrationUnsaved = migration.hasChanged && !WriteAll();
    if (!_isMigrationUnsaved) {
        // The old settings go only once their converted form is written, or a failed write would
        // lose them.
        if (migration.hasConvertedSettings) Platform::Get().settings.DeleteAll();
        StoreVersion();
    }
    _hasInit = true;
}

// To be called only when the files on disk match this version, because the next start migrates
// from the version stored here.
void DataRuntimeManager::StoreVersion() {
    PlayerPrefsManager::SetVersion(Platform::APPLICATION_VERSION);
    Platform::Get().settings.Save();
    _isMigrationUnsaved = false;
}

bool DataRuntimeManager::WriteAll() {
    bool isWritten = true;
    // The &= does not short-circuit, so the remaining files are still written after one fails.
    for (const SaveFile file : ALL_SAVE_FILES) isWritten &= WriteRecord(records, file);
    return isWritten;
}

void DataRuntimeManager::Save(SaveFile file) {
    // Other is skipped while it is unchanged; WriteAll does not go through here and writes it
    // regardless.
    if (file != SaveFile::Other || records.other.IsChanged()) WriteRecord(records, file);
}

void DataRuntimeManager::SaveDataRuntime() {
    if (!_hasInit) return;
    if (!_isMigrationUnsaved) {
        for (const SaveFile file : ALL_SAVE_FILES) Save(file);
    } else if (WriteAll()) {
        StoreVersion();
    }
}

void DataRuntimeManager::CoSaveDataRuntime() {
    if (!_hasInit) return;
    // New progress saved under the old version would be wiped by the next start's migration.
    if (_isMigrationUnsaved) return SaveDataRuntime();
    // A pass still under way is dropped, and the new one starts again from the first file.
    _coSaveData.Stop();
    _coSaveData = StartRoutine(IEOneFileAFrame(&DataRuntimeManager::Save));
}

void DataRuntimeManager::ClearDataRuntime() {
    for (const SaveFile file : ALL_SAVE_FILES) Clear(file);
}

void DataRuntimeManager::CoClearDataRuntime() {
    _coDeleteData.Stop();
    _coDeleteData = StartRoutine(IEOneFileAFrame(&DataRuntimeManager::Clear));
}

Routine DataRuntimeManager::IEOneFileAFrame(void (DataRuntimeManager::*step)(SaveFile)) {
    for (const SaveFile file : ALL_SAVE_FILES) {
        // Offer is left out of the frame-by-frame passes; the immediate save and clear do include
        // it.
        if (file == SaveFile::Offer) continue;
        co_await EndOfFrame();
        (this->*step)(file);
    }
}

std::string_view DataRuntimeManager::GetTypeFirstMonster() const {
    switch (records.user.firstMonsterFollow) {
        case UserDataRuntime::GRASS_STARTER: return "Grass";
        case UserDataRuntime::FIRE_STARTER: return "Fire";
        // Any value but the two starters above counts as Water.
        default: return "Water";
    }
}

void DataRuntimeManager::OnFocus(bool hasFocus) {
    // Saved at once, since further frames may not come after focus is lost.
    if (!hasFocus) SaveDataRuntime();
}

void DataRuntimeManager::OnFixedUpdate() {
    if (!_hasInit) return;
    // After some hours a float can no longer take a step this small, so what it drops is carried over.
    float& playtime = records.user.playtime;
    // At 262144 seconds floats lie 0.03125 apart. A step of 0.01 would leave playtime as it is
    // with a remainder of 0.01; the next makes 0.02, which rounds up to 0.03125 and leaves
    // -0.01125.
    const double exact = static_cast<double>(playtime) + _playtimeRemainder + Time::FIXED_STEP;
    playtime = static_cast<float>(exact);
    _playtimeRemainder = exact - playtime;
}

}  // namespace vx
