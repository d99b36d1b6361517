#pragma once

namespace vx {

/// The settings that a match of the property board starts from. The board itself reads none of them.
struct DataHolder {
    static inline int initialCash = 2000;
    static inline int numberOfPlayers = 3;
    static inline bool botSelected1 = false;
    static inline int botDifficulty1 = 1;
    static inline bool botSelected2 = true;
    static inline int botDifficulty2 = 1;
    static inline bool botSelected3 = true;
    static inline int botDifficulty3 = 1;
    static inline bool botSelected4 = false;
    static inline int botDifficulty4 = 1;
};

}  // namespace vx
