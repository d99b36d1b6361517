/*
 * Binds the key and sixteen texts of a text asset to field names. That is one more than
 * DialogTextConfig lists, which has no ar.
 */
#include "core/services/LocalizationData.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(LocalizationData);

void LocalizationData::Describe(Fields& f) {
    f.Add("key", key);
    f.Add("en", en);
    f.Add("vi", vi);
    f.Add("ko", ko);
    f.Add("ja", ja);
    f.Add("fr", fr);
    f.Add("de", de);
    f.Add("pt", pt);
    f.Add("hi", hi);
    f.Add("ar", ar);
    f.Add("ru", ru);
    f.Add("it", it);
    f.Add("es", es);
    f.Add("zh", zh);
    f.Add("th", th);
    f.Add("pl", pl);
    f.Add("id", id);
}

}  // namespace vx
