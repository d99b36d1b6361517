/*
 * Binds the key and fifteen texts of a dialog row to field names. A text added to Translations
 * must be listed here too.
 */
#include "core/services/DialogTextConfig.h"

#include "engine/fields/Fields.h"

namespace vx {

void DialogTextConfig::Describe(Fields& f) {
    f.Add("key", key);
    f.Add("en", en);
    f.Add("vi", vi);
    f.Add("pt", pt);
    f.Add("ko", ko);
    f.Add("ja", ja);
    f.Add("es", es);
    f.Add("fr", fr);
    f.Add("it", it);
    f.Add("hi", hi);
    f.Add("ru", ru);
    f.Add("de", de);
    f.Add("th", th);
    f.Add("pl", pl);
    f.Add("id", id);
    f.Add("zh", zh);
}

}  // namespace vx
