#pragma once

#include "engine/scene/Object.h"

namespace vx {

/// Gives an object the local pose of a layout record.
template <class Record>
void PlaceByRecord(Object& object, const Record& record) {
    object.SetLocalPosition(record.localPosition);
    object.SetLocalEuler(record.localEulerAngles);
    object.SetLocalScale(record.localScale);
}

/// That pose as a matrix.
template <class Record>
Mat4 MatrixOfRecord(const Record& record) {
    return Trs(record.localPosition, FromEuler(record.localEulerAngles), record.localScale);
}

}  // namespace vx
