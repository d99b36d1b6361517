#pragma once

#include "core/save/SaveFile.h"
#include "core/save/SavedData.h"
#include "core/template/Singleton.h"

namespace vx {

/// Owns the player's saved records: loads them once, and writes them when the application loses focus and after each
/// battle. Nothing is written before Init has finished. Game code reaches the records through SavedData.h.
class DataRuntimeManager : public Singleton<DataRuntimeManager> {
public:
    SavedData records;

    /// Loads, migrates and verifies the records, once. Throws, with every file untouched, unless the asset registry
    /// and the static tables have been read.
    void Init();
    bool InitDone() const { return _hasInit; }

    /// Writes every file now; the other-data file only when it has changed.
    void SaveDataRuntime();
    /// Writes one file a frame, leaving out the offer file. Called again, it starts over.
    void CoSaveDataRuntime();

    /// Deletes files and starts their records fresh: all at once, all but the offer file at one a frame, or one.
    void ClearDataRuntime();
    void CoClearDataRuntime();
    void ClearTransformDataRuntime() { Clear(SaveFile::Transform); }
    void ClearAchievementDataRuntime() { Clear(SaveFile::Achievement); }
    void ClearMinigameDataRuntime() { Clear(SaveFile::Minigame); }
    void ClearDailyDataRuntime() { Clear(SaveFile::Daily); }
    void ClearOtherDataRuntime() { Clear(SaveFile::Other); }

    void SetPlayerGender(bool isMale) { records.user.isMale = isMale; }
    void SetPlayerFirstMonster(int id) { records.user.firstMonsterFollow = id; }
    /// The starter's element: "Grass", "Fire", or for any other species "Water".
    std::string_view GetTypeFirstMonster() const;

    void OnFocus(bool hasFocus) override;

private:
    void OnCreatedSingleton() override;
    void OnFixedUpdate() override;

    void Save(SaveFile file);
    void Clear(SaveFile file) { ClearRecord(records, file); }
    bool WriteAll();
    void StoreVersion();
    Routine IEOneFileAFrame(void (DataRuntimeManager::*step)(SaveFile));

    bool _hasInit = false;
    /// Migrated records are not all on disk, so the stored version is still the old one.
    bool _isMigrationUnsaved = false;
    double _playtimeRemainder = 0;
    RoutineHandle _coSaveData;
    RoutineHandle _coDeleteData;
};

}  // namespace vx
